// Step 1: the kind of data, the file and its sheet.
import { useRef } from 'react';
import { Note } from '../../design';
import { LIBELLE_SORTE_DE_REPRISE, ORDRE_CONSEILLE_DE_LA_REPRISE, SORTES_DE_REPRISE, type SorteDeReprise } from '../../domaine';
import type { FichierLu } from './lireLeFichier';
import { bornesDesNumeros } from './phrases';
import * as T from './textes';

export interface ProprietesSectionFichier {
  sorte: SorteDeReprise;
  choisirLaSorte: (sorte: SorteDeReprise) => void;
  fichier: FichierLu | null;
  feuille: number;
  choisirLaFeuille: (rang: number) => void;
  message: string | null;
  /** For a note file: the column of the numbers, or -1. */
  colonneDesNumeros: number;
  lire: (fichier: File) => void;
}

export function SectionFichier(proprietes: ProprietesSectionFichier) {
  const { sorte, choisirLaSorte, fichier, feuille, choisirLaFeuille, message, colonneDesNumeros, lire } = proprietes;
  const selecteur = useRef<HTMLInputElement>(null);
  const lignes = fichier?.feuilles[feuille]?.lignes;
  return (
    <section className="card reprise-section" aria-labelledby="reprise-fichier">
      <div className="sh">
        <div>
          <h2 id="reprise-fichier">
            <span className="reprise-rang">1</span> {T.LE_FICHIER}
          </h2>
          <p>{T.UN_FICHIER_PAR_SORTE}</p>
        </div>
      </div>
      <div className="seg" role="group" aria-label={T.UN_FICHIER_PAR_SORTE}>
        {SORTES_DE_REPRISE.map((s) => (
          <button key={s} type="button" aria-pressed={s === sorte} onClick={() => choisirLaSorte(s)}>
            {LIBELLE_SORTE_DE_REPRISE[s]}
          </button>
        ))}
      </div>
      <div className="reprise-fichier">
        <div>
          {fichier && lignes ? (
            <>
              <strong>{fichier.nom}</strong>
              <p>
                {T.LIGNES_DU_FICHIER.replace('{n}', String(lignes.length))}
                {colonneDesNumeros >= 0 && bornesDesNumeros(lignes.slice(1).map((l) => l[colonneDesNumeros] ?? ''))}
              </p>
            </>
          ) : (
            <>
              <strong>{T.AUCUN_FICHIER}</strong>
              <p>{T.QUEL_FICHIER}</p>
            </>
          )}
        </div>
        <input
          ref={selecteur}
          hidden
          type="file"
          accept=".csv,.xlsx,.xls"
          onChange={(e) => {
            const choisi = e.target.files?.[0];
            e.target.value = '';
            if (choisi) lire(choisi);
          }}
        />
        <button type="button" className="btn" onClick={() => selecteur.current?.click()}>
          {fichier ? T.CHOISIR_UN_AUTRE_FICHIER : T.CHOISIR_UN_FICHIER}
        </button>
      </div>
      {message && (
        <Note ton="er" icone="alerte" alerte>
          {message}
        </Note>
      )}
      {fichier && fichier.feuilles.length > 1 && (
        <div className="reprise-feuilles">
          <p>{T.PLUSIEURS_FEUILLES.replace('{n}', String(fichier.feuilles.length))}</p>
          <div className="seg" role="group" aria-label={T.PLUSIEURS_FEUILLES.replace('{n}', String(fichier.feuilles.length))}>
            {fichier.feuilles.map((f, rang) => (
              <button key={rang} type="button" aria-pressed={rang === feuille} onClick={() => choisirLaFeuille(rang)}>
                {f.nom}
              </button>
            ))}
          </div>
        </div>
      )}
      <Note>{ORDRE_CONSEILLE_DE_LA_REPRISE}</Note>
    </section>
  );
}

// The truck lines and the driver lines of the carrier form: a card with its "Ajouter" button, then one
// line of fields per truck or driver with its "Retirer" button. A field may be rewritten on leaving it
// (a capacity in litres, a telephone in groups). Removing a line that holds a stored truck or driver
// hands its id over: it is deactivated at save.
import type { HTMLAttributes } from 'react';
import { Icone } from '../../design';
import { Champ } from '../../socle/entree/Champ';
import { RETIRER } from './textes';

export interface ChampDeLaLigne<L> {
  cle: keyof L & string;
  libelle: string;
  indice: string;
  classe?: string;
  inputMode?: HTMLAttributes<HTMLInputElement>['inputMode'];
  /** The text written back on leaving the field. */
  relire?: (texte: string) => string;
}

export interface ProprietesLignes<L extends { id: string | null }> {
  titre: string;
  phrase: string;
  ajouter: string;
  /** "Camion", "Chauffeur": names each line for screen readers. */
  nature: string;
  lignes: readonly L[];
  problemes: readonly Partial<Record<string, string>>[];
  champs: readonly ChampDeLaLigne<L>[];
  /** The new lines, and the stored id taken off with a removed line. */
  changer(lignes: L[], retire: string | null): void;
  vide: L;
}

export function LignesDuFormulaire<L extends { id: string | null }>({
  titre,
  phrase,
  ajouter,
  nature,
  lignes,
  problemes,
  champs,
  changer,
  vide,
}: ProprietesLignes<L>) {
  const poser = (rang: number, ligne: L) => changer(lignes.map((l, r) => (r === rang ? ligne : l)), null);
  return (
    <section className="card lignes-du-transporteur" aria-label={titre}>
      <div className="sh">
        <div>
          <h2>{titre}</h2>
          <p>{phrase}</p>
        </div>
        <button type="button" className="btn" onClick={() => changer([...lignes, { ...vide }], null)}>
          <Icone nom="plus" />
          {ajouter}
        </button>
      </div>
      {lignes.map((ligne, rang) => (
        <div key={rang} className="ligne-du-transporteur" role="group" aria-label={`${nature} ${rang + 1}`}>
          {champs.map((champ) => (
            <Champ
              key={champ.cle}
              id={`${nature}-${rang}-${champ.cle}`}
              libelle={champ.libelle}
              placeholder={champ.indice}
              classe={champ.classe}
              inputMode={champ.inputMode}
              valeur={String(ligne[champ.cle] ?? '')}
              surSaisie={(texte) => poser(rang, { ...ligne, [champ.cle]: texte })}
              onBlur={(e) => {
                const relu = champ.relire?.(e.target.value.trim());
                if (relu !== undefined && relu !== ligne[champ.cle]) poser(rang, { ...ligne, [champ.cle]: relu });
              }}
              erreur={problemes[rang]?.[champ.cle]}
            />
          ))}
          <button
            type="button"
            className="btn retirer"
            onClick={() => changer(lignes.filter((_, r) => r !== rang), ligne.id)}
          >
            <Icone nom="croix" />
            {RETIRER}
          </button>
        </div>
      ))}
    </section>
  );
}

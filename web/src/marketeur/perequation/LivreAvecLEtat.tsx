// The ledger with the State: what each month of the period and the year since January left on the
// equalisation, what was settled and what remains; under it every settlement, a current one cancellable
// with its reason, and the note of what is still to settle.
import { useMemo, useState } from 'react';
import { Icone } from '../../design';
import { type LivreDeLaPerequation, type Periode, reglementsDeLEtat, type ReglementDeLEtatVu } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { QuestionAvecMotif } from '../../socle/formulaires';
import { useGeste, useSaisie } from '../../socle/session/portes';
import { useAbonne } from '../lectures/reglages';
import { useActionsPerequation } from './gestes';
import { lectureDuLivre, usePaiementsPerequation } from './lectures';
import { ReglementDeLEtat } from './ReglementDeLEtat';
import * as T from './textes';

export function LivreAvecLEtat({ periode, jour, parLitre }: { periode: Periode; jour: string; parLitre: string }) {
  const { valeur: livre } = useLecture(lectureDuLivre(useAbonne(), periode, jour));
  const { paiements } = usePaiementsPerequation();
  const reglements = useMemo(() => reglementsDeLEtat(paiements), [paiements]);
  const [noter, poserNoter] = useState(false);
  const saisie = useSaisie();
  return (
    <section className="card" aria-label={livre?.titre ?? T.LE_SOLDE} aria-busy={!livre}>
      {livre && (
        <>
          <div className="sh">
            <div>
              <h2 className={livre.ton ? `livre-${livre.ton}` : undefined}>{livre.titre}</h2>
              <p>{T.LE_SOLDE}</p>
            </div>
            {saisie && (
              <button type="button" className="btn" onClick={() => poserNoter(true)}>
                <Icone nom="plus" />
                {T.NOTER_UN_REGLEMENT}
              </button>
            )}
          </div>
          <TableDuLivre livre={livre} parLitre={parLitre} />
          <Reglements reglements={reglements} />
          <p className="sous">{livre.note}</p>
        </>
      )}
      {noter && <ReglementDeLEtat fermer={() => poserNoter(false)} />}
    </section>
  );
}

type ColonneVue = LivreDeLaPerequation['colonnes'][number];

function TableDuLivre({ livre, parLitre }: { livre: LivreDeLaPerequation; parLitre: string }) {
  const { colonnes, annee } = livre;
  const ligne = (libelle: string, detail: string | null, mois: (c: ColonneVue) => string, deLAnnee: string, negatif = (_: ColonneVue | null) => false) => (
    <tr>
      <th scope="row">
        {libelle}
        {detail && <div className="sous">{detail}</div>}
      </th>
      {colonnes.map((c) => (
        <td key={c.mois} className={negatif(c) ? 'r livre-negatif' : 'r'}>
          {mois(c)}
        </td>
      ))}
      <td className={negatif(null) ? 'r livre-annee livre-negatif' : 'r livre-annee'}>{deLAnnee}</td>
    </tr>
  );
  return (
    <div className="table-de-liste" tabIndex={0} role="group" aria-label={livre.titre}>
      <table className="table-du-livre" aria-label={livre.titre}>
        <thead>
          <tr>
            <th>
              <span className="lu-seulement">{T.LE_SOLDE}</span>
            </th>
            {colonnes.map((c) => (
              <th key={c.mois} className="r">
                {c.nom}
              </th>
            ))}
            <th className="r">{annee.titre}</th>
          </tr>
        </thead>
        <tbody>
          {ligne(T.PEREQUATION, T.PEREQUATION_PAR_LITRE.replace('{péréquation}', parLitre), (c) => c.due, '')}
          {ligne(T.TRANSPORT, T.TARIF_DE_LA_DESTINATION, (c) => c.transport, '')}
          {ligne(T.SOLDE, T.PEREQUATION_MOINS_TRANSPORT, (c) => c.solde, annee.solde, (c) => (c ? c.soldeNegatif : annee.soldeNegatif))}
          {ligne(T.REGLE, T.RECU_EN_PLUS, (c) => c.regle, annee.regle)}
          {ligne(T.RESTE, null, (c) => c.reste, annee.reste)}
        </tbody>
      </table>
    </div>
  );
}

function Reglements({ reglements }: { reglements: ReglementDeLEtatVu[] }) {
  const { annulerReglementDeLEtat } = useActionsPerequation();
  const peutAnnuler = useGeste('annuler');
  const [aAnnuler, poserAAnnuler] = useState<ReglementDeLEtatVu | null>(null);
  if (reglements.length === 0) return null;
  return (
    <ul className="reglements-de-l-etat">
      {reglements.map((r) => (
        <li key={r.id}>
          {r.annule ? (
            <span className="reglement-annule">
              <s>{r.texte}</s> <span className="sous">{r.annule}</span>
            </span>
          ) : (
            <>
              <span>{r.texte}</span>
              {peutAnnuler && (
                <button type="button" className="btn sm" onClick={() => poserAAnnuler(r)}>
                  {T.ANNULER_LE_REGLEMENT}
                </button>
              )}
            </>
          )}
        </li>
      ))}
      {aAnnuler && (
        <QuestionAvecMotif
          id="annuler-reglement"
          titre={T.ANNULER_CE_REGLEMENT.replace('{montant}', aAnnuler.montant)}
          explication={T.IL_NE_COMPTE_PLUS}
          libelleGarder={T.GARDER_LE_REGLEMENT}
          libelleConfirmer={T.ANNULER_LE_REGLEMENT}
          motifManquant={T.DITES_POURQUOI}
          exemple={T.SAISI_DEUX_FOIS}
          confirmer={(motif) => annulerReglementDeLEtat(aAnnuler.id, motif)}
          surFermeture={() => poserAAnnuler(null)}
          messageDEchec={T.PAS_ANNULE}
        />
      )}
    </ul>
  );
}

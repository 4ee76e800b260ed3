// Who brought the station's business, and that person's amount per litre.
import type { LigneApporteurs } from '../../domaine';
import { Champ } from '../../socle/formulaires/champs';
import { changement, type ProprietesDesChamps } from './ChampsDeLaStation';

const PERSONNE = 'Personne';
const PERSONNE_NE_L_A_RAPPORTEE = "Personne ne l'a rapportée";
const MONTANT_PAR_LITRE = 'Montant par litre';
const D_HABITUDE = "D'habitude 50 GNF, parfois 25.";

export interface ProprietesChampsDeLAffaire extends ProprietesDesChamps {
  /** Every bringer, by name: the active ones are offered, and the chosen one even when deactivated. */
  apporteurs: readonly LigneApporteurs[];
}

export function ChampsDeLAffaire({ apporteurs, ...champs }: ProprietesChampsDeLAffaire) {
  const { ids, valeur, erreurs } = champs;
  const changer = changement(champs);
  const offerts = apporteurs.filter((a) => a.actif === 1 || a.id === valeur.apporteurId);
  const erreur = erreurs.apporteur_par_litre;
  return (
    <>
      <Champ id={`${ids}-apporteur`} libelle={PERSONNE} erreur={erreurs.apporteur_id}>
        <select id={`${ids}-apporteur`} className="fi" value={valeur.apporteurId} onChange={(e) => changer('apporteurId')(e.target.value)}>
          <option value="">{PERSONNE_NE_L_A_RAPPORTEE}</option>
          {offerts.map((a) => (
            <option key={a.id} value={a.id}>
              {a.nom}
            </option>
          ))}
        </select>
      </Champ>
      {valeur.apporteurId !== '' && (
        <Champ id={`${ids}-par-litre`} libelle={MONTANT_PAR_LITRE} aide={D_HABITUDE} erreur={erreur}>
          <div className="u">
            <input
              id={`${ids}-par-litre`}
              className={erreur ? 'fi num err' : 'fi num'}
              inputMode="decimal"
              value={valeur.parLitre}
              onChange={(e) => changer('parLitre')(e.target.value)}
              aria-invalid={erreur ? true : undefined}
              aria-describedby={`${ids}-par-litre-ligne`}
            />
            <span>GNF</span>
          </div>
        </Champ>
      )}
    </>
  );
}

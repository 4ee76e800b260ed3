// A station's own fields: its name, its destination, its address, its manager (a man or a woman) and
// the manager's telephone. The form gives the values and receives every change whole.
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { ChampDestination } from './ChampDestination';
import { Champ } from '../../socle/formulaires/champs';
import type { ValeurStation } from './station';

const NOM = 'Nom de la station';
const ADRESSE = 'Adresse';
const QUARTIER = 'Quartier, rue, ville';
const GERANT_OU_GERANTE = 'Gérant ou gérante';
const NOM_DU_GERANT = 'Nom du gérant';
const GERANT = 'Gérant';
const GERANTE = 'Gérante';
const TELEPHONE = 'Téléphone du gérant';
const INDICE_TELEPHONE = '600 00 00 00';

/** A refusal's message under the column it names. */
export type ErreursDesChamps = Partial<Record<string, string>>;

/** What every station block receives: the values, their change (whole), and the errors by column. */
export interface ProprietesDesChamps {
  /** The prefix of the fields' ids. */
  ids: string;
  valeur: ValeurStation;
  surChange(valeur: ValeurStation): void;
  erreurs: ErreursDesChamps;
}

/** The change of one field of the value. */
export const changement =
  ({ valeur, surChange }: Pick<ProprietesDesChamps, 'valeur' | 'surChange'>) =>
  <K extends keyof ValeurStation>(champ: K) =>
  (v: ValeurStation[K]) =>
    surChange({ ...valeur, [champ]: v });

export interface ProprietesChampsDeLaStation extends ProprietesDesChamps {
  /** What the name field shows while empty (the client's name, written when none is typed). */
  indiceDuNom: string;
  /** The station's own destination, offered even when it is switched off. */
  destinationGardee?: string | null;
}

export function ChampsDeLaStation({ indiceDuNom, destinationGardee = null, ...champs }: ProprietesChampsDeLaStation) {
  const { ids, valeur, erreurs } = champs;
  const changer = changement(champs);
  return (
    <>
      <ChampTexte id={`${ids}-nom`} libelle={NOM} placeholder={indiceDuNom} valeur={valeur.nom} surSaisie={changer('nom')} erreur={erreurs.nom} />
      <ChampDestination
        id={`${ids}-destination`}
        valeur={valeur.destinationId}
        surChange={changer('destinationId')}
        erreur={erreurs.destination_id}
        gardee={destinationGardee}
      />
      <ChampTexte id={`${ids}-adresse`} libelle={ADRESSE} placeholder={QUARTIER} valeur={valeur.adresse} surSaisie={changer('adresse')} />
      <Champ id={`${ids}-gerant`} libelle={GERANT_OU_GERANTE}>
        <div className="gerant-et-genre">
          <input id={`${ids}-gerant`} className="fi" placeholder={NOM_DU_GERANT} value={valeur.gerant} onChange={(e) => changer('gerant')(e.target.value)} />
          <div className="seg" role="group" aria-label={GERANT_OU_GERANTE}>
            {[false, true].map((gerante) => (
              <button key={String(gerante)} type="button" aria-pressed={valeur.gerante === gerante} onClick={() => changer('gerante')(gerante)}>
                {gerante ? GERANTE : GERANT}
              </button>
            ))}
          </div>
        </div>
      </Champ>
      <ChampTexte
        id={`${ids}-telephone`}
        libelle={TELEPHONE}
        inputMode="tel"
        placeholder={INDICE_TELEPHONE}
        valeur={valeur.telephoneGerant}
        surSaisie={changer('telephoneGerant')}
        erreur={erreurs.telephone_gerant}
      />
    </>
  );
}

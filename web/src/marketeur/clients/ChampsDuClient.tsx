// What a client keeps of its own: its name, its kind (a two-way switch), its telephone, its owner, the
// carrier it also is, and its credit ceiling. The form gives the values and receives every change whole.
import { GENRES_CLIENT, LIBELLE_GENRE_CLIENT, type LigneTransporteurs, type ValeurClient } from '../../domaine';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { Champ, ligneDuChamp } from '../../socle/formulaires/champs';
import type { ErreursDesChamps } from './ChampsDeLaStation';
import {
  AUSSI_UN_TRANSPORTEUR,
  FACULTATIF,
  INDICE_TELEPHONE,
  NOM,
  NOM_DE_LA_STATION_OU_DE_L_ENTREPRISE,
  NOM_DU_PROPRIETAIRE,
  NON,
  PLAFOND_DE_CREDIT,
  PROPRIETAIRE,
  TELEPHONE,
  TYPE,
} from './textes';

export interface ProprietesChampsDuClient {
  valeur: ValeurClient;
  surChange(valeur: ValeurClient): void;
  erreurs: ErreursDesChamps;
  /** The carriers offered, by name. */
  transporteurs: readonly LigneTransporteurs[];
}

export function ChampsDuClient({ valeur, surChange, erreurs, transporteurs }: ProprietesChampsDuClient) {
  const changer =
    <K extends keyof ValeurClient>(champ: K) =>
    (v: ValeurClient[K]) =>
      surChange({ ...valeur, [champ]: v });
  const erreurDuPlafond = erreurs.plafond_credit;
  return (
    <>
      <ChampTexte
        id="client-nom"
        libelle={NOM}
        placeholder={NOM_DE_LA_STATION_OU_DE_L_ENTREPRISE}
        valeur={valeur.nom}
        surSaisie={changer('nom')}
        erreur={erreurs.nom}
      />
      <Champ id="client-genre" libelle={TYPE} erreur={erreurs.genre}>
        <div id="client-genre" className="seg" role="group" aria-label={TYPE}>
          {GENRES_CLIENT.map((genre) => (
            <button key={genre} type="button" aria-pressed={valeur.genre === genre} onClick={() => changer('genre')(genre)}>
              {LIBELLE_GENRE_CLIENT[genre]}
            </button>
          ))}
        </div>
      </Champ>
      <ChampTexte
        id="client-telephone"
        libelle={TELEPHONE}
        inputMode="tel"
        placeholder={INDICE_TELEPHONE}
        valeur={valeur.telephone}
        surSaisie={changer('telephone')}
        erreur={erreurs.telephone}
      />
      <ChampTexte
        id="client-proprietaire"
        libelle={PROPRIETAIRE}
        placeholder={NOM_DU_PROPRIETAIRE}
        valeur={valeur.proprietaire}
        surSaisie={changer('proprietaire')}
      />
      <Champ id="client-transporteur" libelle={AUSSI_UN_TRANSPORTEUR} erreur={erreurs.transporteur_id}>
        <select
          id="client-transporteur"
          className="fi"
          value={valeur.transporteurId}
          onChange={(e) => changer('transporteurId')(e.target.value)}
          aria-invalid={erreurs.transporteur_id ? true : undefined}
        >
          <option value="">{NON}</option>
          {transporteurs.map((t) => (
            <option key={t.id} value={t.id}>
              {t.nom}
            </option>
          ))}
        </select>
      </Champ>
      <Champ id="client-plafond" libelle={PLAFOND_DE_CREDIT} aide={FACULTATIF} erreur={erreurDuPlafond}>
        <div className="u">
          <input
            id="client-plafond"
            className={erreurDuPlafond ? 'fi num err' : 'fi num'}
            inputMode="numeric"
            value={valeur.plafond}
            onChange={(e) => changer('plafond')(e.target.value)}
            aria-invalid={erreurDuPlafond ? true : undefined}
            aria-describedby={ligneDuChamp('client-plafond')}
          />
          <span>GNF</span>
        </div>
      </Champ>
    </>
  );
}

// A client's fields as typed, from its row (stored, or refused and being corrected) or empty for a new
// client, and a station's from a refused row.
import {
  formaterEntier,
  formaterTelephone,
  GENRES_CLIENT,
  type Ligne,
  type LigneClients,
  type LigneStationsClient,
  telephoneDepuisTexte,
  type ValeurClient,
} from '../../domaine';
import { type ValeurStation, valeurDeLaStation } from './station';

/** A telephone as the form shows it: in groups when it reads as one, else as stored. */
const telephoneAffiche = (telephone: string | null | undefined): string =>
  telephone ? (telephoneDepuisTexte(telephone) !== null ? formaterTelephone(telephone) : telephone) : '';

/** A new client: a station-service, nothing typed. */
export const ficheVide = (): ValeurClient => ({
  nom: '',
  genre: GENRES_CLIENT[0] ?? 'station',
  telephone: '',
  proprietaire: '',
  transporteurId: '',
  plafond: '',
});

/** The fields of a client's row (the columns it lacks read as empty). */
export function valeurDuClient(client: Partial<LigneClients>): ValeurClient {
  return {
    nom: client.nom ?? '',
    genre: client.genre ?? ficheVide().genre,
    telephone: telephoneAffiche(client.telephone),
    proprietaire: client.proprietaire ?? '',
    transporteurId: client.transporteur_id ?? '',
    plafond: typeof client.plafond_credit === 'number' ? formaterEntier(client.plafond_credit) : '',
  };
}

const STATION_SANS_COLONNE: Omit<LigneStationsClient, 'id' | 'abonne_id' | 'client_id' | 'actif' | 'cree_le'> = {
  nom: '',
  destination_id: '',
  adresse: null,
  gerant: null,
  gerante: null,
  telephone_gerant: null,
  remise_essence: 0,
  remise_gasoil: 0,
  apporteur_id: null,
  apporteur_par_litre: null,
};

/** A refused station's fields; its name left empty when it is the client's (it is written from it). */
export function valeurDeLaStationRefusee(ligne: Ligne, nomDuClient: string): ValeurStation {
  const station = { ...STATION_SANS_COLONNE, ...ligne } as LigneStationsClient;
  const valeur = valeurDeLaStation(station, telephoneAffiche);
  return valeur.nom === nomDuClient ? { ...valeur, nom: '' } : valeur;
}

// The station fields as typed, and their reading into what a station write carries (by the domain).
import { formaterParLitre, type LigneStationsClient, type ValeurStation } from '../../domaine';

export { saisieDeLaStation, stationComplete, type SaisieDeLaStation, type SaisieStation, type ValeurStation } from '../../domaine';

/** A new station: nothing typed, a man manager, and the usual 50 GNF per litre for whoever brings it. */
export const STATION_VIDE: ValeurStation = {
  nom: '',
  destinationId: '',
  adresse: '',
  gerant: '',
  gerante: false,
  telephoneGerant: '',
  remiseEssence: '',
  remiseGasoil: '',
  apporteurId: '',
  parLitre: '50',
};

const remiseAffichee = (centimes: number): string => (centimes === 0 ? '' : formaterParLitre(centimes));

/** The fields of an existing station (a discount of 0 shows empty), or STATION_VIDE. */
export function valeurDeLaStation(station: LigneStationsClient | null, formaterTelephone: (telephone: string) => string): ValeurStation {
  if (!station) return STATION_VIDE;
  return {
    nom: station.nom,
    destinationId: station.destination_id,
    adresse: station.adresse ?? '',
    gerant: station.gerant ?? '',
    gerante: Boolean(station.gerante),
    telephoneGerant: station.telephone_gerant ? formaterTelephone(station.telephone_gerant) : '',
    remiseEssence: remiseAffichee(station.remise_essence),
    remiseGasoil: remiseAffichee(station.remise_gasoil),
    apporteurId: station.apporteur_id ?? '',
    parLitre: station.apporteur_par_litre === null ? STATION_VIDE.parLitre : formaterParLitre(station.apporteur_par_litre),
  };
}

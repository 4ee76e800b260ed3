// What the driver screens read, computed in the worker beside the trips: what each allowance pays per
// destination, every driver as the screens see him (his trips, pay and statement), the list with its tiles,
// and one driver for his card and his form. The page receives only what it shows.
import {
  type ChauffeurDesVus,
  chauffeurDesVus,
  chauffeursVus,
  type ListeDesChauffeurs,
  listeDesChauffeurs,
  type PaieParDestination,
  paieParDestination,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { SURCHARGES_DES_DESTINATIONS, TOUTES_LES_DESTINATIONS } from '../../donnees/referentiels';
import { aujourdhui } from '../../socle/horloge';
import { useSession } from '../../socle/session';
import { CAMIONS, CHAUFFEURS, REGLAGES } from '../lectures';
import { FORFAITS, voyagesDeLaListeDuTravailleur } from '../voyages/lectures';

const REGLEMENTS = 'SELECT * FROM reglements_chauffeur ORDER BY date_reglement, cree_le';
const LIGNES_DES_REGLEMENTS = 'SELECT * FROM lignes_reglement_chauffeur ORDER BY cree_le';

function lectureDeLaPaie(abonne: string | null): LectureDuTravailleur<PaieParDestination[]> {
  return calculDuTravailleur(
    paieParDestination,
    lignesDuTravailleur(FORFAITS),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(TOUTES_LES_DESTINATIONS),
    lignesDuTravailleur(SURCHARGES_DES_DESTINATIONS),
  );
}

/** Every driver as the screens see him, kept in the worker while no table under him changes. */
export function chauffeursVusDuTravailleur(abonne: string | null, jour: string): LectureDuTravailleur<unknown> {
  return calculDuTravailleur(
    chauffeursVus,
    lignesDuTravailleur(CHAUFFEURS),
    voyagesDeLaListeDuTravailleur(abonne, jour),
    lignesDuTravailleur(REGLEMENTS),
    lignesDuTravailleur(LIGNES_DES_REGLEMENTS),
    lignesDuTravailleur(CAMIONS),
    lectureDeLaPaie(abonne),
    lignesDuTravailleur(REGLAGES, [abonne]),
    jour,
  );
}

export function lectureDeLaListeDesChauffeurs(abonne: string | null, jour: string): LectureDuTravailleur<ListeDesChauffeurs> {
  return calculDuTravailleur(listeDesChauffeurs, chauffeursVusDuTravailleur(abonne, jour), jour);
}

export function lectureDuChauffeur(abonne: string | null, jour: string, id: string): LectureDuTravailleur<ChauffeurDesVus> {
  return calculDuTravailleur(chauffeurDesVus, chauffeursVusDuTravailleur(abonne, jour), id);
}

const useAbonne = (): string | null => useSession().session?.abonne.id ?? null;

/** What each allowance pays per destination; ready once the allowances and the settings are read. */
export function usePaieParDestination(): { paie: PaieParDestination[]; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDeLaPaie(useAbonne()));
  return { paie: valeur ?? [], pret };
}

/** The driver list as its screen shows it: tiles, active drivers by name, the deactivated ones. */
export function useChauffeurs(): { liste: ListeDesChauffeurs | null; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDeLaListeDesChauffeurs(useAbonne(), aujourdhui()));
  return { liste: valeur ?? null, pret };
}

/** One driver as the screens see him (null when not found), and the settings' alert delay. */
export function useChauffeur(id: string): ChauffeurDesVus & { pret: boolean } {
  const { valeur, pret } = useLecture(lectureDuChauffeur(useAbonne(), aujourdhui(), id));
  return { chauffeur: valeur?.chauffeur ?? null, delaiAlerteJours: valeur?.delaiAlerteJours ?? 30, pret };
}

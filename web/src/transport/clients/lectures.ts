// What the marketer and station screens read, computed in the worker beside the trips and invoices: the
// marketers and stations joined with their notes and invoices, then the list, a marketer's card or a
// station's card. The page never holds the trips or the invoices.
import {
  clientsDuTransport,
  type Clients,
  ESSENCE,
  type FicheDeLaStationLivree,
  ficheDeLaStationLivree,
  type FicheDuMarketeurTransport,
  ficheDuMarketeurTransport,
  type ListeDesMarketeursEtStations,
  listeDesMarketeursEtStations,
  REGIME_RESEAU,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import {
  STRUCTURE_EN_VIGUEUR,
  SURCHARGES_DES_DESTINATIONS,
  SURCHARGES_DES_STRUCTURES,
  TOUTES_LES_DESTINATIONS,
} from '../../donnees/referentiels';
import { aujourdhui } from '../../socle/horloge';
import { useSession } from '../../socle/session';
import { facturesDuTravailleur } from '../factures/lectures';
import { REGLAGES } from '../lectures';
import { voyagesDeLaListeDuTravailleur } from '../voyages/lectures';

const MARKETEURS = 'SELECT * FROM marketeurs_clients';
const STATIONS = 'SELECT * FROM stations_livrees';
const DEPOTS = 'SELECT id, nom FROM depots';

/** Every marketer and station with its notes and invoices, kept in the worker while no table under it changes. */
function clientsDuTravailleur(abonne: string | null, jour: string): LectureDuTravailleur<Clients> {
  return calculDuTravailleur(
    clientsDuTransport,
    voyagesDeLaListeDuTravailleur(abonne, jour),
    facturesDuTravailleur(abonne, jour),
    lignesDuTravailleur(MARKETEURS),
    lignesDuTravailleur(STATIONS),
    lignesDuTravailleur(DEPOTS),
    lignesDuTravailleur(TOUTES_LES_DESTINATIONS),
    lignesDuTravailleur(SURCHARGES_DES_DESTINATIONS),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(STRUCTURE_EN_VIGUEUR, [REGIME_RESEAU, ESSENCE, jour]),
    lignesDuTravailleur(SURCHARGES_DES_STRUCTURES),
  );
}

export function lectureDeLaListeDesMarketeursEtStations(abonne: string | null, jour: string): LectureDuTravailleur<ListeDesMarketeursEtStations> {
  return calculDuTravailleur(listeDesMarketeursEtStations, clientsDuTravailleur(abonne, jour));
}

export function lectureDeLaFicheDuMarketeur(abonne: string | null, jour: string, id: string): LectureDuTravailleur<FicheDuMarketeurTransport | null> {
  return calculDuTravailleur(ficheDuMarketeurTransport, clientsDuTravailleur(abonne, jour), id, jour);
}

export function lectureDeLaFicheDeLaStation(abonne: string | null, jour: string, id: string): LectureDuTravailleur<FicheDeLaStationLivree | null> {
  return calculDuTravailleur(ficheDeLaStationLivree, clientsDuTravailleur(abonne, jour), id);
}

const useAbonne = (): string | null => useSession().session?.abonne.id ?? null;

/** The list as its screen shows it, null until read. */
export function useListeDesMarketeursEtStations(): ListeDesMarketeursEtStations | null {
  return useLecture(lectureDeLaListeDesMarketeursEtStations(useAbonne(), aujourdhui())).valeur ?? null;
}

/** A marketer's card (null when not found), once read. */
export function useFicheDuMarketeur(id: string): { fiche: FicheDuMarketeurTransport | null; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDeLaFicheDuMarketeur(useAbonne(), aujourdhui(), id));
  return { fiche: valeur ?? null, pret };
}

/** A station's card (null when not found), once read. */
export function useFicheDeLaStation(id: string): { fiche: FicheDeLaStationLivree | null; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDeLaFicheDeLaStation(useAbonne(), aujourdhui(), id));
  return { fiche: valeur ?? null, pret };
}

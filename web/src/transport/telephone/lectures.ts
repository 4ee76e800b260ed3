// What the haulier's phone screens read, computed in the worker over the reads the office screens share: the
// trips as the lists read them, the invoices, the drivers and the fleet. The page receives what it shows: the
// home's tiles and trips under way, one page of a trip list, one page of the invoices in groups.
import {
  type AccueilDuTelephone,
  accueilDuTelephone,
  type FacturesDuTelephone,
  facturesDuTelephone,
  type GroupementDesFacturesAuTelephone,
  type ListeDesVoyagesAuTelephone,
  type VoyagesDuTelephone,
  voyagesDuTelephone,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur } from '../../donnees/lecturesPartagees';
import { lectureDuParc } from '../camions/lectures';
import { chauffeursVusDuTravailleur } from '../chauffeurs/lectures';
import { facturesDuTravailleur } from '../factures/lectures';
import { voyagesDeLaListeDuTravailleur } from '../voyages/lectures';

export function lectureDeLAccueilDuTelephone(abonne: string | null, jour: string): LectureDuTravailleur<AccueilDuTelephone> {
  return calculDuTravailleur(
    accueilDuTelephone,
    voyagesDeLaListeDuTravailleur(abonne, jour),
    facturesDuTravailleur(abonne, jour),
    chauffeursVusDuTravailleur(abonne, jour),
    lectureDuParc(abonne, jour),
    jour,
  );
}

export function lectureDesVoyagesDuTelephone(
  abonne: string | null,
  jour: string,
  liste: ListeDesVoyagesAuTelephone,
  page: number,
): LectureDuTravailleur<VoyagesDuTelephone> {
  return calculDuTravailleur(voyagesDuTelephone, voyagesDeLaListeDuTravailleur(abonne, jour), liste, jour, page);
}

export function lectureDesFacturesDuTelephone(
  abonne: string | null,
  jour: string,
  grouper: GroupementDesFacturesAuTelephone,
  page: number,
): LectureDuTravailleur<FacturesDuTelephone> {
  return calculDuTravailleur(
    facturesDuTelephone,
    facturesDuTravailleur(abonne, jour),
    voyagesDeLaListeDuTravailleur(abonne, jour),
    grouper,
    page,
  );
}

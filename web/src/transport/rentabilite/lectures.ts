// What the profitability screen reads: one page of it, computed in the worker over the trips as the lists
// read them, for the grouping chosen.
import { ecranDeLaRentabilite, type EcranDeLaRentabilite, type GroupementDeLaRentabilite } from '../../domaine/transport';
import { calculDuTravailleur, type LectureDuTravailleur } from '../../donnees/lecturesPartagees';
import { voyagesDeLaListeDuTravailleur } from '../voyages/lectures';

export function lectureDeLaRentabilite(
  abonne: string | null,
  jour: string,
  groupement: GroupementDeLaRentabilite,
  page: number,
): LectureDuTravailleur<EcranDeLaRentabilite> {
  return calculDuTravailleur(ecranDeLaRentabilite, voyagesDeLaListeDuTravailleur(abonne, jour), groupement, page);
}

// What the profitability screen reads: one page of it, computed in the worker for the grouping chosen over
// every trip's row, itself computed once per change of the trips as the lists read them.
import { ecranDeLaRentabilite, type EcranDeLaRentabilite, type GroupementDeLaRentabilite, rentabiliteDesVoyages } from '../../domaine/transport';
import { calculDuTravailleur, type LectureDuTravailleur } from '../../donnees/lecturesPartagees';
import { voyagesDeLaListeDuTravailleur } from '../voyages/lectures';

export function lectureDeLaRentabilite(
  abonne: string | null,
  jour: string,
  groupement: GroupementDeLaRentabilite,
  page: number,
): LectureDuTravailleur<EcranDeLaRentabilite> {
  const lignes = calculDuTravailleur<unknown[]>(rentabiliteDesVoyages, voyagesDeLaListeDuTravailleur(abonne, jour));
  return calculDuTravailleur(ecranDeLaRentabilite, lignes, groupement, page);
}

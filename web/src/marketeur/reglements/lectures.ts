// The payments screen's read, computed in the worker beside the invoices and settlements.
import {
  type ChoixDesReglements,
  ecranDesReglements,
  type EcranDesReglements,
  reglementsVus,
  type ReglementsVus,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur } from '../../donnees/lecturesPartagees';
import { lecturesDesComptes } from '../clients/lectures';

/** Every invoice with its row and every client with what the entry panel offers, kept in the worker. */
function lectureDesReglementsVus(abonne: string | null, jour: string): LectureDuTravailleur<ReglementsVus> {
  return calculDuTravailleur(
    reglementsVus,
    ...lecturesDesComptes(abonne),
    jour,
  );
}

/** The payments screen for these choices and this page: tiles, list, foot and entry panel, computed in the worker. */
export function lectureDeLEcranDesReglements(
  abonne: string | null,
  jour: string,
  choix: ChoixDesReglements,
  page: number,
): LectureDuTravailleur<EcranDesReglements> {
  return calculDuTravailleur(ecranDesReglements, lectureDesReglementsVus(abonne, jour), choix, page);
}

// What the result screen reads, computed in the worker over the notes that count in the money with their
// operation: what it shows whatever the user chooses, and the operations for the user's choices.
import {
  type ChoixDuResultat,
  type EcranDuResultat,
  moisDuResultat,
  operationsDuResultat,
  type OperationsDuResultat,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { CHARGES_DU_RESULTAT } from '../charges/lectures';
import { PRODUITS } from '../lectures/referentiels';
import { lectureDesBonsChiffres, lectureDesPrevus, STRUCTURES_DU_TRAVAILLEUR } from '../perequation/lectures';

/** What the result screen shows on that day at that hour whatever the user chooses, the note to come included. */
export function lectureDuResultat(abonne: string | null, jour: string, heure: number): LectureDuTravailleur<EcranDuResultat> {
  return calculDuTravailleur(
    moisDuResultat,
    lectureDesBonsChiffres(abonne),
    CHARGES_DU_RESULTAT,
    STRUCTURES_DU_TRAVAILLEUR,
    jour,
    heure,
    lectureDesPrevus(abonne, jour),
  );
}

/** The page of operations for these choices on that day, the note to come at the head of the current month. */
export function lectureDesOperations(
  abonne: string | null,
  choix: ChoixDuResultat,
  page: number,
  jour: string,
): LectureDuTravailleur<OperationsDuResultat> {
  return calculDuTravailleur(
    operationsDuResultat,
    lectureDesBonsChiffres(abonne),
    CHARGES_DU_RESULTAT,
    lignesDuTravailleur(PRODUITS),
    choix,
    page,
    lectureDesPrevus(abonne, jour),
    jour,
  );
}

// What the received invoices screen reads, computed in the worker: the register (every invoice with its
// payments, once per change of their tables), then for the user's choices and page what the screen shows;
// and the supply files the form offers, with SONAP's expected amount.
import {
  type ChoixDesFacturesRecues,
  type DossierDeLaFactureRecue,
  dossiersDeLaFactureRecue,
  ecranDesFacturesRecues,
  type EcranDesFacturesRecues,
  facturesDuRegistre,
  type RegistreDesFactures,
} from '../../domaine';
import { calculDuTravailleur, enchainer, type Lecture, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { FACTURES_RECUES_DU_TRAVAILLEUR, PAIEMENTS_RECUS_DU_TRAVAILLEUR } from '../lectures/factures';
import { lectureDuPrixDuReseau } from '../lectures/referentiels';
import { REGLAGES } from '../lectures/reglages';
import { dossiersDuTravailleur } from '../receptions/lectures';

const REGISTRE = calculDuTravailleur<RegistreDesFactures>(facturesDuRegistre, FACTURES_RECUES_DU_TRAVAILLEUR, PAIEMENTS_RECUS_DU_TRAVAILLEUR);

/** The tiles, counters, issuers, page of rows, foot and empty sentence for these choices. */
export function lectureDeLEcranDesFacturesRecues(
  abonne: string | null,
  choix: ChoixDesFacturesRecues,
  page: number,
): LectureDuTravailleur<EcranDesFacturesRecues> {
  return calculDuTravailleur(ecranDesFacturesRecues, REGISTRE, lignesDuTravailleur(REGLAGES, [abonne]), choix, page);
}

/** The form's supply files, in the reception list's order, with the depot exit prices in force on the day. */
export function lectureDesDossiersDeLaFacture(abonne: string | null, jour: string): Lecture<DossierDeLaFactureRecue[]> {
  return enchainer(`dossiersDeLaFactureRecue${JSON.stringify([abonne, jour])}`, lectureDuPrixDuReseau(jour), ({ sortie }) =>
    calculDuTravailleur<DossierDeLaFactureRecue[]>(dossiersDeLaFactureRecue, dossiersDuTravailleur(abonne, sortie, jour), sortie),
  );
}

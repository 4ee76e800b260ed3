// What the received invoices screen reads, computed in the worker: the register (every invoice with its
// payments, once per change of their tables), its tiles once a day, then for the user's choices and page the
// list; and the supply files the form offers, with SONAP's expected amount.
import {
  type ChoixDesFacturesRecues,
  type DossierDeLaFactureRecue,
  dossiersDeLaFactureRecue,
  chiffresDesFacturesRecues,
  type ChiffresDesFacturesRecues,
  facturesDuRegistre,
  pageDesFacturesRecues,
  type PageDesFacturesRecues,
  type RegistreDesFactures,
} from '../../domaine';
import { calculDuTravailleur, enchainer, type Lecture, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { FACTURES_RECUES_DU_TRAVAILLEUR, PAIEMENTS_RECUS_DU_TRAVAILLEUR } from '../lectures/factures';
import { lectureDuPrixDuReseau } from '../lectures/referentiels';
import { REGLAGES } from '../lectures/reglages';
import { dossiersDuTravailleur } from '../receptions/lectures';

const REGISTRE = calculDuTravailleur<RegistreDesFactures>(facturesDuRegistre, FACTURES_RECUES_DU_TRAVAILLEUR, PAIEMENTS_RECUS_DU_TRAVAILLEUR);

/** The tiles, issuers and foot over the whole register on that day. */
export function lectureDesChiffresDesFacturesRecues(abonne: string | null, jour: string): LectureDuTravailleur<ChiffresDesFacturesRecues> {
  return calculDuTravailleur(chiffresDesFacturesRecues, REGISTRE, lignesDuTravailleur(REGLAGES, [abonne]), jour);
}

/** The tab counters, page of rows and empty sentence for these choices. */
export function lectureDeLaPageDesFacturesRecues(
  abonne: string | null,
  choix: ChoixDesFacturesRecues,
  page: number,
): LectureDuTravailleur<PageDesFacturesRecues> {
  return calculDuTravailleur(pageDesFacturesRecues, REGISTRE, lignesDuTravailleur(REGLAGES, [abonne]), choix, page);
}

/** The form's supply files, in the reception list's order, with the depot exit prices in force on the day. */
export function lectureDesDossiersDeLaFacture(abonne: string | null, jour: string): Lecture<DossierDeLaFactureRecue[]> {
  return enchainer(`dossiersDeLaFactureRecue${JSON.stringify([abonne, jour])}`, lectureDuPrixDuReseau(jour), ({ sortie }) =>
    calculDuTravailleur<DossierDeLaFactureRecue[]>(dossiersDeLaFactureRecue, dossiersDuTravailleur(abonne, sortie, jour), sortie),
  );
}

// The payments screen's read, computed in the worker beside the invoices and settlements.
import {
  type ChoixDesReglements,
  ecranDesReglements,
  type EcranDesReglements,
  reglementsVus,
  type ReglementsVus,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import {
  BONS_RETENUS,
  CLIENTS,
  COMMANDES,
  FACTURES,
  FACTURES_TRANSPORTEUR,
  LIGNES_DES_FACTURES,
  LIGNES_TRANSPORTEUR,
  REGLEMENTS,
} from '../clients/lectures';
import { bonsDeLaListe } from '../lectures/bons';
import { REGLAGES } from '../lectures/reglages';

/** Every invoice with its row and every client with what the entry panel offers, kept in the worker. */
function lectureDesReglementsVus(abonne: string | null, jour: string): LectureDuTravailleur<ReglementsVus> {
  return calculDuTravailleur(
    reglementsVus,
    lignesDuTravailleur(CLIENTS),
    bonsDeLaListe(abonne),
    lignesDuTravailleur(FACTURES),
    lignesDuTravailleur(LIGNES_DES_FACTURES),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(REGLEMENTS),
    lignesDuTravailleur(COMMANDES),
    lignesDuTravailleur(BONS_RETENUS),
    lignesDuTravailleur(LIGNES_TRANSPORTEUR),
    lignesDuTravailleur(FACTURES_TRANSPORTEUR),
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

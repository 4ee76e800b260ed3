// What the result screen reads, computed in the worker beside the notes: the notes that count in the
// money, each with its operation at its day's price, and the screen for the user's choices.
import {
  bonsChiffres,
  type ChoixDuResultat,
  type EcranDuResultat,
  lignesDesBonsVus,
  moisDuResultat,
  operationsDuResultat,
  type OperationsDuResultat,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { CHARGES_DU_RESULTAT } from '../charges/lectures';
import { PRODUITS } from '../lectures/referentiels';
import { REGLAGES } from '../lectures/reglages';

/** What the money reads of a note: its number, parties, litres, frozen prices and state. */
const BONS_DE_L_ARGENT = `SELECT id, prefixe, annee, numero, date_bon, client_nom, station_nom, destination_nom, produit_id,
  regime_id, quantite_litres, prix_vente, tarif_destination, perequation, imprime_le, annule_le FROM bons_livraison`;

/** The price structures with the company's own amounts over them. */
export const STRUCTURES_DU_TRAVAILLEUR = calculDuTravailleur(
  'structuresEffectives',
  lignesDuTravailleur('SELECT * FROM structures_prix'),
  lignesDuTravailleur('SELECT * FROM structures_prix_abonne'),
);

/** The numbered notes that count in the money, the latest first, each with its operation. */
export function lectureDesBonsChiffres(abonne: string | null) {
  return calculDuTravailleur(
    bonsChiffres,
    calculDuTravailleur(lignesDesBonsVus, lignesDuTravailleur(BONS_DE_L_ARGENT), lignesDuTravailleur(REGLAGES, [abonne])),
    STRUCTURES_DU_TRAVAILLEUR,
  );
}

/** What the result screen shows on that day at that hour whatever the user chooses. */
export function lectureDuResultat(abonne: string | null, jour: string, heure: number): LectureDuTravailleur<EcranDuResultat> {
  return calculDuTravailleur(moisDuResultat, lectureDesBonsChiffres(abonne), CHARGES_DU_RESULTAT, STRUCTURES_DU_TRAVAILLEUR, jour, heure);
}

/** The page of operations for these choices. */
export function lectureDesOperations(
  abonne: string | null,
  choix: ChoixDuResultat,
  page: number,
): LectureDuTravailleur<OperationsDuResultat> {
  return calculDuTravailleur(
    operationsDuResultat,
    lectureDesBonsChiffres(abonne),
    CHARGES_DU_RESULTAT,
    lignesDuTravailleur(PRODUITS),
    choix,
    page,
  );
}

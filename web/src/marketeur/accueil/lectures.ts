// What the home, the first-use page and the header search read: each one computation in the database
// worker over the module's shared reads, answering only what its screen shows.
import { type EcranDAccueil, ecranDAccueil, rechercheDuMarketeur, type RechercheDuMarketeur, textesDeLaRecherche } from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { bonsDeLaListe, lectureDesCommandesAServir } from '../lectures/bons';
import { FACTURES_RECUES_DU_TRAVAILLEUR, PAIEMENTS_RECUS_DU_TRAVAILLEUR } from '../lectures/factures';
import { PRODUITS } from '../lectures/referentiels';
import { REGLAGES } from '../lectures/reglages';
import { LIGNES_DE_LA_DERNIERE_SITUATION } from '../lectures/sgp';
import { lectureDesSommiers } from '../lectures/sommiers';
import { DESTINATIONS_DU_TRAVAILLEUR, lectureDuSoldeDeLaPerequation } from '../perequation/lectures';

const CLIENTS = 'SELECT id, nom FROM clients';

/** The home's figures, cards and first-use steps for the day. */
export function lectureDeLAccueil(abonne: string | null, jour: string): LectureDuTravailleur<EcranDAccueil> {
  return calculDuTravailleur(
    ecranDAccueil,
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(PRODUITS),
    lectureDesSommiers(abonne),
    LIGNES_DE_LA_DERNIERE_SITUATION,
    lectureDesCommandesAServir(abonne),
    lignesDuTravailleur(CLIENTS),
    lignesDuTravailleur('SELECT id FROM transporteurs'),
    bonsDeLaListe(abonne),
    DESTINATIONS_DU_TRAVAILLEUR,
    FACTURES_RECUES_DU_TRAVAILLEUR,
    PAIEMENTS_RECUS_DU_TRAVAILLEUR,
    lectureDuSoldeDeLaPerequation(abonne, jour),
    jour,
  );
}

/** What the search reads: every note, order, client with its stations, sommier, carrier and invoice. */
function lignesDeLaRecherche(abonne: string | null) {
  return [
    bonsDeLaListe(abonne),
    lignesDuTravailleur('SELECT id, numero, client_id, quantite_litres FROM bons_commande ORDER BY numero IS NOT NULL, numero DESC'),
    lignesDuTravailleur('SELECT id, nom FROM clients ORDER BY nom'),
    lignesDuTravailleur('SELECT id, client_id, nom, adresse FROM stations_client ORDER BY nom'),
    lectureDesSommiers(abonne),
    lignesDuTravailleur('SELECT id, nom, actif FROM transporteurs ORDER BY nom'),
    lignesDuTravailleur('SELECT id, client_nom, numero, annee, annule_le FROM factures_clients ORDER BY annee DESC, numero DESC'),
    lignesDuTravailleur('SELECT id, numero, transporteur_id FROM factures_transporteur ORDER BY datee_du DESC'),
    lignesDuTravailleur('SELECT id, numero, emetteur, objet, montant FROM factures_recues ORDER BY datee_du DESC'),
    lignesDuTravailleur(REGLAGES, [abonne]),
  ] as const;
}

/**
 * The results of the header search for the query, by nature, the first few of each: the texts it matches
 * in are reduced once for every query, a keystroke only looks through them.
 */
export function lectureDeLaRecherche(abonne: string | null, requete: string): LectureDuTravailleur<RechercheDuMarketeur> {
  const lignes = lignesDeLaRecherche(abonne);
  return calculDuTravailleur(rechercheDuMarketeur, ...lignes, calculDuTravailleur(textesDeLaRecherche, ...lignes), requete);
}

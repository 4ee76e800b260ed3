// The business bringers' own reads; the persons themselves are the clients zone's (`useApporteurs`). The
// list's figures, rows and statements are computed in the worker over the notes naming a person, and a
// person's card over that person's rows alone.
import {
  ecranDesApporteurs,
  type EcranDesApporteurs,
  ficheDeLApporteur,
  type FicheDeLApporteur,
  type LigneStationsClient,
  listeDesApporteurs,
  type ListeDesApporteurs,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { SURCHARGES_DES_DESTINATIONS, TOUTES_LES_DESTINATIONS } from '../../donnees/referentiels';
import { PRODUITS } from '../lectures/referentiels';
import { REGLAGES } from '../lectures/reglages';

const STATIONS_ACTIVES = 'SELECT * FROM stations_client WHERE actif = 1';
const APPORTEURS = 'SELECT * FROM apporteurs';
const STATIONS_DES_APPORTEURS = `SELECT id, client_id, nom, destination_id, apporteur_id, apporteur_par_litre, actif
  FROM stations_client WHERE apporteur_id IS NOT NULL`;
const PAIEMENTS = 'SELECT * FROM paiements_apporteur ORDER BY date_paiement, cree_le';
const CLIENTS = 'SELECT id, nom, genre FROM clients';
const DESTINATIONS = 'SELECT id, nom FROM destinations';
/** What numbers a note and what its commission and statement line read. */
const COLONNES_DU_BON = `id, prefixe, annee, numero, date_bon, client_nom, station_nom, produit_id, quantite_litres,
  apporteur_id, apporteur_par_litre, livre_signe_le, annule_le`;
const BONS_DES_APPORTEURS = `SELECT ${COLONNES_DU_BON} FROM bons_livraison WHERE apporteur_id IS NOT NULL`;

export function useStationsActives(): { stations: LigneStationsClient[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneStationsClient>(STATIONS_ACTIVES);
  return { stations: lignes, pret };
}

/** What the list shows on that day whatever is searched, computed in the worker. */
export function lectureDeLEcranDesApporteurs(abonne: string | null, jour: string): LectureDuTravailleur<EcranDesApporteurs> {
  return calculDuTravailleur(
    ecranDesApporteurs,
    lignesDuTravailleur(APPORTEURS),
    lignesDuTravailleur(STATIONS_DES_APPORTEURS),
    lignesDuTravailleur(PAIEMENTS),
    lignesDuTravailleur(CLIENTS),
    lignesDuTravailleur(DESTINATIONS),
    lignesDuTravailleur(PRODUITS),
    lignesDuTravailleur(BONS_DES_APPORTEURS),
    lignesDuTravailleur(REGLAGES, [abonne]),
    jour,
  );
}

/** The rows of the persons the search finds, computed in the worker over the list's screen. */
export function lectureDeLaListeDesApporteurs(
  abonne: string | null,
  jour: string,
  recherche: string,
): LectureDuTravailleur<ListeDesApporteurs> {
  return calculDuTravailleur(listeDesApporteurs, lectureDeLEcranDesApporteurs(abonne, jour), recherche);
}

/** One person's card for the month chosen ('' for the previous one); null for an id no person has. */
export function lectureDeLaFicheDeLApporteur(
  abonne: string | null,
  id: string,
  mois: string,
  jour: string,
): LectureDuTravailleur<FicheDeLApporteur | null> {
  return calculDuTravailleur(
    ficheDeLApporteur,
    lignesDuTravailleur('SELECT * FROM apporteurs WHERE id = ?', [id]),
    lignesDuTravailleur('SELECT * FROM stations_client WHERE apporteur_id = ?', [id]),
    lignesDuTravailleur('SELECT * FROM paiements_apporteur WHERE apporteur_id = ? ORDER BY date_paiement, cree_le', [id]),
    lignesDuTravailleur(CLIENTS),
    calculDuTravailleur(
      'destinationsEffectives',
      lignesDuTravailleur(TOUTES_LES_DESTINATIONS),
      lignesDuTravailleur(SURCHARGES_DES_DESTINATIONS),
    ),
    lignesDuTravailleur(`SELECT ${COLONNES_DU_BON} FROM bons_livraison WHERE apporteur_id = ?`, [id]),
    lignesDuTravailleur(REGLAGES, [abonne]),
    id,
    mois,
    jour,
  );
}

// The business bringers' own reads; the persons themselves are the clients zone's (`useApporteurs`). The
// list's figures, rows and statements are computed in the worker over the notes naming a person.
import {
  ecranDesApporteurs,
  type EcranDesApporteurs,
  type LigneStationsClient,
  listeDesApporteurs,
  type ListeDesApporteurs,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { PRODUITS } from '../lectures/referentiels';
import { REGLAGES } from '../lectures/reglages';

const STATIONS_ACTIVES = 'SELECT * FROM stations_client WHERE actif = 1';
const APPORTEURS = 'SELECT * FROM apporteurs';
const STATIONS_DES_APPORTEURS = `SELECT id, client_id, nom, destination_id, apporteur_id, apporteur_par_litre, actif
  FROM stations_client WHERE apporteur_id IS NOT NULL`;
const PAIEMENTS = 'SELECT * FROM paiements_apporteur ORDER BY date_paiement, cree_le';
const CLIENTS = 'SELECT id, nom, genre FROM clients';
const DESTINATIONS = 'SELECT id, nom FROM destinations';
/** The notes naming a person, with what numbers them and what their commission and statement line read. */
const BONS_DES_APPORTEURS = `SELECT id, prefixe, annee, numero, date_bon, client_nom, station_nom, produit_id, quantite_litres,
  apporteur_id, apporteur_par_litre, livre_signe_le, annule_le FROM bons_livraison WHERE apporteur_id IS NOT NULL`;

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

// What the carrier invoice screens read: the invoices as the worker keeps them (each with its carrier, numbered
// notes, calculation, money, payments and state), for the user's choices the page of the list, and for the
// new invoice form the carriers that can invoice with the chosen one's notes.
import {
  type ChoixDeLaListeDesFacturesTransport,
  facturesTransportVues,
  listeDesFacturesTransport,
  type ListeDesFacturesTransport,
  saisieDeFactureTransport,
  type SaisieDeFactureTransport,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { bonsDeLaListe } from '../lectures/bons';
import { FACTURES_TRANSPORTEUR } from '../transporteurs/lectures';

const LIGNES = 'SELECT * FROM lignes_facture_transporteur ORDER BY cree_le';
/** Every active carrier but the company's own transport, which never invoices the company. */
const TRANSPORTEURS_ACTIFS = 'SELECT * FROM transporteurs WHERE actif = 1 AND COALESCE(propre, 0) = 0 ORDER BY nom';
/** The notes on the road whose arrival is entered already. */
const ARRIVEES_EN_ROUTE = 'SELECT id FROM bons_livraison WHERE arrivee_saisie_le IS NOT NULL AND livre_signe_le IS NULL';
const PAIEMENTS = 'SELECT * FROM paiements_factures WHERE facture_transporteur_id IS NOT NULL ORDER BY date_paiement, cree_le';

/** Every carrier invoice as the zone reads it, kept in the worker. */
function lectureDesFacturesVues(abonne: string | null): LectureDuTravailleur<unknown[]> {
  return calculDuTravailleur(
    facturesTransportVues,
    lignesDuTravailleur(FACTURES_TRANSPORTEUR),
    lignesDuTravailleur(LIGNES),
    lignesDuTravailleur(PAIEMENTS),
    bonsDeLaListe(abonne),
    lignesDuTravailleur('SELECT * FROM transporteurs'),
  );
}

/** The list for these choices: its four figures, tab counters, carriers, rows and groups. */
export function lectureDeLaListeDesFacturesTransport(
  abonne: string | null,
  choix: ChoixDeLaListeDesFacturesTransport,
): LectureDuTravailleur<ListeDesFacturesTransport> {
  return calculDuTravailleur(listeDesFacturesTransport, lectureDesFacturesVues(abonne), bonsDeLaListe(abonne), choix);
}

/** The new invoice form for the chosen carrier (null: the one with most invoices). */
export function lectureDeLaSaisieDeFacture(abonne: string | null, transporteur: string | null): LectureDuTravailleur<SaisieDeFactureTransport> {
  return calculDuTravailleur(
    saisieDeFactureTransport,
    lectureDesFacturesVues(abonne),
    bonsDeLaListe(abonne),
    lignesDuTravailleur(TRANSPORTEURS_ACTIFS),
    lignesDuTravailleur(ARRIVEES_EN_ROUTE),
    transporteur,
  );
}

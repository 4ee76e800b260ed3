// What the carrier invoice screens read: the invoices as the worker keeps them (each with its carrier, numbered
// notes, calculation, money, payments and state), for the user's choices the page of the list, and for the
// new invoice form the carriers that can invoice with the chosen one's notes; one invoice's card over that
// invoice's own rows.
import {
  type ChoixDeLaFicheDeLaFacture,
  type ChoixDeLaListeDesFacturesTransport,
  ficheDeLaFactureDuTransporteur,
  type FicheDeLaFactureDuTransporteur,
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
export function lectureDesFacturesVues(abonne: string | null): LectureDuTravailleur<unknown[]> {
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

/** One invoice's card, computed in the worker over that invoice, its lines, payments and carrier alone; null when unknown. */
export function lectureDeLaFicheDeLaFacture(
  abonne: string | null,
  choix: ChoixDeLaFicheDeLaFacture,
): LectureDuTravailleur<FicheDeLaFactureDuTransporteur | null> {
  const vue = calculDuTravailleur(
    facturesTransportVues,
    lignesDuTravailleur('SELECT * FROM factures_transporteur WHERE id = ?', [choix.id]),
    lignesDuTravailleur('SELECT * FROM lignes_facture_transporteur WHERE facture_id = ? ORDER BY cree_le', [choix.id]),
    lignesDuTravailleur('SELECT * FROM paiements_factures WHERE facture_transporteur_id = ? ORDER BY date_paiement, cree_le', [choix.id]),
    bonsDeLaListe(abonne),
    lignesDuTravailleur('SELECT * FROM transporteurs WHERE id = (SELECT transporteur_id FROM factures_transporteur WHERE id = ?)', [choix.id]),
  );
  return calculDuTravailleur(ficheDeLaFactureDuTransporteur, vue, bonsDeLaListe(abonne), choix);
}

// What the carrier invoice list reads: the invoices as the worker keeps them (each with its carrier, numbered
// notes, calculation, money, payments and state), and for the user's choices the page of the list.
import {
  type ChoixDeLaListeDesFacturesTransport,
  facturesTransportVues,
  listeDesFacturesTransport,
  type ListeDesFacturesTransport,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { bonsDeLaListe } from '../lectures/bons';
import { FACTURES_TRANSPORTEUR } from '../transporteurs/lectures';

const LIGNES = 'SELECT * FROM lignes_facture_transporteur ORDER BY cree_le';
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

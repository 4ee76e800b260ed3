// What the carrier list, card and form read. The list and the card are computed in the worker beside the
// notes and the invoices (the carriers as transporteursVus sees them, kept there while none of their tables
// changes); the form reads the one carrier it changes, with its active trucks and drivers.
import {
  type ChiffreDesTransporteurs,
  chiffresDesTransporteurs,
  type ChoixDeLaListeDesTransporteurs,
  ficheDuTransporteur,
  type FicheDuTransporteur,
  type LigneCamions,
  type LigneChauffeurs,
  type LigneTransporteurs,
  listeDesTransporteurs,
  type ListeDesTransporteurs,
  transporteursVus,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { bonsDeLaListe } from '../lectures/bons';
import { REGLAGES } from '../lectures/reglages';

/** The carrier invoices in the order both zones read them. */
export const FACTURES_TRANSPORTEUR = 'SELECT * FROM factures_transporteur ORDER BY recue_le, numero';
const LIGNES = 'SELECT facture_id, bon_livraison_id FROM lignes_facture_transporteur';
const PAIEMENTS =
  'SELECT * FROM paiements_factures WHERE facture_transporteur_id IS NOT NULL AND annule_le IS NULL ORDER BY date_paiement, cree_le';

/** Every carrier as the zone's screens read it, kept in the worker. */
function lectureDesTransporteursVus(abonne: string | null): LectureDuTravailleur<unknown[]> {
  return calculDuTravailleur(
    transporteursVus,
    lignesDuTravailleur('SELECT * FROM transporteurs'),
    lignesDuTravailleur('SELECT * FROM camions'),
    lignesDuTravailleur('SELECT * FROM chauffeurs'),
    bonsDeLaListe(abonne),
    lignesDuTravailleur(FACTURES_TRANSPORTEUR),
    lignesDuTravailleur(LIGNES),
    lignesDuTravailleur(PAIEMENTS),
  );
}

/** The list's four figures: they follow the day and the tables, not the user's choices. */
export function lectureDesChiffresDesTransporteurs(abonne: string | null, jour: string): LectureDuTravailleur<ChiffreDesTransporteurs[]> {
  return calculDuTravailleur(chiffresDesTransporteurs, lectureDesTransporteursVus(abonne), bonsDeLaListe(abonne), jour);
}

/** The rows the search and filters keep, with the deactivated carriers apart. */
export function lectureDeLaListeDesTransporteurs(
  abonne: string | null,
  choix: ChoixDeLaListeDesTransporteurs,
): LectureDuTravailleur<ListeDesTransporteurs> {
  return calculDuTravailleur(listeDesTransporteurs, lectureDesTransporteursVus(abonne), bonsDeLaListe(abonne), choix);
}

/** One carrier's card; null for an id no carrier has. */
export function lectureDeLaFicheDuTransporteur(
  abonne: string | null,
  id: string,
  jour: string,
): LectureDuTravailleur<FicheDuTransporteur | null> {
  return calculDuTravailleur(
    ficheDuTransporteur,
    lectureDesTransporteursVus(abonne),
    bonsDeLaListe(abonne),
    lignesDuTravailleur('SELECT id, nom FROM clients WHERE transporteur_id = ? ORDER BY nom', [id]),
    lignesDuTravailleur(REGLAGES, [abonne]),
    id,
    jour,
  );
}

export interface TransporteurAModifier {
  transporteur: LigneTransporteurs | null;
  camions: LigneCamions[];
  chauffeurs: LigneChauffeurs[];
  /** The three reads answered. */
  pret: boolean;
}

/** The carrier the form changes, with its active trucks and drivers. */
export function useTransporteurAModifier(id: string): TransporteurAModifier {
  const transporteur = useRequete<LigneTransporteurs>('SELECT * FROM transporteurs WHERE id = ?', [id]);
  const camions = useRequete<LigneCamions>('SELECT * FROM camions WHERE transporteur_id = ? AND actif = 1 ORDER BY immatriculation', [id]);
  const chauffeurs = useRequete<LigneChauffeurs>('SELECT * FROM chauffeurs WHERE transporteur_id = ? AND actif = 1 ORDER BY nom', [id]);
  return {
    transporteur: transporteur.lignes[0] ?? null,
    camions: camions.lignes,
    chauffeurs: chauffeurs.lignes,
    pret: transporteur.pret && camions.pret && chauffeurs.pret,
  };
}

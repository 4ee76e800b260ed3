// What the invoice screens read, computed in the worker beside the invoices and the trips: the invoices as
// every invoice screen sees them, the list's page with its figures and counters, and the new invoice's
// marketers, expected number and notes. The page never holds the invoice or trip tables.
import {
  ESSENCE,
  facturesDeLaListe,
  type FactureVue,
  type FicheDeLaFacture,
  ficheDeLaFactureTransport,
  type GroupementDesFactures,
  nouvelleFacture,
  type NouvelleFacture,
  type OngletListeFactures,
  pageDeLaListeDesFactures,
  type PageDeLaListeDesFactures,
  REGIME_RESEAU,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { STRUCTURE_EN_VIGUEUR, SURCHARGES_DES_STRUCTURES } from '../../donnees/referentiels';
import { REGLAGES } from '../lectures';
import { voyagesDeLaListeDuTravailleur } from '../voyages/lectures';

const FACTURES = 'SELECT * FROM factures_transport ORDER BY datee_du DESC, numero DESC';
const LIGNES = "SELECT id, facture_id, voyage_id FROM lignes_facture_transport WHERE COALESCE(retiree_le, '') = ''";
const REGLEMENTS = 'SELECT * FROM reglements_transport ORDER BY date_reglement, cree_le';
const MARKETEURS = 'SELECT * FROM marketeurs_clients ORDER BY nom';
const NUMEROS = 'SELECT numero FROM factures_transport';

const structure = (jour: string) => lignesDuTravailleur(STRUCTURE_EN_VIGUEUR, [REGIME_RESEAU, ESSENCE, jour]);

/** Every invoice as the screens see it, joined in the worker and kept there while no table under it changes. */
export function facturesDuTravailleur(abonne: string | null, jour: string): LectureDuTravailleur<FactureVue[]> {
  return calculDuTravailleur(
    facturesDeLaListe,
    voyagesDeLaListeDuTravailleur(abonne, jour),
    lignesDuTravailleur(FACTURES),
    lignesDuTravailleur(LIGNES),
    lignesDuTravailleur(REGLEMENTS),
    lignesDuTravailleur(MARKETEURS),
    lignesDuTravailleur(REGLAGES, [abonne]),
    structure(jour),
    lignesDuTravailleur(SURCHARGES_DES_STRUCTURES),
  );
}

/** One page of the invoice list for this tab and grouping, with its figures and counters. */
export function lectureDeLaPageDesFactures(
  abonne: string | null,
  jour: string,
  choix: { onglet: OngletListeFactures; grouper: GroupementDesFactures },
  page: number,
): LectureDuTravailleur<PageDeLaListeDesFactures> {
  return calculDuTravailleur(
    pageDeLaListeDesFactures,
    facturesDuTravailleur(abonne, jour),
    voyagesDeLaListeDuTravailleur(abonne, jour),
    choix,
    page,
  );
}

/** What the new invoice offers for the marketer `choisi` (null: the one the domain shows first). */
export function lectureDeLaNouvelleFacture(abonne: string | null, jour: string, choisi: string | null): LectureDuTravailleur<NouvelleFacture> {
  return calculDuTravailleur(
    nouvelleFacture,
    voyagesDeLaListeDuTravailleur(abonne, jour),
    lignesDuTravailleur(NUMEROS),
    lignesDuTravailleur(MARKETEURS),
    lignesDuTravailleur(REGLAGES, [abonne]),
    structure(jour),
    lignesDuTravailleur(SURCHARGES_DES_STRUCTURES),
    choisi,
  );
}

/** The card of the invoice `id` and its sheet, over the invoices as the list joins them; null when unknown. */
export function lectureDeLaFicheDeLaFacture(
  abonne: string | null,
  jour: string,
  id: string,
  societe: string,
): LectureDuTravailleur<FicheDeLaFacture | null> {
  return calculDuTravailleur(
    ficheDeLaFactureTransport,
    facturesDuTravailleur(abonne, jour),
    lignesDuTravailleur(REGLAGES, [abonne]),
    id,
    jour,
    societe,
  );
}

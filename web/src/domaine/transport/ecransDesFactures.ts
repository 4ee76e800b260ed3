// The haulier invoices' screens, typed: the lots of the invoice gestures, the calculation's rows, the invoice
// list (computed in the database worker beside the invoices) and the new invoice (its read in the worker, its
// calculation over the ticked notes on the page). The names are the C++ functions of the bridge.
import type { ContexteEcriture, Ecriture } from '../ecriture';
import { appeler } from '../module';
import type { Phrase } from '../socle';
import type { TonPastille } from '../bons';
import type { BonAFacturer, ModeReglementTransport } from './factures';

// Writes.

export interface SaisieFacture {
  marketeur_client_id: string;
  /** ISO day. */
  datee_du: string;
  /** The trips whose notes are invoiced. */
  voyageIds: string[];
}
export interface SaisieReglementRecu {
  mode: ModeReglementTransport;
  date_reglement: string;
  montant: number;
  cheque_numero: string | null;
  banque: string | null;
  carburant_litres: number | null;
  /** Centimes per litre. */
  carburant_prix_litre: number | null;
  carburant_bon_numero: string | null;
}

/** The invoice under `ids[0]`, handed over `aujourdhui`, then one line per trip under `ids[1…]`; no number. */
export const lotCreerFacture = (saisie: SaisieFacture, contexte: ContexteEcriture, ids: readonly string[], aujourdhui: string): Ecriture[] =>
  appeler('lotCreerFacture', saisie, contexte, ids, aujourdhui);
export const lotReglementRecu = (factureId: string, saisie: SaisieReglementRecu, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotReglementRecu', factureId, saisie, contexte, id);
/** No day: back to hand over. */
export const lotChangerRemise = (factureId: string, jour: string | null): Ecriture[] => appeler('lotChangerRemise', factureId, jour);
export const lotAnnulerFacture = (factureId: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotAnnulerFacture', factureId, motif, contexte);
export const lotRetirerUnBon = (ligneId: string, contexte: ContexteEcriture): Ecriture[] => appeler('lotRetirerUnBon', ligneId, contexte);
export const lotAnnulerReglementRecu = (reglementId: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotAnnulerReglementRecu', reglementId, motif, contexte);

// The calculation.

export interface DemandeDeCalcul {
  cleTva: boolean;
  /** Centimes per litre. */
  prixContrePlein: number;
  /** The marketer's name. */
  marketeur: string;
  /** A single note shows its litres × tariff. */
  detail?: boolean;
  /** "À recevoir" when absent. */
  dernierLibelle?: string;
}
export interface LigneDuCalcul {
  cle: 'transport' | 'tva' | 'total' | 'retenue' | 'contre_plein' | 'a_recevoir';
  libelle: Phrase;
  /** Empty when nothing goes under. */
  sous: Phrase;
  /** The amount written, "−" before a deduction. */
  valeur: string;
  /** On the last row: "GNF". */
  unite?: string;
}
export type BonDuCalcul = BonAFacturer & { numero_bon: string };

export const lignesDuCalcul = (bons: readonly BonDuCalcul[], demande: DemandeDeCalcul): LigneDuCalcul[] =>
  appeler('lignesDuCalcul', bons, demande);
/** The short numbers of the notes in a sentence, each a number piece. */
export const numerosCourts = (numeros: readonly string[]): Phrase => appeler('numerosCourts', numeros);

// The list.

export type OngletListeFactures = 'toutes' | 'a_remettre' | 'bloquee' | 'a_recevoir' | 'payee';
export type GroupementDesFactures = 'mois' | 'marketeur';
export interface PastilleDeFacture {
  libelle: string;
  ton: TonPastille;
  icone: 'croix' | 'attention' | 'horloge' | 'coche' | null;
}
export interface ChiffreDeLaListeDesFactures {
  libelle: string;
  valeur: string;
  detail: string;
  vers:
    | { ecran: 'facture' | 'voyage'; id: string }
    | { ecran: 'liste' | 'nouvelle' | 'voyages' }
    | null;
}
export interface LigneDeLaListeDesFactures {
  id: string;
  numero: string;
  marketeur: string;
  bons: { id: string; numero: string }[];
  sousBons: string;
  datee: string;
  net: string;
  annulee: boolean;
  sousNet: string;
  etat: PastilleDeFacture;
}
export interface PageDeLaListeDesFactures {
  chiffres: ChiffreDeLaListeDesFactures[];
  compteurs: Record<OngletListeFactures, number>;
  groupes: { titre: Phrase; lignes: LigneDeLaListeDesFactures[] }[];
  /** `toutes`: the tab is empty, not the list. */
  vide: { phrase: string; toutes: boolean } | null;
  total: number;
  page: number;
  pages: number;
}

/**
 * Computed in the worker over the trips as `voyagesDeLaListe` answers them, then the rows of the invoices (most
 * recent first), their lines not taken off, every payment, the marketers, the settings' rows, the network's
 * structure in force and its overrides → the invoices as `facturesVues` answers them.
 */
export const facturesDeLaListe = 'facturesDeLaListe';
/** Computed in the worker over `facturesDeLaListe`, `voyagesDeLaListe`, {onglet, grouper} and the page → PageDeLaListeDesFactures. */
export const pageDeLaListeDesFactures = 'pageDeLaListeDesFactures';
export const pastilleDeLaFactureTransport = (etat: string): PastilleDeFacture => appeler('pastilleDeLaFactureTransport', etat);

// The new invoice.

export interface BonAFacturerDeLaFacture {
  id: string;
  numero: string;
  texte: string;
  sous: string;
  sansRetour: boolean;
  depoteLe: string;
  bon: BonDuCalcul;
}
export interface NouvelleFacture {
  marketeurs: { id: string; libelle: string }[];
  marketeur: { id: string; nom: string; sous: string; prixContrePlein: number } | null;
  cleTva: boolean;
  /** The expected number: the server gives the real one. */
  numero: string;
  sousNumero: string;
  aFacturer: BonAFacturerDeLaFacture[];
  autres: { id: string; texte: string; raison: string }[];
}
/**
 * Computed in the worker over `voyagesDeLaListe`, the invoices' numbers, the marketers, the settings' rows, the
 * network's structure in force and its overrides (the shortage price estimated), and the marketer chosen (or
 * null) → NouvelleFacture.
 */
export const nouvelleFacture = 'nouvelleFacture';

export interface CalculDeLaNouvelleFacture {
  lignes: LigneDuCalcul[] | null;
  retour: string | null;
  reste: string | null;
  chapeau: string;
  question: { titre: string; texte: string };
  confirmation: string;
}
export const calculDeLaNouvelleFacture = (
  coches: readonly BonAFacturerDeLaFacture[],
  restants: number,
  demande: DemandeDeCalcul,
  numero: string,
): CalculDeLaNouvelleFacture => appeler('calculDeLaNouvelleFacture', coches, restants, demande, numero);

// The invoice card and its sheet.

export interface BonDeLaFicheDeFacture {
  id: string;
  numero: string;
  sousNumero: string;
  station: string;
  sousStation: string;
  litres: string;
  transport: string;
  sousTransport: string;
  sansRetour: boolean;
  retour: { libelle: string; ton: TonPastille };
  sousRetour: string;
  /** What removing the note asks and then says, while it may leave the invoice by its line. */
  retrait: { ligneId: string; question: string; explication: string; confirmation: string } | null;
}
export interface TotalDesBons {
  libelle: string;
  litres: string;
  transport: string;
}
export interface FeuilleDeLaFacture {
  societe: string;
  mentions: string;
  titre: string;
  datee: string;
  client: { nom: string; bureau: string };
  bons: { numero: string; sous: string; station: string; destination: string; litres: string; tarif: string; transport: string }[];
  total: TotalDesBons;
  totaux: { libelle: string; petit: string; valeur: string; fort: boolean }[];
  lettres: string;
  reglement: string[] | null;
}
/** A settlement the invoice received; a cancelled one, crossed out, carries its reason and no question. */
export interface ReglementDeLaFiche {
  id: string;
  texte: string;
  /** " · annulé : {motif}" once cancelled. */
  annule: string | null;
  /** The cancel question's title while it stands. */
  question: string | null;
}
/** The block "Le paiement", unless the invoice is cancelled. */
export interface PaiementDeLaFacture {
  pastille: { libelle: string; ton: TonPastille };
  reglements: ReglementDeLaFiche[];
  /** What a new settlement's form starts with, while the invoice is not paid. */
  formulaire: {
    mode: ModeReglementTransport;
    /** What remains written, "" when nothing does. */
    montant: string;
    /** The voucher litre price written, "" when the settings hold none. */
    prix: string;
    aide: string;
  } | null;
}
export interface FicheDeLaFacture {
  id: string;
  numero: string;
  numerotee: boolean;
  titre: string;
  etat: PastilleDeFacture;
  chapeau: string;
  annulee: string | null;
  /** The cancel question's title while the invoice may be cancelled (not cancelled, nothing received). */
  annulation: string | null;
  /** The hand-over day's field, unless cancelled: the day written ("" for none), frozen once a settlement came. */
  remise: { jour: string; figee: boolean; aide: string } | null;
  paiement: PaiementDeLaFacture | null;
  bons: BonDeLaFicheDeFacture[];
  total: TotalDesBons;
  /** The link to the marketer's card. */
  marketeur: { id: string; libelle: string };
  /** The first note whose return slip a blocked invoice waits for. */
  voyageAttendu: { id: string; libelle: string } | null;
  /** What a blocked invoice waits for: the sentence, a button per note without its return slip, the first one's trip. */
  retoursDAbord: { texte: string; boutons: { voyageId: string; libelle: string }[]; ouvrir: { id: string; libelle: string } } | null;
  calcul: LigneDuCalcul[];
  feuille: FeuilleDeLaFacture;
}
/**
 * Computed in the worker over `facturesDeLaListe`, the settings' rows, the invoice's id, the day and the
 * company's name → FicheDeLaFacture, or null when no invoice has that id.
 */
export const ficheDeLaFactureTransport = 'ficheDeLaFactureTransport';

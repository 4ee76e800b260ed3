// Client invoices and the client account, typed: the invoices' numbers and amounts, how settlements reach
// them and what each then shows. Each is the C++ function of the same name.
import type { Pastille } from './bons';
import type {
  LigneBonsLivraison,
  LigneFacturesClients,
  LigneFacturesTransporteur,
  LigneLignesFactureClient,
  LigneLignesFactureTransporteur,
  LigneReglementsClients,
} from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';
import type { Phrase } from './socle';

// The unpaid sales on credit the alerts read.

export interface CreditImpaye {
  facture_id: string;
  numeroComplet: string;
  client_nom: string;
  reste: number;
  /** "9999-12-31" when the sale has none. */
  echeance_le: string;
}

// Client invoices and the client account.

export type EtatFactureClient =
  | 'payee'
  | 'cheque_a_encaisser'
  | 'payee_en_partie'
  | 'a_credit'
  | 'credit_echu'
  | 'a_payer';

/** A note as an invoice carries it. */
export interface BonDeFacture {
  id: string;
  numero: number | null;
  numeroComplet: string;
  date_bon: string;
  quantite_litres: number;
  /** Centimes per litre. */
  prix_vente: number;
  bon_commande_id: string | null;
  produit_id: string;
  station_nom: string | null;
  destination_nom: string;
}

/** An invoice as the account reads it. */
export interface FactureDuClientEntree {
  id: string;
  client_id: string;
  client_nom: string;
  numero: number | null;
  annee: number | null;
  numeroComplet: string;
  datee_du: string;
  annule_le: string | null;
  annule_motif: string | null;
  cree_le: string;
  bons: BonDeFacture[];
}

/** The client's invoice rows, their lines, the notes they name and the settings' prefix. */
export interface FacturesDuClient {
  factures: readonly LigneFacturesClients[];
  lignes: readonly Pick<LigneLignesFactureClient, 'facture_id' | 'bon_livraison_id'>[];
  bons: readonly Pick<
    LigneBonsLivraison,
    | 'id'
    | 'numero'
    | 'annee'
    | 'prefixe'
    | 'date_bon'
    | 'quantite_litres'
    | 'prix_vente'
    | 'bon_commande_id'
    | 'produit_id'
    | 'station_nom'
    | 'destination_nom'
  >[];
  prefixe: string;
}

export type ReglementDuCompte = Pick<
  LigneReglementsClients,
  | 'id'
  | 'client_id'
  | 'facture_id'
  | 'bon_commande_id'
  | 'genre'
  | 'sens'
  | 'montant'
  | 'date_reglement'
  | 'cheque_numero'
  | 'banque'
  | 'certifie'
  | 'echeance_le'
  | 'remis_le'
  | 'encaisse_le'
  | 'annule_le'
  | 'annule_motif'
  | 'cree_le'
>;

export interface CreditDeContrePlein {
  bonId: string;
  /** The note's number on three digits at least. */
  numero: string;
  litres: number;
  montant: number;
  /** The day the carrier's invoice was checked. */
  date: string;
}

export interface Imputation {
  source: 'reglement' | 'avance' | 'contre_plein';
  montant: number;
  date: string;
  /** The settlement it came from (a settlement's own, or an advance's), or a shortage credit's note. */
  depuis?: string;
}

export interface FactureDuCompte {
  facture: FactureDuClientEntree;
  montant: number;
  litres: number;
  imputations: Imputation[];
  regle: number;
  reste: number;
  etat: EtatFactureClient;
  credit: ReglementDuCompte | null;
  payeeLe: string | null;
  chequesAEncaisser: ReglementDuCompte[];
}

export interface CreditRestant {
  /** The settlement of an advance, the note of a shortage credit. */
  origine: string;
  montant: number;
  reste: number;
}

export interface CompteDuClient {
  /** Not cancelled, the most recent first. */
  factures: FactureDuCompte[];
  annulees: FactureDuClientEntree[];
  du: number;
  chequesAEncaisser: ReglementDuCompte[];
  enAttente: number;
  recu: number;
  avances: CreditRestant[];
  avance: number;
  contrePleins: CreditRestant[];
  contrePlein: number;
  contrePleinRetenu: number;
  rendus: ReglementDuCompte[];
  rendu: number;
  renduEnTrop: number;
  /** Sold on credit and not paid, the oldest first. */
  credits: FactureDuCompte[];
  enCredit: number;
}

export type BonDuClientAFacturer = Pick<LigneBonsLivraison, 'id' | 'imprime_le' | 'annule_le'>;
export type BonRetenu = Pick<
  LigneBonsLivraison,
  'id' | 'client_id' | 'numero' | 'prix_vente' | 'contre_plein_litres' | 'contre_plein_regle_sur_place' | 'annule_le'
>;

export let LIBELLE_ETAT_FACTURE_CLIENT = {} as Record<EtatFactureClient, string>;
quandCharge(() => {
  LIBELLE_ETAT_FACTURE_CLIENT = appeler('LIBELLE_ETAT_FACTURE_CLIENT');
});

/** "KVR/F/26/004", or "numéro à venir" without year or rank. */
export const formaterNumeroFacture = (
  numeros: readonly { prefixe: string; annee: number | null; numero: number | null }[],
): string[] => appeler('formaterNumeroFacture', numeros);
export const numeroFactureSuivant = (
  factures: readonly { annee: number | null; numero: number | null }[],
  annee: number,
): number => appeler('numeroFactureSuivant', factures, annee);
export const montantDeLaFacture = (bons: readonly Pick<BonDeFacture, 'quantite_litres' | 'prix_vente'>[]): number =>
  appeler('montantDeLaFacture', bons);
/** Not given back and not a sale on credit. */
export const apporteDeLArgent = (reglements: readonly Pick<ReglementDuCompte, 'genre' | 'sens'>[]): boolean[] =>
  appeler('apporteDeLArgent', reglements);
/** Note id → the id of its current invoice. */
export const facturesDesBons = (
  lignes: readonly Pick<LigneLignesFactureClient, 'facture_id' | 'bon_livraison_id'>[],
  factures: readonly Pick<LigneFacturesClients, 'id' | 'annule_le'>[],
): Record<string, string> => appeler('facturesDesBons', lignes, factures);
export const bonsDuClientAFacturer = <B extends BonDuClientAFacturer>(
  bons: readonly B[],
  factureDuBon: Record<string, string>,
): B[] => appeler('bonsDuClientAFacturer', bons, factureDuBon);
/** Client id → its shortage credits. */
export const contrePleinsRetenus = (
  bons: readonly BonRetenu[],
  lignes: readonly Pick<LigneLignesFactureTransporteur, 'facture_id' | 'bon_livraison_id'>[],
  factures: readonly Pick<LigneFacturesTransporteur, 'id' | 'controlee_le'>[],
): Record<string, CreditDeContrePlein[]> => appeler('contrePleinsRetenus', bons, lignes, factures);
export const compteDuClient = (
  factures: FacturesDuClient,
  reglements: readonly ReglementDuCompte[],
  contrePleins: readonly CreditDeContrePlein[],
  aujourdhui: string,
): CompteDuClient => appeler('compteDuClient', factures, reglements, contrePleins, aujourdhui);
/** The unpaid sales on credit of these accounts, as `alertesMarketeur` reads them. */
export const creditsImpayes = (
  comptes: readonly {
    factures: FacturesDuClient;
    reglements: readonly ReglementDuCompte[];
    contrePleins: readonly CreditDeContrePlein[];
    aujourdhui: string;
  }[],
): CreditImpaye[] =>
  appeler(
    'creditsImpayes',
    comptes.map((c) => [c.factures, c.reglements, c.contrePleins, c.aujourdhui]),
  );
/** "payée le 12/11", "chèque n° 0042 à encaisser", "crédit échu depuis 3 jours"… */
export const etatDeLaFactureEnMots = (factures: readonly FactureDuCompte[], aujourdhui: string): string[] =>
  appeler('etatDeLaFactureEnMots', factures, aujourdhui);
export const pastilleDeLaFacture = (etats: readonly EtatFactureClient[]): Pastille[] =>
  appeler('pastilleDeLaFacture', etats);

// The invoice line of a note's sheet.

/** The cheque deposited with the note's order. */
export type ChequeDeLaCommande = Pick<LigneReglementsClients, 'cheque_numero' | 'banque' | 'encaisse_le'>;
/** The note's invoice with its state in words on `aujourdhui`, else the cheque deposited with its order. */
export const noteDeLaFacture = (
  facture: FactureDuCompte | null,
  cheque: ChequeDeLaCommande | null,
  aujourdhui: string,
  annule = false,
): Phrase => appeler('noteDeLaFacture', facture, cheque, aujourdhui, annule);

/**
 * Computed in the worker (`calculDuTravailleur`), the same from the rows of the note's client: the note's row,
 * the client's invoices' rows, their lines and notes (with full numbers), the settings' rows, the client's
 * settlements, what its withheld counter-fills read, and the day → { phrase, facture } (both null without note).
 */
export const noteDeLaFactureDuBon = 'noteDeLaFactureDuBon';

/** What "Nouvelle facture" writes: the client, its name as it is now, its notes in order and the invoice's day. */
export interface SaisieFacture {
  clientId: string;
  clientNom: string;
  bonIds: string[];
  dateeDu: string;
}
/**
 * The invoice without number (the server gives it) under `ids[0]`, then one line per note in order under the
 * next ids: one id per note more.
 */
export const creerFacture = (saisie: SaisieFacture, contexte: ContexteEcriture, ids: string[]): Ecriture[] =>
  appeler('creerFacture', saisie, contexte, ids);
/** The invoice cancelled now with its reason; its notes can be invoiced again. */
export const annulerFacture = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('annulerFacture', id, motif, contexte);

// "Nouvelle facture" and the invoice's card.

/** A note to invoice as its tick box reads. */
export interface BonOffertALaFacture {
  id: string;
  /** "{numéro complet} · {date} · {station} · bon de commande n° {numéro}". */
  libelle: string;
  /** "{litres} L × {prix du litre} = {montant} GNF". */
  detail: string;
  montant: number;
}
export interface ClientAFacturer {
  id: string;
  nom: string;
  /** The oldest first. */
  bons: BonOffertALaFacture[];
}
/**
 * Computed in the worker (`calculDuTravailleur`) from the clients (`id`, `nom`), the notes with their full
 * numbers, the invoices (`id`, `annule_le`), their lines and the orders (`id`, `numero`) → the clients with
 * notes to invoice, in French order of names (ClientAFacturer[]).
 */
export const clientsAFacturer = 'clientsAFacturer';
/** "Total : 1 320 000 GNF · 3 bons de livraison", of the ticked notes' amounts. */
export const totalDeLaNouvelleFacture = (montants: readonly number[]): string => appeler('totalDeLaNouvelleFacture', montants);
/** "Facture enregistrée : 3 bons de livraison, 1 320 000 GNF pour Kaloum Pétrole." */
export const confirmationDeLaFacture = (nombreDeBons: number, montant: number, client: string): string =>
  appeler('confirmationDeLaFacture', nombreDeBons, montant, client);

/** A note of the invoice as the card and the printed sheet list it. */
export interface BonDeLaFactureClient {
  id: string;
  numero: string;
  date: string;
  /** "bon de livraison du {date}". */
  du: string;
  station: string;
  destination: string;
  produit: string;
  litres: string;
  prix: string;
  montant: string;
}
export interface ChiffreDeLaFacture {
  libelle: string;
  valeur: string;
  detail: string;
  /** Shown in the alert colour. */
  alerte: boolean;
}
/** The printed A4 sheet of a numbered invoice. */
export interface FeuilleDeLaFacture {
  nom: string;
  sousTitre: string | null;
  /** The office, telephone, RCCM and NIF joined by " · ", each when set. */
  mentions: string;
  titre: string;
  datee: string;
  client: string;
  nombre: string;
  litres: string;
  montant: string;
  total: string;
  enLettres: string;
  banque: { titre: string; banque: string | null; compte: string | null } | null;
}
interface FicheCommune {
  id: string;
  clientId: string;
  clientNom: string;
  numerotee: boolean;
  fil: string;
  titre: string;
  pastille: Pastille;
  /** " · datée du {date}". */
  datee: string;
}
export interface FicheDeFactureAnnulee extends FicheCommune {
  annulee: true;
  annulation: string;
}
export interface FicheDeFactureEnVigueur extends FicheCommune {
  annulee: false;
  annulation: null;
  /** Before numbering, the sentence under the head. */
  aVenir: string | null;
  /** No settlement made for it pays it. */
  annulable: boolean;
  /** Something is left to pay. */
  aRegler: boolean;
  chiffres: ChiffreDeLaFacture[];
  nombreDeBons: number;
  bons: BonDeLaFactureClient[];
  total: { litres: string; montant: string };
  reglements: { texte: string; annule: boolean }[];
  aucunReglement: string;
  /** "Annuler la facture de {montant} GNF ?" */
  question: string;
  feuille: FeuilleDeLaFacture | null;
}
export type FicheDeLaFactureClient = FicheDeFactureAnnulee | FicheDeFactureEnVigueur;
/**
 * Computed in the worker from the invoice's id and the rows of its client (as `noteDeLaFactureDuBon` reads
 * them) with the products (`id`, `nom`) and the day → the card, or null when no invoice has this id.
 */
export const ficheDeLaFactureClient = 'ficheDeLaFactureClient';

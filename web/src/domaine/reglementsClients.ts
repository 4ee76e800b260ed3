// Client settlements, typed: their kinds, the list's filters and the invoices a settlement can pay, the
// credit ceiling's warning, and the lots of the five gestures of the payments screen. Each is the C++
// function of the same name; how settlements reach invoices is the client account's (compteDuClient).
import type { Pastille, TonPastille } from './bons';
import type { LigneBonsCommande, LigneBonsLivraison } from './catalogue';
import type { SituationClient } from './clients';
import type { ContexteEcriture, Ecriture } from './ecriture';
import type {
  CompteDuClient,
  CreditDeContrePlein,
  EtatFactureClient,
  FactureDuCompte,
  FacturesDuClient,
  ReglementDuCompte,
} from './facturesClients';
import { appeler, quandCharge } from './module';
import type { Periode } from './socle';

export type GenreReglement = 'cheque' | 'virement' | 'especes' | 'credit';
export type GenreRendu = Exclude<GenreReglement, 'credit'>;
export type SensReglement = 'recu' | 'rendu';
export type FiltreDesFactures = 'toutes' | 'a_payer' | 'a_encaisser' | 'payees';

/** An invoice of the client account with its client. */
export type FactureDeLaListe = FactureDuCompte & { client_id: string };
export interface ResumeDesFacturesClients {
  encaisse: { montant: number; phrase: string };
  enAttente: { montant: number; phrase: string };
  du: { montant: number; phrase: string };
  factures: number;
  facture: number;
  regle: number;
}
/** One client as the payments screen sees it. */
export interface ClientDesReglements<R = ReglementDuCompte, C = LigneBonsCommande> {
  id: string;
  nom: string;
  plafond: number | null;
  situation: SituationClient;
  reglements: R[];
  annules: R[];
  commandes: C[];
}
/** What the settlement form gives. */
export interface SaisieReglement {
  genre: GenreReglement;
  client_id: string;
  facture_id: string | null;
  bon_commande_id: string | null;
  montant: number;
  date_reglement: string;
  cheque_numero: string;
  banque: string;
  certifie: boolean;
  echeance_le: string | null;
  dejaEncaisse: boolean;
}
/** What is given back to the client. */
export interface SaisieRendu {
  client_id: string;
  genre: GenreRendu;
  montant: number;
  date_reglement: string;
  cheque_numero: string;
  banque: string;
}

export let GENRES_REGLEMENT: GenreReglement[] = [];
export let GENRES_RENDUS: GenreRendu[] = [];
export let LIBELLE_GENRE_REGLEMENT = {} as Record<GenreReglement, string>;
/** What waits first: `credit_echu` 0 … `payee` 5. */
export let RANG_DE_L_ETAT = {} as Record<EtatFactureClient, number>;
quandCharge(() => {
  GENRES_REGLEMENT = appeler('GENRES_REGLEMENT');
  GENRES_RENDUS = appeler('GENRES_RENDUS');
  LIBELLE_GENRE_REGLEMENT = appeler('LIBELLE_GENRE_REGLEMENT');
  RANG_DE_L_ETAT = appeler('RANG_DE_L_ETAT');
});

/** One per invoice: whether the filter keeps it. */
export const factureCorrespondAuFiltre = (
  factures: readonly FactureDuCompte[],
  filtre: FiltreDesFactures,
): boolean[] => appeler('factureCorrespondAuFiltre', factures, filtre);
/** The three tiles and the foot of the list for the invoices shown. */
export const resumeDesFacturesClients = (
  factures: readonly FactureDeLaListe[],
  reglements: Record<string, Pick<ReglementDuCompte, 'genre' | 'cheque_numero' | 'encaisse_le'>>,
  nomsDesClients: Record<string, string>,
): ResumeDesFacturesClients => appeler('resumeDesFacturesClients', factures, reglements, nomsDesClients);
/** The latest date first, then the invoice not yet numbered, then the higher number. */
export const ordreDesFacturesClients = <F extends FactureDeLaListe>(factures: readonly F[]): F[] =>
  appeler<number[]>('ordreDesFacturesClients', factures).map((i) => factures[i] as F);
/** A client's orders in progress, among its orders; `bons`: its notes; `factures`: its account's. */
export const commandesEnCours = <C extends Pick<LigneBonsCommande, 'id' | 'quantite_litres' | 'annule_le' | 'clos_le'>>(
  commandes: readonly C[],
  bons: readonly Pick<LigneBonsLivraison, 'id' | 'bon_commande_id' | 'quantite_litres' | 'annule_le'>[],
  factures: readonly FactureDuCompte[],
): C[] => appeler<number[]>('commandesEnCours', commandes, bons, factures).map((i) => commandes[i] as C);
/** The account's invoices with something left, the oldest first; the account's own arguments. */
export const facturesAPayer = (
  factures: FacturesDuClient,
  reglements: readonly ReglementDuCompte[],
  contrePleins: readonly CreditDeContrePlein[],
  aujourdhui: string,
): CompteDuClient['factures'] => appeler('facturesAPayer', factures, reglements, contrePleins, aujourdhui);
/** The warning when the credit granted plus the new sale exceeds a ceiling above 0; it never blocks. */
export const plafondDepasse = (plafond: number | null, dejaAccorde: number, vente: number): string | null =>
  appeler('plafondDepasse', plafond, dejaAccorde, vente);

// The lots: the new id is drawn by the caller.

export const enregistrerReglement = (saisie: SaisieReglement, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('enregistrerReglement', saisie, contexte, id);
export const rendreAuClient = (saisie: SaisieRendu, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('rendreAuClient', saisie, contexte, id);
/**
 * The dialog "Rendre au client": the typed amount and date checked in order (a whole number over 0, not above
 * `aRendre`, a readable date), or the first field at fault with why.
 */
export const lireLeRendu = (
  montant: string,
  aRendre: number,
  date: string,
  anneeDuJour: number | null,
): { montant: number; jour: string } | { champ: 'montant' | 'date'; message: string } =>
  appeler('lireLeRendu', montant, aRendre, date, anneeDuJour);
export const noterEncaissement = (id: string, jour: string): Ecriture[] => appeler('noterEncaissement', id, jour);
export const remettreAEncaisser = (id: string): Ecriture[] => appeler('remettreAEncaisser', id);
export const annulerReglement = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('annulerReglement', id, motif, contexte);

// The payments screen, computed in the worker.

/**
 * Over the clients, the notes of `lignesDesBonsVus`, the client invoices and their lines, the settings row, the
 * settlements, the orders, what the withheld counter-fills read (as `creditsDuJour`) and the day → every invoice
 * with its row ready to show and every client with what the entry panel offers of it (`ReglementsVus`, which only
 * `ecranDesReglements` reads).
 */
export const reglementsVus = 'reglementsVus';
/** What the worker keeps of the invoices and clients between two choices of the payments screen. */
export type ReglementsVus = { readonly __reglementsVus: unique symbol };

/** What the payments screen keeps in its address. */
export interface ChoixDesReglements {
  periode: Periode;
  filtre: FiltreDesFactures;
  client: string | null;
  groupe: 'client' | null;
}

/** A line of an invoice's "Règlements" column. */
export interface LigneDeReglement {
  cle: string;
  titre: string;
  sous: string | null;
  montant: string | null;
  pastille: { ton: TonPastille; libelle: string } | null;
  /** Cancelled: struck through, with its `motif` line. */
  barre: boolean;
  motif: string | null;
  /** A cheque to cash. */
  encaisser: { id: string; numero: string } | null;
  /** A cashed cheque's id, which can be put back to cash. */
  remettre: string | null;
  /** What cancelling it asks: the question's title, for a sale on credit or another settlement. */
  annuler: { id: string; credit: boolean; titre: string } | null;
  /** The line "Aucun règlement". */
  aucun: boolean;
}

export interface FactureDesReglements {
  id: string;
  client_id: string;
  client_nom: string;
  numero: string;
  le: string;
  bons: { libelle: string; liens: { id: string; numero: string }[] };
  montant: string;
  regle: string;
  reste: string;
  resteAlerte: boolean;
  pastille: Pastille;
  reglements: LigneDeReglement[];
}

/** A client as the entry panel offers it. */
export interface ClientDuPanneau {
  id: string;
  nom: string;
  plafond: number | null;
  /** Its sales on credit granted and unpaid. */
  enCredit: number;
  /** "Dû : … GNF ; chèques à encaisser : … GNF", or null when it owes nothing. */
  du: string | null;
  /** Its invoices with something left, the oldest first. */
  aPayer: { id: string; libelle: string; reste: number }[];
  /** Its orders in progress. */
  commandes: { id: string; libelle: string }[];
}

export interface EcranDesReglements {
  tuiles: { libelle: string; valeur: string; detail: string; alerte: boolean }[];
  nombre: number;
  /** The page shown (from 1) among the pages of fifty invoices. */
  page: number;
  pages: number;
  groupes: {
    cle: string;
    client: { id: string; nom: string; detail: string; du: string; alerte: boolean; enAttente: string | null } | null;
    lignes: FactureDesReglements[];
  }[];
  pied: { factures: string; montant: string; regle: string; reste: string };
  vide: { phrase: string; toutePeriode: boolean; toutes: boolean } | null;
  choixClient: { valeur: string; libelle: string }[];
  panneau: ClientDuPanneau[];
}

/** Computed in the worker over `reglementsVus`, ChoixDesReglements and the page asked → what the payments screen shows. */
export const ecranDesReglements = 'ecranDesReglements';

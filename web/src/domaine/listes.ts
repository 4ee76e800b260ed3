// The note and order lists, typed: computed in the database worker beside the notes and orders
// (`calculDuTravailleur`), each list answers what its screen shows (the note list its page of rows), with
// its counters, figures and sentences; what waits above the note list; what the note table writes under
// its texts. The names are the C++ functions of the bridge.
import type { Pastille, TonPastille } from './bons';
import type { Periode } from './socle';
import type { LigneDeBonAuTelephone } from './telephone';
import type { BonVu } from './vuesMarketeur';

export type OngletListeBons = 'tous' | 'en_preparation' | 'en_route' | 'retour_attendu' | 'retour_recu' | 'annules';
export type OngletListeCommandes = 'toutes' | 'a_traiter' | 'en_partie_servie' | 'servie' | 'annulee';
export type Tri = 'recent' | 'ancien';

export interface ChoixDeListe<O extends string> {
  periode: Periode;
  recherche: string;
  onglet: O;
  client: string | null;
  transporteur: string | null;
  produit: string | null;
  destination: string | null;
  tri: Tri;
}

export interface ChiffreDeListe {
  libelle: string;
  valeur: string;
  detail: string;
}
export interface ChoixDuFiltre {
  valeur: string;
  libelle: string;
  /** More words to find it by (a client's stations). */
  motsCles?: string;
}
export interface ChoixDesFiltres {
  client: ChoixDuFiltre[];
  transporteur: ChoixDuFiltre[];
  produit: ChoixDuFiltre[];
  destination: ChoixDuFiltre[];
}
export interface PiedDeListe {
  gauche: string;
  droite: string;
}

export interface ListeDesBons {
  /** Positions in the notes given, every page. */
  rangs: number[];
  compteurs: Record<OngletListeBons, number>;
  chiffres: ChiffreDeListe[];
  choix: ChoixDesFiltres;
  pied: PiedDeListe;
  /** Why the table is empty; `toutePeriode`: offer to search the whole period. */
  vide: { phrase: string; toutePeriode: boolean } | null;
}

/** What the note list reads of a note. */
const COLONNES_DE_LA_LISTE = [
  'id',
  'numeroComplet',
  'numero',
  'annee',
  'date_bon',
  'client_id',
  'client_nom',
  'station_nom',
  'transporteur_id',
  'transporteur_nom',
  'produit_id',
  'destination_id',
  'destination_nom',
  'quantite_litres',
  'contre_plein_litres',
  'imprime_le',
  'edite_signe_le',
  'charge_le',
  'livre_signe_le',
  'retour_recu_le',
  'annule_le',
  'repris_le',
] as const;

/** A note as the list reads it: the columns of its statement, with its full number. */
export type BonDeLaListeDesBons = Pick<
  BonVu,
  | (typeof COLONNES_DE_LA_LISTE)[number]
  | 'prefixe'
  | 'sommier_id'
  | 'tarif_destination'
  | 'bon_commande_id'
  | 'prix_vente'
  | 'douane_le'
  | 'declaration_sgp_le'
  | 'liquidation_le'
  | 'sortie_ecor_le'
  | 'chauffeur_nom'
  | 'chauffeur_telephone'
>;

/** One page of the note list, as the worker computes it (`pageDeLaListeDesBons`). */
export interface PageDeLaListeDesBons extends Omit<ListeDesBons, 'rangs'> {
  /** The rows kept by the choices, every page. */
  total: number;
  /** From 1, within the pages. */
  page: number;
  pages: number;
  bons: BonDeLaListeDesBons[];
  /** What the table writes under each of those notes' texts. */
  lignes: LigneDeLaListeDesBons[];
}

/**
 * Computed in the worker (`calculDuTravailleur`) over the notes of `lignesDesBonsVus`, their search texts
 * (`textesDeRechercheDesBons`, or an empty list: each note's is then made in the call), the products (`id`,
 * `nom`), the choices and the day: the list of those choices (ListeDesBons), kept while its pages are read.
 */
export const listeDesBons = 'listeDesBons';
/**
 * Computed in the worker over the notes of `lignesDesBonsVus`: what a search compares of each note (its full
 * number, client and station, as searched), kept from one keystroke to the next.
 */
export const textesDeRechercheDesBons = 'textesDeRechercheDesBons';
/**
 * Computed in the worker (`calculDuTravailleur`) over the list of `listeDesBons`, the notes it was made of,
 * the products, the sommiers with their balances (`id`, `code`, `solde`), the settings' rows (the return's
 * lateness threshold), the day and the page asked: a page asked anew reads the list kept for its choices.
 */
export const pageDeLaListeDesBons = 'pageDeLaListeDesBons';

export interface PuceATraiter {
  texte: string;
  vers: { ecran: 'commande' | 'commandes' | 'bon' | 'bons' | 'situationSgp' | 'facturesTransport'; id?: string };
}

/**
 * Computed in the worker: the carrier invoices (`id`, `controlee_le`) and their payments
 * (`facture_transporteur_id`, `annule_le`) → how many are neither checked nor paid (a payment not cancelled
 * counts as paid).
 */
export const facturesNiControleesNiPayees = 'facturesNiControleesNiPayees';

/**
 * Computed in the worker, over all time: the orders (`etatsDesCommandes`), the notes of `lignesDesBonsVus`, the
 * alerts' natures and the carrier invoices to check → the chips of what waits (PuceATraiter[]): orders to serve,
 * returns awaited, sommier gaps, carrier invoices to check.
 */
export const aTraiterDesBons = 'aTraiterDesBons';

export interface LigneDeLaListeDesBons {
  date: string;
  tarif: string;
  quantite: string;
  produit: string;
  contrePlein: string | null;
  sommier: string;
  epuise: boolean;
  /** The days since delivery while the return is awaited. */
  suite: string | null;
  /** In preparation: it opens at its first step, else on its card. */
  aCompleter: boolean;
  /** Its steps done. */
  fait: number;
  /** Its state's pill, "Retour en retard" past the settings' threshold. */
  pastille: Pastille;
}

export interface LigneDeLaListeDesCommandes {
  /** Its order, and that order's position in the orders in list order. */
  id: string;
  rang: number;
  numero: string;
  jour: string;
  client: string;
  sousClient: string;
  quantite: string;
  produit: string;
  transporteur: string;
  bons: { id: string; numero: string; sommier: string | null }[];
  aucun: { texte: string; sous: string | null } | null;
  reste: string;
  resteNul: boolean;
  etat: { cle: OngletListeCommandes; libelle: string; ton: TonPastille; sous: string | null };
}

export interface ListeDesCommandes {
  chiffres: ChiffreDeListe[];
  /** The orders to handle, the oldest first. */
  aTraiter: { id: string; rang: number; icone: 'bon-commande' | 'sommiers'; titre: string; detail: string; unSeulBonSuffit: boolean }[];
  compteurs: Record<OngletListeCommandes, number>;
  groupes: { cle: string; libelle: string; lignes: LigneDeLaListeDesCommandes[] }[];
  choix: ChoixDesFiltres;
  pied: PiedDeListe;
  vide: { phrase: string; toutePeriode: boolean; effacer: boolean } | null;
}

/**
 * Computed in the worker (`calculDuTravailleur`), once per change of the notes: the notes of `lignesDesBonsVus`
 * grouped by order, each group naming its notes by their ranks in those notes.
 */
export const bonsDesCommandes = 'bonsDesCommandes';
/**
 * Computed in the worker (`calculDuTravailleur`), once per change of its rows: the orders' rows and the notes of
 * `bonsDesCommandes` → each order with its state and remainder, as the order list reads them.
 */
export const commandesDeLaListe = 'commandesDeLaListe';
/**
 * Computed in the worker (`calculDuTravailleur`), from the rows: the orders of `commandesDeLaListe`, their
 * notes grouped by `bonsDesCommandes`, the notes of `lignesDesBonsVus` those groups name, the clients (`id`, `nom`, `genre`), the stations (`id`, `client_id`, `nom`; deactivated included), the carriers
 * (`id`, `nom`), the default depot's grid (`id`, `nom`), the products (`id`, `nom`), the sommiers with their
 * balances, the latest statement's lines, the settings' rows, the choices and the day → ListeDesCommandes.
 */
export const listeDesCommandesDesRangees = 'listeDesCommandesDesRangees';

/** The orders to serve as the phone lists them. */
export interface CommandesATraiterAuTelephone {
  nombre: number;
  /** "N° 119 · Kaloum", under it "20 000 L de gasoil, plusieurs bons de livraison". */
  lignes: { id: string; titre: string; sous: string }[];
}
/**
 * Computed in the worker over the orders to serve (`commandesAServirEnLignes`), the clients (`id`, `nom`), the
 * sommiers with their balances, the latest SGP position's lines, the settings rows and the products.
 */
export const commandesATraiterAuTelephone = 'commandesATraiterAuTelephone';

/** The finished notes as the phone lists them, by month, a page of lines at a time. */
export interface BonsTerminesAuTelephone {
  /** The months of the page's lines, each heading counted over the whole month. */
  mois: { titre: string; nombre: number; lignes: LigneDeBonAuTelephone[] }[];
  /** From 1, within the pages. */
  page: number;
  pages: number;
  /** The lines of every page. */
  total: number;
}
/** Computed in the worker over the notes of `lignesDesBonsVus`, the day and the page asked. */
export const bonsTerminesAuTelephone = 'bonsTerminesAuTelephone';

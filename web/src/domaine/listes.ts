// The note and order lists, typed: each list's one call over the rows of the shared reads and the
// user's choices, what waits above the note list, and what the note table writes under its texts. Each
// is the C++ function of the same name. The order list's rows cross the bridge as the columns the list
// reads, and the page keeps its own rows (the answers give positions in them); the note list is computed
// in the worker, beside the notes, and answers its page of rows.
import type { TonPastille } from './bons';
import type { LigneBonsCommande, LigneBonsLivraison, LigneClients, LigneStationsClient } from './catalogue';
import { appeler } from './module';
import type { Periode } from './socle';
import type { BonVu, CommandeVue } from './vuesMarketeur';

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

const colonnes = <L extends object>(lignes: readonly L[], noms: readonly string[]) =>
  lignes.map((l) => Object.fromEntries(noms.map((n) => [n, (l as Record<string, unknown>)[n] ?? null])));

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
 * Computed in the worker (`calculDuTravailleur`) over the notes of `lignesDesBonsVus`, the products (`id`,
 * `nom`), the sommiers with their balances (`id`, `code`, `solde`), the choices, the day and the page asked.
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
}

export interface LigneDeLaListeDesCommandes {
  /** A position in the orders given. */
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
  aTraiter: { rang: number; icone: 'bon-commande' | 'sommiers'; titre: string; detail: string; unSeulBonSuffit: boolean }[];
  compteurs: Record<OngletListeCommandes, number>;
  groupes: { cle: string; libelle: string; lignes: LigneDeLaListeDesCommandes[] }[];
  choix: ChoixDesFiltres;
  pied: PiedDeListe;
  vide: { phrase: string; toutePeriode: boolean; effacer: boolean } | null;
}

export interface DonneesDesCommandes {
  commandes: readonly CommandeVue[];
  clients: readonly Pick<LigneClients, 'id' | 'nom' | 'genre'>[];
  /** Deactivated ones included. */
  stations: readonly Pick<LigneStationsClient, 'id' | 'client_id' | 'nom'>[];
  transporteurs: readonly { id: string; nom: string }[];
  /** The default depot's grid. */
  destinations: readonly { id: string; nom: string }[];
  produits: readonly { id: string; nom: string | null }[];
  sommiers: readonly { id: string; code: string; produit_id: string; ouvert_le: string; ferme_le: string | null; solde: number }[];
  /** The sommiers in gap with the depot operator. */
  enEcart: readonly string[];
}

const COLONNES_DE_LA_COMMANDE = [
  'id',
  'numero',
  'recu_le_client',
  'client_id',
  'station_id',
  'produit_id',
  'destination_id',
  'transporteur_id',
  'quantite_litres',
  'annule_le',
  'clos_le',
  'etat',
  'reste',
] as const satisfies readonly (keyof CommandeVue<LigneBonsCommande>)[];
const COLONNES_DU_BON_DE_LA_COMMANDE = ['id', 'numeroComplet', 'numero', 'annee', 'date_bon', 'sommier_id', 'annule_le', 'transporteur_id', 'transporteur_nom'];

export const listeDesCommandes = (
  donnees: DonneesDesCommandes,
  choix: ChoixDeListe<OngletListeCommandes>,
  aujourdhui: string,
): ListeDesCommandes =>
  appeler(
    'listeDesCommandes',
    {
      ...donnees,
      commandes: donnees.commandes.map((c) => ({
        ...colonnes([c], COLONNES_DE_LA_COMMANDE)[0],
        bons: colonnes(c.bons, COLONNES_DU_BON_DE_LA_COMMANDE),
      })),
      sommiers: donnees.sommiers.map((s) => ({
        id: s.id,
        code: s.code,
        produit_id: s.produit_id,
        ouvert_le: s.ouvert_le,
        ferme_le: s.ferme_le,
        solde: s.solde,
      })),
    },
    choix,
    aujourdhui,
  );

// What the marketer's shared reads add to the rows they read, and the counters of the marketer's menu:
// each is the C++ function of the same name. Large lists cross the bridge as the few columns the
// computation reads; the page keeps its rows and receives the added values and the rows' order.
import type { AlerteMarketeur } from './alertes';
import type { BonAvancement } from './bons';
import type {
  LigneBonsCommande,
  LigneBonsLivraison,
  LigneFacturesRecues,
  LigneLignesSituationSgp,
  LignePaiementsFactures,
  LigneReglagesMarketeur,
} from './catalogue';
import type { EtatCommande } from './commandes';
import { appeler, quandCharge } from './module';
import type { DossierEnAttente } from './receptions';

/** The regime whose price structure gives the network price. */
export let REGIME_RESEAU = '';
quandCharge(() => {
  REGIME_RESEAU = appeler('REGIME_RESEAU');
});

/** A note with its full number ("KVR/26/037", or "numéro à venir"). */
export type BonVu<B = LigneBonsLivraison> = B & { numeroComplet: string };
/** An order with its notes, its state, its remainder and the litres of its notes not cancelled. */
export type CommandeVue<C = LigneBonsCommande, B = BonVu> = C & {
  bons: B[];
  etat: EtatCommande;
  reste: number;
  enBons: number;
};
/** A received invoice with its payments. */
export type FactureRecueVue = LigneFacturesRecues & { paiements: LignePaiementsFactures[] };
export type DossierEnAttenteVu = DossierEnAttente & { id: string };
/** A menu counter: the count and its hover title. */
export interface CompteurDuMenu {
  valeur: number;
  titre: string;
}

type PrefixeDuBon = Pick<LigneBonsLivraison, 'prefixe' | 'annee' | 'numero'>;
type PrefixeDesReglages = Pick<LigneReglagesMarketeur, 'prefixe_bons'> | null;

/**
 * Computed in the worker (`calculDuTravailleur`): the sommiers' rows, the receptions (`id`, `bateau`,
 * `arrivee_le`), the notes that draw on a sommier (BonQuiPuise) and the corrections → SommierVu[].
 */
export const sommiersVus = 'sommiersVus';

/**
 * Computed in the worker (`calculDuTravailleur`): the notes' rows and the settings' rows (none or one) →
 * each row with its `numeroComplet`, in the order of `bonsVus`.
 */
export const lignesDesBonsVus = 'lignesDesBonsVus';

/**
 * Computed in the worker: the orders' rows and their notes' rows (with their full numbers) → each order's row
 * with `etat`, `reste`, `enBons` and `bons` (its notes' rows), in the orders' list order (CommandeVue[]).
 */
export const commandesVuesEnLignes = 'commandesVuesEnLignes';
/**
 * Computed in the worker: the orders' rows and the notes' (`bon_commande_id`, `quantite_litres`, `annule_le`) →
 * the orders a new note can serve (to handle or partly served), each its row with `etat`, `reste` and `enBons`.
 */
export const commandesAServirEnLignes = 'commandesAServirEnLignes';

/** The notes with their full number, by year then number descending, unnumbered ones last. */
export function bonsVus<B extends PrefixeDuBon>(bons: readonly B[], reglages: PrefixeDesReglages): BonVu<B>[] {
  const { numerosComplets, ordre } = appeler<{ numerosComplets: string[]; ordre: number[] }>(
    'bonsVus',
    bons.map((b) => ({ prefixe: b.prefixe, annee: b.annee, numero: b.numero })),
    reglages && { prefixe_bons: reglages.prefixe_bons },
  );
  return ordre.map((rang) => ({ ...bons[rang]!, numeroComplet: numerosComplets[rang]! }));
}

/** The supply files no sommier names yet, with the amount of their pro-forma or of their request's. */
/**
 * Computed in the worker (`calculDuTravailleur`): the supply files' rows (`id`, `produit_id`, `demande_id`,
 * `validee_tonnes`, `cree_le`), the sommiers' `dossier_id` and the proformas' rows (`dossier_id`, `demande_id`,
 * `montant`, `cree_le`) → DossierEnAttenteVu[].
 */
export const dossiersEnAttente = 'dossiersEnAttente';

/** Sommier id → its gap beyond the settings' threshold (0 without settings), unexplained lines only. */
export const ecartsSgp = (
  lignes: readonly Pick<LigneLignesSituationSgp, 'sommier_id' | 'solde_local_litres' | 'solde_sgp_litres' | 'expliquee_le'>[],
  reglages: Pick<LigneReglagesMarketeur, 'seuil_ecart_sgp_litres'> | null,
): Record<string, number> => appeler('ecartsSgp', lignes, reglages);

// The menu's counters.

export const commandesAServir = (etats: readonly EtatCommande[]): CompteurDuMenu => appeler('commandesAServir', etats);
/**
 * Computed in the worker (`calculDuTravailleur`): the notes' progress columns (BonAvancement), the day and the
 * late-return threshold in days → CompteurDuMenu.
 */
export const bonsAFaireAvancer = 'bonsAFaireAvancer';
export const dossiersASuivre = (nombre: number): CompteurDuMenu => appeler('dossiersASuivre', nombre);
/**
 * Computed in the worker: the carrier invoices (`id`, `controlee_le`, `desaccord_le`), their lines (`facture_id`,
 * `bon_livraison_id`) and the notes (`id`, `retour_recu_le`, `annule_le`) → CompteurDuMenu.
 */
export const facturesAControler = 'facturesAControler';
/** Computed in the worker: the orders' and the notes' rows → each order's `id`, `numero` and `etat`, in list order. */
export const etatsDesCommandes = 'etatsDesCommandes';
/** Computed in the worker: the orders as `etatsDesCommandes` gives them → CompteurDuMenu of the orders to serve. */
export const compteurDesCommandesAServir = 'compteurDesCommandesAServir';
/** `rappelJours`: the settings' reminder days, 0 while they are not read. */
export const facturesEnRetard = (
  factures: readonly Pick<FactureRecueVue, 'datee_du' | 'delai_jours' | 'montant' | 'paiements'>[],
  aujourdhui: string,
  rappelJours: number,
): CompteurDuMenu => appeler('facturesEnRetard', factures, aujourdhui, rappelJours);
/** The alerts of the day of a gap with the depot operator or a low sommier. */
export const sommiersEnAlerte = (alertes: readonly Pick<AlerteMarketeur, 'nature'>[]): CompteurDuMenu =>
  appeler('sommiersEnAlerte', alertes);

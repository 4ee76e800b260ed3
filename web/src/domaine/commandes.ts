// The purchase orders, typed: their numbers, states and remainders, how an order is served across sommiers
// with the sentences of its card, and the order form. Each is the C++ function of the same name.
import type { ColonnesDuBon, NumeroDeBon } from './bons';
import type { LigneBonsCommande, LigneBonsLivraison, LigneSommiers } from './catalogue';
import { appeler, quandCharge } from './module';
import type { ProduitNomme } from './referentiels';
import type { Phrase, Resultat } from './socle';
import type { SommierAvecSolde } from './sommiers';

export type BonEnLitres = ColonnesDuBon<'quantite_litres' | 'annule_le'>;
export type CommandeAServir = Pick<LigneBonsCommande, 'quantite_litres' | 'annule_le'> &
  Partial<Pick<LigneBonsCommande, 'clos_le'>>;
export type EtatCommande = 'a_traiter' | 'en_partie_servie' | 'servie' | 'annulee';

export interface PlanDeService<S extends SommierAvecSolde = SommierAvecSolde> {
  reste: number;
  /** The product's candidate sommiers. */
  sommiers: S[];
  unSeulBonSuffit: boolean;
  plusGrandSolde: number;
  totalDisponible: number;
  exemple: S | null;
  suffitEnEcart: S | null;
}

export let LIBELLE_ETAT_COMMANDE = {} as Record<EtatCommande, string>;
quandCharge(() => {
  LIBELLE_ETAT_COMMANDE = appeler('LIBELLE_ETAT_COMMANDE');
});

// Purchase orders.

export const litresEnBons = (bons: readonly BonEnLitres[]): number => appeler('litresEnBons', bons);
export const resteALivrer = (
  commandes: readonly { commande: CommandeAServir; bons: readonly BonEnLitres[] }[],
): number[] => appeler('resteALivrer', commandes);
export const etatCommande = (
  commandes: readonly { commande: CommandeAServir; bons: readonly BonEnLitres[] }[],
): EtatCommande[] => appeler('etatCommande', commandes);
/** "n° 119" ("N° 119" with `enTete`), or "numéro à venir" ("Numéro à venir"). */
export const numeroDeCommande = (numeros: readonly (number | null)[], enTete = false): string[] =>
  appeler('numeroDeCommande', numeros, enTete);
/** A sort comparison: by number; orders without number last. */
export const parNumeroDeCommande = (a: { numero: number | null }, b: { numero: number | null }): number =>
  appeler('parNumeroDeCommande', { numero: a.numero }, { numero: b.numero });
export const numeroCommandeSuivant = (numerosPris: readonly (number | null)[]): number =>
  appeler('numeroCommandeSuivant', numerosPris);

// The plan of an order's service over the sommiers.

export const sommiersDuProduit = <S extends SommierAvecSolde>(sommiers: readonly S[], produitId: string): S[] =>
  appeler('sommiersDuProduit', sommiers, produitId);
export const couvre = (sommiers: readonly SommierAvecSolde[], litres: number): boolean[] =>
  appeler('couvre', sommiers, litres);
export const litresPossibles = (sommiers: readonly SommierAvecSolde[], reste: number): number[] =>
  appeler('litresPossibles', sommiers, reste);
/** `enEcart` tells a sommier in gap with the depot operator: never proposed, still choosable. */
export const planDeService = <S extends SommierAvecSolde>(
  reste: number,
  sommiers: readonly S[],
  produitId: string,
  enEcart?: (sommier: S) => boolean,
): PlanDeService<S> =>
  appeler('planDeService', reste, sommiers, produitId, enEcart ? sommiers.filter(enEcart).map((s) => s.id) : null);

// Serving an order across sommiers: the order card's layout, choice and sentences.

/** A note as the order's card reads it; `numeroComplet` is its full number or "numéro à venir". */
export type BonDeLaFiche = ColonnesDuBon<
  'id' | 'annee' | 'numero' | 'bon_commande_id' | 'sommier_id' | 'quantite_litres' | 'date_bon' | 'imprime_le' | 'annule_le'
> & { numeroComplet: string };
export type GabaritCommande = 'demande' | 'premier_bon' | 'bon_suivant' | 'servie_en_plusieurs_bons';
export type CommandeDuGabarit = CommandeAServir & Pick<LigneBonsCommande, 'produit_id'>;

/** What serving the rest will need after the note being prepared. */
export type Ensuite<S extends SommierAvecSolde = SommierAvecSolde> =
  | { genre: 'un_bon'; rang: number; litres: number; exemple: S; garderait: number }
  | { genre: 'plusieurs_bons'; rang: number; litres: number; exemples: S[] }
  | { genre: 'pas_assez'; rang: number; litres: number; disponible: number; manque: number };

export interface ProjetDeBon<S extends SommierAvecSolde = SommierAvecSolde> {
  /** 1 for the order's first note. */
  rang: number;
  sommier: S;
  litres: number;
  /** What the sommier keeps after the note. */
  gardera: number;
  toutLeSolde: boolean;
  toutLeReste: boolean;
  resteApres: number;
  ensuite: Ensuite<S> | null;
}

/** A sentence whose first part is set strong. */
export interface PhraseForte {
  fort: Phrase;
  suite: Phrase;
}
export interface TitreEtDetail {
  titre: Phrase;
  detail: Phrase;
}
export interface BonAnnonce<B extends BonDeLaFiche = BonDeLaFiche> {
  bon: B;
  /** The number of notes issued. */
  rang: number;
}
export interface SommierApresLaCommande<S extends SommierAvecSolde = SommierAvecSolde> {
  sommier: S;
  /** Its balance just before the order's first note on it, corrections left out. */
  avant: number;
  /** The full numbers of the order's notes on it. */
  bons: string[];
  pris: number;
  /** Its balance today. */
  reste: number;
}

/** "premier" to "dixième", then "11e". */
export const ordinal = (rang: number): string => appeler('ordinal', rang);
/** "un" to "dix", then the figures. */
export const enLettres = (nombre: number): string => appeler('enLettres', nombre);
/** The first letter upper-cased in French: "Novembre". */
export const majuscule = (texte: string): string => appeler('majuscule', texte);
/** The notes not cancelled, in note order. */
export const bonsEmis = <B extends NumeroDeBon & ColonnesDuBon<'annule_le'>>(bons: readonly B[]): B[] =>
  appeler('bonsEmis', bons);
export const gabaritDeLaCommande = (
  commande: CommandeDuGabarit,
  bons: readonly BonDeLaFiche[],
  sommiers: readonly SommierAvecSolde[],
): GabaritCommande => appeler('gabaritDeLaCommande', commande, bons, sommiers);
/**
 * Computed in the worker (`calculDuTravailleur`): the sommiers with their balances, the product's id, the order's id and
 * the notes drawn from the sommiers its notes drew from → the product's open sommiers with a balance, and those this
 * order's notes exhausted.
 */
export const sommiersAuChoix = 'sommiersAuChoix';
/** The litres typed (or given) for a note on this sommier, against the order's remainder. */
export const litresDuBon = (
  saisie: string | number | null,
  sommier: Pick<SommierAvecSolde, 'code' | 'solde'>,
  reste: number,
): Resultat<number> => appeler('litresDuBon', saisie, sommier, reste);
export const projeterLeBon = <S extends SommierAvecSolde>(
  reste: number,
  rang: number,
  sommier: S,
  litres: number,
  sommiers: readonly S[],
  produitId: string,
): ProjetDeBon<S> => appeler('projeterLeBon', reste, rang, sommier, litres, sommiers, produitId);
export const phraseDuBon = (projet: ProjetDeBon): Phrase => appeler('phraseDuBon', projet);
export const phraseResteApres = (projet: ProjetDeBon): Phrase => appeler('phraseResteApres', projet);
export const phraseEnsuite = (ensuite: Ensuite, produit: ProduitNomme): TitreEtDetail =>
  appeler('phraseEnsuite', ensuite, { produitId: produit.produitId, nom: produit.nom ?? null });
/** Null when nothing remains or one note suffices. */
export const phrasePlusieursBons = (
  reste: number,
  sommiers: readonly SommierAvecSolde[],
  produit: ProduitNomme,
  rang: number,
): PhraseForte | null =>
  appeler('phrasePlusieursBons', reste, sommiers, { produitId: produit.produitId, nom: produit.nom ?? null }, rang);
/** The last note issued when it was printed today (UTC day), with its rank; else null. */
export const bonAnnonce = <B extends BonDeLaFiche>(bons: readonly B[], aujourdhui: string): BonAnnonce<B> | null =>
  appeler('bonAnnonce', bons, aujourdhui);
export const phraseBonImprime = (
  annonce: BonAnnonce,
  bons: readonly BonDeLaFiche[],
  sommiers: readonly SommierAvecSolde[],
  reste: number,
  produitId: string,
): PhraseForte => appeler('phraseBonImprime', annonce, bons, sommiers, reste, produitId);
/**
 * Computed in the worker (`calculDuTravailleur`): the sommiers of `sommiersAuChoix`, the notes drawn from them, the
 * order (`id`, `recu_le_client`) and the day → per sommier of the choice list, the remark beside it, or null.
 */
export const remarqueSurLeSommier = 'remarqueSurLeSommier';
/**
 * Computed in the worker (`calculDuTravailleur`): the order's notes that have a sommier, in the list's order, each as
 * `{ bon, sommier }`, the notes drawn from those sommiers, and `enCours` (while the order is being served) → per note,
 * the remark beside its sommier (Phrase[]).
 */
export const remarqueSurLeSommierDuBon = 'remarqueSurLeSommierDuBon';
/**
 * Computed in the worker (`calculDuTravailleur`): the order's id, the sommiers with their quantity and balance, and the
 * notes drawn from them → what each of the order's notes took from its sommier (SommierApresLaCommande[]).
 */
export const sommiersApresLaCommande = 'sommiersApresLaCommande';
/** The sommier that alone covers the remainder, never one in gap; else null. */
export const sommierQuiSuffit = <S extends SommierAvecSolde>(
  reste: number,
  sommiers: readonly S[],
  produitId: string,
  enEcart?: (sommier: S) => boolean,
): S | null =>
  appeler('sommierQuiSuffit', reste, sommiers, produitId, enEcart ? sommiers.filter(enEcart).map((s) => s.id) : null);

// The quantity a new note proposes.

/** The litres a new note of the order starts with: ordered less its notes not cancelled, never below 0. */
export const quantiteProposee = (
  commande: Pick<LigneBonsCommande, 'quantite_litres'>,
  bons: readonly Pick<LigneBonsLivraison, 'quantite_litres' | 'annule_le'>[],
): number => appeler('quantiteProposee', commande, bons);

// The order form.

/** What the order form holds, as typed. */
export interface SaisieDuFormulaireCommande {
  recu_le_client: string;
  client_id: string;
  quantite_litres: string;
  /** The client chosen has no active station. */
  sansStationActive: boolean;
  station_id: string;
  destination_id: string;
  telephone: string;
}
/** One message per field at fault (the station's under `destination_id`) and the bar's "Il manque : …". */
export const problemesDeLaCommande = (
  saisie: SaisieDuFormulaireCommande,
): { problemes: Partial<Record<'recu_le_client' | 'client_id' | 'quantite_litres' | 'destination_id' | 'telephone', string>>; barre: string } =>
  appeler('problemesDeLaCommande', saisie);
/** How the litres still to serve (never below 0) will be served from the product's sommiers, those in gap never proposed. */
export const noteDuService = <S extends SommierAvecSolde>(
  quantite: number,
  enBons: number,
  sommiers: readonly S[],
  produitId: string,
  enEcart: (sommier: S) => boolean,
  du: string,
): { phrase: Phrase; ton: 'ok' | 'al' } =>
  appeler('noteDuService', quantite, enBons, sommiers, produitId, sommiers.filter(enEcart).map((s) => s.id), du);
/** The client's last order that is numbered and not cancelled, or null. */
export const derniereCommandeDuClient = <C extends Pick<LigneBonsCommande, 'client_id' | 'numero' | 'annule_le'>>(
  commandes: readonly C[],
  clientId: string,
): C | null => appeler('derniereCommandeDuClient', commandes, clientId);
/** "Comme le n° 118 : 30 000 L d'essence, Trans Sow". */
export const phraseCommeLaDerniere = (
  commande: Pick<LigneBonsCommande, 'numero' | 'quantite_litres'>,
  du: string,
  transporteur: string | null,
): string => appeler('phraseCommeLaDerniere', { numero: commande.numero, quantite_litres: commande.quantite_litres }, du, transporteur);
/** The lead sentence of a new order, or of a change with that many notes issued. */
export const chapoDeLaCommande = (nouvelle: boolean, bonsIssus: number): string =>
  appeler('chapoDeLaCommande', nouvelle, bonsIssus);
/** "Bon de commande enregistré : 30 000 L d'essence pour Station Kaloum." */
export const confirmationDeLaCommande = (modifiee: boolean, litres: number, du: string, client: string): string =>
  appeler('confirmationDeLaCommande', modifiee, litres, du, client);

// Charges and the monthly result, typed: the typed charges' checks, the commissions and received
// invoices read as charges, the month each counts in, the monthly offers, a month's sentence and order,
// the result by month and by operation, what the equalisation screen shows, and the lots of the three
// gestures. Each is the C++ function of the same name.
import type { ColonneDuCumul, CumulDeLaPerequation, OperationArgent } from './argent';
import type { LigneBonsLivraison, LigneCharges, LigneFacturesRecues } from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';
import type { ChiffreDeListe } from './listes';
import type { Periode, Refus } from './socle';

export type GenreCharge = 'commission' | 'facture' | 'salaire' | 'frais';
export type GenreChargeSaisi = 'salaire' | 'frais';
export type RattachementCharge = 'livraison' | 'mois' | 'sommier';
export type FiltreDeCharge = 'toutes' | GenreCharge;

export type ChargeDuRegistre = Pick<
  LigneCharges,
  | 'id'
  | 'libelle'
  | 'montant'
  | 'bon_livraison_id'
  | 'mois'
  | 'sommier_id'
  | 'date_charge'
  | 'annule_le'
  | 'annule_motif'
  | 'chaque_mois'
> & { genre: GenreCharge; rattachement: RattachementCharge };
export type CommissionDuBon = ChargeDuRegistre & { apporteur_id: string; par_litre: number; litres: number };
export type FactureEnCharge = ChargeDuRegistre & { facture_id: string; emetteur: string; numero: string };
export type ChargeVue = ChargeDuRegistre & {
  /** The month it counts in. */
  moisDeLaCharge: string;
  commission: CommissionDuBon | null;
  facture: FactureEnCharge | null;
  /** Typed: only those can be cancelled. */
  saisie: boolean;
};
export interface ChargeAProposer {
  derniere: ChargeDuRegistre;
  mois: string;
}
/** What the charge form gives. */
export interface SaisieCharge {
  genre: GenreChargeSaisi;
  libelle: string;
  montant: number;
  rattachement: RattachementCharge;
  bon_livraison_id: string | null;
  mois: string | null;
  sommier_id: string | null;
  date_charge: string;
  chaque_mois: boolean;
}
export interface MoisDeResultat {
  mois: string;
  /** "Novembre 2026". */
  nom: string;
  numeros: number[];
  litres: number;
  resultatDesBons: number;
  charges: number;
  resultat: number;
}
export interface BonDuResultat {
  jour: string;
  numero: number | null;
  operation: Pick<OperationArgent, 'litres' | 'resultat'>;
}
export interface ResultatDUneOperation<B extends { id: string }> {
  bon: B;
  operation: OperationArgent;
  chargesDeLaLivraison: number;
  resultatNet: number;
}
/** The screen puts the amount and the month between them. */
export interface PhraseDuPrevu {
  debut: string;
  fin: string;
}
type BonDesCharges = Pick<
  LigneBonsLivraison,
  'id' | 'date_bon' | 'apporteur_id' | 'apporteur_par_litre' | 'quantite_litres' | 'livre_signe_le' | 'annule_le'
>;
type FactureRecueEnCharge = Pick<LigneFacturesRecues, 'id' | 'emetteur' | 'numero' | 'objet' | 'datee_du' | 'montant'>;

export let GENRES_CHARGE: GenreChargeSaisi[] = [];
export let LIBELLE_GENRE_CHARGE = {} as Record<GenreCharge, string>;
export let RATTACHEMENTS_CHARGE: RattachementCharge[] = [];
export let LIBELLE_RATTACHEMENT = {} as Record<RattachementCharge, string>;
quandCharge(() => {
  GENRES_CHARGE = appeler('GENRES_CHARGE');
  LIBELLE_GENRE_CHARGE = appeler('LIBELLE_GENRE_CHARGE');
  RATTACHEMENTS_CHARGE = appeler('RATTACHEMENTS_CHARGE');
  LIBELLE_RATTACHEMENT = appeler('LIBELLE_RATTACHEMENT');
});

/** A salary attaches to a month only; costs to any of the three. */
export const rattachementsPossibles = (genre: string): RattachementCharge[] => appeler('rattachementsPossibles', genre);
/** Every problem of a charge as typed, in field order. */
export const problemesDeLaCharge = (charge: Partial<Record<keyof SaisieCharge, unknown>>): Refus[] =>
  appeler('problemesDeLaCharge', charge);
/** The day a typed charge takes from its attachment; `jour`: the note's day or the typed day. */
export const jourSelonLeRattachement = (
  rattachement: RattachementCharge,
  mois: string | null,
  jour: string | null,
  aujourdhui: string,
): string | null => appeler('jourSelonLeRattachement', rattachement, mois, jour, aujourdhui);
/** `noms`: the bringers' names by id. */
export const commissionsDesBons = (bons: readonly BonDesCharges[], noms: Record<string, string>): CommissionDuBon[] =>
  appeler('commissionsDesBons', bons, noms);
/** Every received invoice but SONAP's. */
export const facturesEnCharges = (factures: readonly FactureRecueEnCharge[]): FactureEnCharge[] =>
  appeler('facturesEnCharges', factures);
/** One per charge; `joursDesBons`: each note's day by id. */
export const moisDeLaCharge = (
  charges: readonly Pick<ChargeDuRegistre, 'rattachement' | 'mois' | 'bon_livraison_id' | 'date_charge'>[],
  joursDesBons: Record<string, string>,
): string[] => appeler('moisDeLaCharge', charges, joursDesBons);
/** The commissions of the notes, the received invoices that are charges, then the typed charges. */
export const chargesDuResultat = (
  bons: readonly BonDesCharges[],
  apporteurs: readonly { id: string; nom: string }[],
  factures: readonly FactureRecueEnCharge[],
  charges: readonly ChargeDuRegistre[],
): ChargeVue[] => appeler('chargesDuResultat', bons, apporteurs, factures, charges);
export const chargesAProposer = (charges: readonly ChargeDuRegistre[], aujourdhui: string): ChargeAProposer[] =>
  appeler('chargesAProposer', charges, aujourdhui);
/** "Aucune charge pour le moment", "2 commissions, une facture reçue, les salaires, loyer". */
export const phraseDesCharges = (charges: readonly ChargeVue[]): string => appeler('phraseDesCharges', charges);
export const ordreDesCharges = <C extends ChargeVue>(charges: readonly C[]): C[] => appeler('ordreDesCharges', charges);
/** "06/11". */
export const jourDeLaCharge = (jour: string): string => appeler('jourDeLaCharge', jour);
/** Every month of a note, a charge not cancelled or asked, the latest first. */
export const resultatParMois = (
  bons: readonly BonDuResultat[],
  charges: readonly Pick<ChargeVue, 'montant' | 'moisDeLaCharge' | 'annule_le'>[],
  mois: readonly string[],
): MoisDeResultat[] => appeler('resultatParMois', bons, charges, mois);
export const resultatsDesOperations = <B extends { id: string }>(
  bons: readonly { bon: B; operation: OperationArgent }[],
  charges: readonly Pick<ChargeVue, 'montant' | 'rattachement' | 'bon_livraison_id' | 'annule_le'>[],
): ResultatDUneOperation<B>[] => appeler('resultatsDesOperations', bons, charges);
/** Null for no note to come. */
export const phraseDuPrevu = (prevus: readonly { commandeNumero: number | null }[]): PhraseDuPrevu | null =>
  appeler('phraseDuPrevu', prevus);

// The two screens, computed in the worker (`calculDuTravailleur`) beside the rows.

/** A monthly charge to confirm: its last charge's id, kind, label and amount, and its sentence. */
export interface ChargeAConfirmer {
  id: string;
  genre: GenreChargeSaisi;
  libelle: string;
  montant: number;
  texte: string;
}
export interface LigneDesCharges {
  id: string;
  genre: GenreCharge;
  /** The kind's label and its icon. */
  type: string;
  icone: 'apporteur' | 'facture' | 'personne' | 'frais';
  libelle: string;
  /** Under the label: the commission's rate, the invoice's number, "chaque mois"; or "". */
  detail: string;
  /** "Annulé le 06/11 : motif" for a cancelled charge. */
  annulation: string | null;
  rattachement: { titre: string; bonId: string | null; numero: string; sous: string };
  montant: string;
  /** A typed charge not cancelled. */
  annulable: boolean;
}
export interface MoisDesCharges {
  mois: string;
  /** "Novembre 2026 · 3 charges". */
  titre: string;
  /** Of the charges not cancelled. */
  total: string;
  lignes: LigneDesCharges[];
}
export interface ChoixDuFormulaire {
  valeur: string;
  libelle: string;
}
export interface ChoixDesCharges {
  filtre: FiltreDeCharge;
  recherche: string;
  periode: Periode;
}
/** What the charges screen shows whatever the user chooses. */
export interface EcranDesCharges {
  /** "Charges de novembre", the amount in GNF and `phraseDesCharges` of them: the current month's, then the previous one's. */
  chiffres: ChiffreDeListe[];
  titreAConfirmer: string;
  aConfirmer: ChargeAConfirmer[];
  pied: string;
  moisDuFormulaire: ChoixDuFormulaire[];
  sommiersDuFormulaire: ChoixDuFormulaire[];
  moisCourant: string;
}
/** Over the charges of `chargesDuResultat`, the sommiers of `sommiersVus`, the products (`id`, `nom`) and the day. */
export const ecranDesCharges = 'ecranDesCharges';
/** A page of lines grouped by month: each month's heading counts the whole month. */
export interface PageParMois<M> {
  /** The lines kept by the choices, every page. */
  nombre: number;
  /** From 1, within the pages. */
  page: number;
  pages: number;
  mois: M[];
}
export interface ListeDesCharges extends PageParMois<MoisDesCharges> {
  vide: { phrase: string; toutePeriode: boolean } | null;
}
/**
 * Over the charges of `chargesDuResultat`, the notes of `lignesDesBonsVus`, the sommiers of `sommiersVus`,
 * the products, the choices and the page asked.
 */
export const listeDesCharges = 'listeDesCharges';
/** A note a charge can attach to, with its day. */
export interface BonARattacher extends ChoixDuFormulaire {
  jour: string;
}
/** Over the notes of `lignesDesBonsVus`: the numbered ones not cancelled. */
export const bonsARattacher = 'bonsARattacher';

export interface ChoixDuResultat {
  periode: Periode;
  recherche: string;
  tri: 'recent' | 'ancien';
}
export interface MoisDuResultat {
  mois: string;
  nom: string;
  /** "au 14/12, 22 h" for the current month, else "". */
  sous: string;
  bons: string;
  numeros: string;
  litres: string;
  resultatDesBons: string;
  charges: string;
  resultat: string;
}
export interface LigneDOperation {
  id: string;
  numero: string;
  jour: string;
  client: string;
  destination: string;
  litres: string;
  produit: string;
  vente: string;
  achat: string;
  perequation: string;
  perequationNegative: boolean;
  resultat: string;
  /** "·" for a note to come. */
  charges: string;
  net: string;
  /** A note to come: its number to be given, its order in `jour`. */
  prevu: boolean;
}
/** What the result screen shows whatever the user chooses. */
export interface EcranDuResultat {
  /** The current month's result, the previous month's, the current month's charges. */
  chiffres: ChiffreDeListe[];
  mois: MoisDuResultat[];
  /** What the notes to come will add to the current month, and the link to make them (one: its order's new note). */
  prevu: { phrase: string; lien: string; commandeId: string | null } | null;
  /** The formula with today's prices. */
  pied: string;
}
export interface OperationsDuResultat extends PageParMois<{ mois: string; titre: string; resultat: string; lignes: LigneDOperation[] }> {
  vide: string | null;
}
/**
 * Over the notes of `lignesDesBonsVus` and the effective price structures: the notes that count in the
 * money with their operation, the latest first.
 */
export const bonsChiffres = 'bonsChiffres';
/** The same for the equalisation: the notes of `bonsChiffres` and the numbered notes taken over, not cancelled, printed or not. */
export const bonsDeLaPerequation = 'bonsDeLaPerequation';
/**
 * Over the notes and structures `bonsDeLaPerequation` reads, every settlement with the State and the day: the
 * current month's column and the year, with none of that list's rows made.
 */
export const soldeDeLaPerequation = 'soldeDeLaPerequation';
export interface SoldeDeLaPerequation {
  mois: ColonneDuCumul;
  annee: CumulDeLaPerequation['annee'];
}
/**
 * Over the orders, every note with its number, the stations, the clients, the effective price structures
 * and destinations, the settings row and the day: the next note the office will create, none or one.
 */
export const prevusDeLaPerequation = 'prevusDeLaPerequation';
/** A note still to come from an order to serve. */
export interface PrevuVu {
  commandeId: string;
  /** Null until the server numbers the order. */
  commandeNumero: number | null;
  numeroComplet: string;
  clientNom: string;
  destinationNom: string;
  produitId: string;
  litres: number;
  operation: OperationArgent;
}
/** Over `bonsChiffres`, the charges of `chargesDuResultat`, the effective price structures, the day, the hour and `prevusDeLaPerequation`. */
export const moisDuResultat = 'moisDuResultat';
/**
 * Over `bonsChiffres`, the charges of `chargesDuResultat`, the products, the choices, the page asked,
 * `prevusDeLaPerequation` and the day.
 */
export const operationsDuResultat = 'operationsDuResultat';

// The equalisation screen.

/** The header's equalisation per litre of petrol's network structure in force that day (0 without one) and its sentence. */
export interface EnTeteDeLaPerequation {
  perequation: number;
  /** "550". */
  parLitre: string;
  phrase: string;
}
/** Over the effective price structures. */
export const enTeteDeLaPerequation = (structures: readonly object[], aujourdhui: string): EnTeteDeLaPerequation =>
  appeler('enTeteDeLaPerequation', structures, aujourdhui);
/** `valeur`: "station:{id}" or "destination:{id}". */
export interface ChoixDUneSimulation {
  valeur: string;
  libelle: string;
  destinationId: string;
  clientId: string | null;
  stationId: string | null;
}
export interface ChoixDeLaSimulation {
  choix: ChoixDUneSimulation[];
  destinations: { id: string; nom: string; tarif: number; sous: string }[];
  /** Chosen until the user chooses. */
  depart: string | null;
  /** The latest note's litres, as typed. */
  volume: string;
}
/** Over the notes of `lignesDesBonsVus`, the stations, the clients, the effective destinations and the depots. */
export const choixDeLaSimulation = 'choixDeLaSimulation';
export interface MontantDetaille {
  detail: string;
  montant: string;
}
export interface SimulationVue {
  sous: string | null;
  erreur: string | null;
  resultat: {
    etatPaiera: MontantDetaille;
    transport: MontantDetaille;
    bonneZone: boolean;
    resultat: string;
    phrase: string;
    comparaison: { destination: string; detail: string; resultat: string } | null;
    apres: string;
  } | null;
  /** The new order's parameters when a client's station is chosen. */
  commande: { client: string; station: string; quantite: string | null } | null;
}
export const simulationDeLaPerequation = (
  choix: ChoixDeLaSimulation,
  choisi: string,
  volume: string,
  perequation: number,
  resteDeLAnnee: number,
): SimulationVue => appeler('simulationDeLaPerequation', choix, choisi, volume, perequation, resteDeLAnnee);
export interface LivreDeLaPerequation {
  /** `sensDuReste` of the year's remainder. */
  titre: string;
  ton: 'ok' | 'al' | null;
  /** The year's remainder. */
  reste: number;
  colonnes: { mois: string; nom: string; due: string; transport: string; solde: string; soldeNegatif: boolean; regle: string; reste: string }[];
  annee: { titre: string; solde: string; soldeNegatif: boolean; regle: string; reste: string };
  note: string;
}
/** Over `bonsDeLaPerequation`, every settlement with the State, the period and the day. */
export const livreDeLaPerequation = 'livreDeLaPerequation';
export type ZoneDesLivraisons = 'toutes' | 'bonne' | 'hors';
export interface ChoixDesLivraisons {
  periode: Periode;
  zone: ZoneDesLivraisons;
  recherche: string;
  tri: 'recent' | 'ancien';
}
export interface LigneDeLivraison extends Pick<LigneDOperation, 'id' | 'numero' | 'jour' | 'client' | 'destination' | 'litres' | 'produit'> {
  due: string;
  transport: string;
  resultat: string;
  bonneZone: boolean;
}
export interface MoisDesLivraisons {
  mois: string;
  titre: string;
  lignes: LigneDeLivraison[];
  /** On the page of the month's last line. */
  total: { titre: string; litres: string; due: string; transport: string; resultat: string; negatif: boolean } | null;
}
export interface LivraisonsDeLaPerequation extends PageParMois<MoisDesLivraisons> {
  /** The note to come's sentence around its number. */
  prevu: { avant: string; numero: string; commandeId: string; apres: string } | null;
}
/** Over `bonsDeLaPerequation`, the products, the choices, the page asked and `prevusDeLaPerequation`. */
export const livraisonsDeLaPerequation = 'livraisonsDeLaPerequation';
export interface ReglementDeLEtatVu {
  id: string;
  texte: string;
  montant: string;
  /** "annulé : {motif}", or null. */
  annule: string | null;
}
export const reglementsDeLEtat = (paiements: readonly object[]): ReglementDeLEtatVu[] => appeler('reglementsDeLEtat', paiements);

// The lots: the new id is drawn by the caller.

export const enregistrerCharge = (saisie: SaisieCharge, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('enregistrerCharge', saisie, contexte, id);
export const annulerCharge = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('annulerCharge', id, motif, contexte);
export const neplusProposer = (id: string): Ecriture[] => appeler('neplusProposer', id);

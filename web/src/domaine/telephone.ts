// The marketer's phone wording (how the phone screens choose and phrase figures in few words) and what its
// home and money screens compute in the worker over the office screens' shared reads.
import type { LigneBonsLivraison } from './catalogue';
import { appeler } from './module';

/** A phone pill: its words, tone and the name of its icon in the design's icons. */
export interface PastilleAuTelephone {
  libelle: string;
  ton: 'ok' | 'al' | 'er' | 'at' | 'pe';
  icone: 'camion-route' | 'horloge' | 'coche' | 'croix' | 'imprimante' | 'alerte' | 'sommiers' | 'facture-controlee';
}

type BonDuTelephone = Partial<LigneBonsLivraison>;

/** By the note's state; a note in circuit shows its last passed step's name. */
export const pastilleDuBonAuTelephone = (bon: BonDuTelephone): PastilleAuTelephone => appeler('pastilleDuBonAuTelephone', bon);
/** "3 jours" since a note awaiting its return was delivered and signed ("0 jour" the same day); else "560 L". */
export const mesureDuBon = (bon: BonDuTelephone, aujourdhui: string): string => appeler('mesureDuBon', bon, aujourdhui);

export interface GroupeDeBonsTermines<B> {
  mois: string;
  numeros: string;
  nombre: number;
  litres: number;
  bons: B[];
}
/** The finished notes (returned or taken over) by month of their day, the latest month first, each by number. */
export const bonsTerminesParMois = <B extends BonDuTelephone>(bons: B[]): GroupeDeBonsTermines<B>[] =>
  appeler('bonsTerminesParMois', bons);

/** What is left of an order: "12 000 L" and "d'essence", ", plusieurs bons de livraison" after it when asked. */
export const phraseDeLaCommande = (
  reste: number,
  produitId: string,
  nomDuProduit: string | null,
  plusieurs: boolean,
): { litres: string; suite: string } => appeler('phraseDeLaCommande', reste, produitId, nomDuProduit, plusieurs);

export interface RetardDesFactures {
  montant: number;
  nombre: number;
  laPlusAncienne: { numero: string; jours: number } | null;
}
/** The received invoices (each with its `paiements`) with something left past their due day, on that day. */
export const retardDesFactures = (factures: unknown[], aujourdhui: string): RetardDesFactures =>
  appeler('retardDesFactures', factures, aujourdhui);
/** "FA-1 en retard de 4 jours, et 2 autres"; null when none is late. */
export const phraseDuRetard = (retard: RetardDesFactures): string | null => appeler('phraseDuRetard', retard);

/** "Transports de la Basse Côte" → "Basse Côte"; the whole name when nothing would remain. */
export const nomCourtDuTransporteur = (nom: string): string => appeler('nomCourtDuTransporteur', nom);
/** "bons de livraison 036, 038 et 040 sans retour"; "bon de retour manquant" for none. */
export const phraseDeLaFactureBloquee = (numeros: number[]): string => appeler('phraseDeLaFactureBloquee', numeros);

export interface EcartsDeLaSituation {
  du: string;
  nombre: number;
  sommiers: { code: string; ecart: number }[];
}
/** Nothing without a position; else its day and month and each sommier's signed gap. */
export const ecartsDeLaSituation = (situation: unknown, ecarts: { code: string; ecart: number }[]): EcartsDeLaSituation | null =>
  appeler('ecartsDeLaSituation', situation, ecarts);

export interface SoldesDus {
  total: number;
  clients: { id: string | null; nom: string; solde: number }[];
}
/** The clients owing more than 0, largest first, and their total. */
export const soldesDusParLesClients = (clients: { id?: string | null; nom: string; solde: number }[]): SoldesDus =>
  appeler('soldesDusParLesClients', clients);

/** The station's or client's short name, or the destination when the short name begins with it. */
export const lieuDuBon = (nom: string, destination: string): string => appeler('lieuDuBon', nom, destination);
/** By a sommier's state key: "Fermé", "Écart", "Bas", "Épuisé", else "Ouvert". */
export const pastilleDuSommierAuTelephone = (etat: string): PastilleAuTelephone => appeler('pastilleDuSommierAuTelephone', etat);

/** A note as a phone line; `chauffeur` only while it is in progress and names a driver. */
export interface LigneDeBonAuTelephone {
  id: string;
  numero: string;
  sous: string;
  pastille: PastilleAuTelephone;
  chauffeur: { nom: string; telephone: string | null } | null;
}
export const ligneDeBonAuTelephone = (bon: BonDuTelephone & { numeroComplet: string }, aujourdhui: string): LigneDeBonAuTelephone =>
  appeler('ligneDeBonAuTelephone', bon, aujourdhui);

/** Computed in the worker: the notes as the lists read them and the day → the notes in progress as phone lines. */
export const bonsEnCoursAuTelephone = 'bonsEnCoursAuTelephone';
export interface BonsEnCoursAuTelephone {
  nombre: number;
  lignes: LigneDeBonAuTelephone[];
}

/** Computed in the worker: the sommier view → each product's open litres (written) and whether it is low. */
export const produitsAuTelephone = 'produitsAuTelephone';
export type ProduitsAuTelephone = Record<string, { litres: string; bas: boolean }>;

/** Computed in the worker: the equalisation balance and the day → the month's tile. */
export const perequationDuMoisAuTelephone = 'perequationDuMoisAuTelephone';
export interface PerequationDuMoisAuTelephone {
  titre: string;
  valeur: string;
  sous: string;
  sousDepuisJanvier: string;
}

/**
 * Computed in the worker: the received invoices' rows, their payments' rows, the settings' rows and the day →
 * what is due by the reminder's limit and what is late.
 */
export const facturesProchesAuTelephone = 'facturesProchesAuTelephone';
export interface FacturesProchesAuTelephone {
  limite: string;
  titre: string;
  valeur: string;
  enRetard: string | null;
  phraseDuRetard: string | null;
  retard: RetardDesFactures;
}

/** Computed in the worker: the carrier invoices as the zone reads them → those not paid, latest received first. */
export const facturesDesTransporteursAuTelephone = 'facturesDesTransporteursAuTelephone';
export interface FacturesDesTransporteursAuTelephone {
  nombre: number;
  lignes: { id: string; titre: string; sous: string; pastille: PastilleAuTelephone }[];
}

/** Computed in the worker: the clients as the client list reads them → what they owe. */
export const soldesDusAuTelephone = 'soldesDusAuTelephone';
export interface SoldesDusAuTelephone {
  total: string;
  nombre: number;
  sous: string | null;
  premiers: { id: string | null; nom: string; montant: string }[];
  voirTous: string | null;
}

// The marketer's pending and refused entries in business words: the C++ function of the same name.
import type { Ligne } from './catalogue';
import type { Ecriture } from './ecriture';
import { appeler } from './module';
import type { AdresseDecrite, SaisieDecriteTransport } from './transport';

/** One of the marketer's addresses (`M`); a ship's arrival screen also names the ship. */
export interface AdresseDuMarketeur extends AdresseDecrite {
  bateau?: string;
}
export interface SaisieDecriteMarketeur extends Omit<SaisieDecriteTransport, 'vers' | 'corriger'> {
  vers?: AdresseDuMarketeur;
  corriger?: AdresseDuMarketeur;
}
/** The names (a sommier's code, a destination's effective name) of the rows an entry points to. */
export interface NomsDuMarketeur {
  client?: string | null;
  station?: string | null;
  destination?: string | null;
  produit?: string | null;
  transporteur?: string | null;
  sommier?: string | null;
  apporteur?: string | null;
}
/** What the device read for an entry; a row it does not hold is null. */
export interface LuesParLeMarketeur {
  /** The entry's record as stored. */
  ligne?: Ligne | null;
  /** The first settings row. */
  reglages?: Ligne | null;
  noms?: NomsDuMarketeur;
  /** The order a note or a settlement names. */
  commande?: Ligne | null;
  /** The client invoice of a settlement or an invoice line; the carrier's or received invoice of a payment. */
  facture?: Ligne | null;
  /** The supply file of a pro-forma or a guarantee. */
  dossier?: Ligne | null;
  /** For a client: the stored station written in the entry, else its first station. */
  station?: Ligne | null;
  /** For a ship's arrival: its sommiers on the device. */
  sommiers?: readonly Ligne[];
  /** For an invoice: its stored lines. */
  lignes?: readonly Ligne[];
}

/** Null for a table the marketer does not describe, or a truck or driver of the company's own fleet. */
export const saisieDecriteMarketeur = (
  ecritures: readonly Ecriture[],
  lues: LuesParLeMarketeur,
): SaisieDecriteMarketeur | null => appeler('saisieDecriteMarketeur', ecritures, lues);

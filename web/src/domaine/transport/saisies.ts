// The haulier's pending and refused entries in business words.
import type { Ligne } from '../catalogue';
import type { Ecriture } from '../ecriture';
import { appeler } from '../module';
import type { Phrase } from '../socle';

/** One of the haulier's addresses (`T`), with the record's id for an address that takes one. */
export interface AdresseDecrite {
  adresse: string;
  id?: string;
}
export interface SaisieDecriteTransport {
  icone: string;
  titre: Phrase;
  nature: string;
  detail: Phrase;
  sousDetail?: Phrase;
  montant?: number;
  vers?: AdresseDecrite;
  corriger?: AdresseDecrite;
  feminin?: boolean;
}
/** The names (a truck's registration) of the rows an entry points to, each null when the device lacks it. */
export interface NomsDeLaSaisie {
  station?: string | null;
  camion?: string | null;
  chauffeur?: string | null;
  marketeur?: string | null;
  produit?: string | null;
  destination?: string | null;
  stationCarburant?: string | null;
}
/** What the device read for an entry; a row it does not hold is null. */
export interface LuesDeLaSaisie {
  /** The entry's record as stored (for a lot of stages: the trip). */
  ligne?: Ligne | null;
  /** The stored first stage of a lot of stages. */
  etape?: Ligne | null;
  noms?: NomsDeLaSaisie;
  /** The invoice a received payment pays. */
  facture?: Ligne | null;
  /** An invoice's marketer, its stored lines not removed and the trips its lines name. */
  marketeur?: Ligne | null;
  lignes?: readonly Ligne[];
  voyages?: readonly Ligne[];
  reglages?: Ligne | null;
  /** The network's price today, centimes per litre. */
  prixDuReseau?: number | null;
}

/** The trip of an entry: its first write's row, or for a lot of stages, its first stage's trip. */
export const voyageDeLaSaisie = (ecritures: readonly Ecriture[], etapeStockee: Ligne | null): string | null =>
  appeler('voyageDeLaSaisie', ecritures, etapeStockee);
/** Null for a table the haulier does not describe. */
export const saisieDecriteTransport = (
  ecritures: readonly Ecriture[],
  lues: LuesDeLaSaisie,
): SaisieDecriteTransport | null => appeler('saisieDecriteTransport', ecritures, lues);

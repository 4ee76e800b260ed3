// Delivery-note printing, typed: the mentions of a note, the print template, the lines and the ESC/P
// bytes that the host sends unchanged to the impact printer. Each is the C++ function of the same name.
import type { LigneReglagesMarketeur } from '../genere/lignes';
import { appeler, quandCharge } from './module';

export type CleMention =
  | 'numero'
  | 'date'
  | 'client'
  | 'station'
  | 'destination'
  | 'depot'
  | 'transporteur'
  | 'immatriculation'
  | 'chauffeur'
  | 'telephone'
  | 'produit'
  | 'quantite'
  | 'regime'
  | 'regime_code';

/** Every key's text; a missing value is the empty text. */
export type Mentions = Record<CleMention, string>;

/** What printing reads of a note. */
export interface BonAImprimer {
  numeroComplet: string;
  date_bon: string;
  client_nom: string;
  station_nom: string | null;
  destination_nom: string;
  depot_nom: string;
  transporteur_nom: string;
  immatriculation: string | null;
  chauffeur_nom: string | null;
  chauffeur_telephone: string | null;
  produit_nom: string;
  quantite_litres: number;
  regime_nom: string;
  regime_code: string | null;
}

export type Caracteres = 'pc850' | 'ascii';

export interface ElementGabarit {
  modele: string;
  x: number;
  y: number;
  libelle?: string;
}

export interface Gabarit {
  nom: string;
  hauteurPagePouces: number;
  pas: number;
  avanceParPouce: number;
  caracteres: Caracteres;
  doubleFrappe: boolean;
  elements: ElementGabarit[];
  imprimerLesLibelles?: boolean;
}

/** Tenths of a millimetre, positive to the right and downwards. */
export interface Decalages {
  horizontal: number;
  vertical: number;
}

export interface LigneAImprimer {
  x: number;
  y: number;
  texte: string;
}

export let CLES_MENTIONS: readonly CleMention[] = [];
export let LIBELLES_DES_MENTIONS = {} as Readonly<Record<CleMention, string>>;
export let GABARIT_DE_DEPART = {} as Readonly<Gabarit>;
/** The largest offset either way, in tenths of a millimetre. */
export let DECALAGE_MAXIMUM = 0;
quandCharge(() => {
  CLES_MENTIONS = appeler('CLES_MENTIONS');
  LIBELLES_DES_MENTIONS = appeler('LIBELLES_DES_MENTIONS');
  GABARIT_DE_DEPART = appeler('GABARIT_DE_DEPART');
  DECALAGE_MAXIMUM = appeler('DECALAGE_MAXIMUM');
});

const SANS_DECALAGE: Decalages = { horizontal: 0, vertical: 0 };
const enOctets = (octets: number[]): Uint8Array => Uint8Array.from(octets);

export const mentionsDuBon = (bon: BonAImprimer): Mentions => appeler('mentionsDuBon', bon);
export const remplir = (modele: string, mentions: Mentions): string => appeler('remplir', modele, mentions);
export const libelleDeLElement = (element: ElementGabarit): string => appeler('libelleDeLElement', element);
export const largeurImprimee = (texte: string, pas: number): number => appeler('largeurImprimee', texte, pas);
export const lignesAImprimer = (mentions: Mentions, gabarit: Gabarit, decalages: Decalages): LigneAImprimer[] =>
  appeler('lignesAImprimer', mentions, gabarit, decalages);
export const encoder = (texte: string, caracteres: Caracteres): Uint8Array =>
  enOctets(appeler('encoder', texte, caracteres));
export const enUnites = (dixiemes: number, unitesParPouce: number): number =>
  appeler('enUnites', dixiemes, unitesParPouce);
export const bonVersEscP = (mentions: Mentions, gabarit: Gabarit, decalages: Decalages = SANS_DECALAGE): Uint8Array =>
  enOctets(appeler('bonVersEscP', mentions, gabarit, decalages));
export const essaiVersEscP = (gabarit: Gabarit, decalages: Decalages = SANS_DECALAGE): Uint8Array =>
  enOctets(appeler('essaiVersEscP', gabarit, decalages));

/** Throws ErreurDuDomaine when the stored template cannot be read: nothing must be printed then. */
type Reglages = LigneReglagesMarketeur | null;
export const gabaritDe = (reglages: Reglages): Gabarit => appeler('gabaritDe', reglages);
export const liasseVierge = (reglages: Reglages): boolean => appeler('liasseVierge', reglages);
export const gabaritAImprimer = (reglages: Reglages): Gabarit => appeler('gabaritAImprimer', reglages);
export const decalagesDe = (reglages: Reglages): Decalages => appeler('decalagesDe', reglages);

/** Typed millimetres ("1,5", "−1") to tenths, or null when unreadable. */
export const dixiemesDepuisMm = (texte: string): number | null => appeler('dixiemesDepuisMm', texte);
export const mmPourChamp = (dixiemes: number): string => appeler('mmPourChamp', dixiemes);
export const mmSignesPourChamp = (dixiemes: number): string => appeler('mmSignesPourChamp', dixiemes);
/** The offsets said in words, one line each: "2 mm à droite", "0 mm vers le haut"; "Aucun décalage". */
export const calageEnMots = (decalages: Decalages): string[] => appeler('calageEnMots', decalages);

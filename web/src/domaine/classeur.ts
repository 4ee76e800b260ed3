// Spreadsheets, typed: a one-sheet .xlsx written for the accountant, any .xlsx read, and the download of
// a written one (telechargerClasseur.ts). Each is the C++ function of the same name; files cross as bytes.
import { ClasseurIllisible } from './classeurIllisible';
import { appeler, appelerAvecOctets } from './module';

/** A cell as written: a text, a number (kept a number in the spreadsheet), or nothing. */
export type Cellule = string | number | null;
export interface FeuilleDuClasseur {
  /** The tab's name: cleaned and cut to 31 characters when written. */
  nom: string;
  lignes: Cellule[][];
}
/** A sheet as read: each cell as text at its place, dates as year-month-day. */
export interface FeuilleLue {
  nom: string;
  lignes: string[][];
}

export const crc32 = (octets: Uint8Array): number => appelerAvecOctets<number>('crc32', octets).valeur;
export const enUtf8 = (texte: string): Uint8Array<ArrayBuffer> => appelerAvecOctets('enUtf8', null, texte).octets;
/** A stored zip of named texts. */
export const archiveZip = (fichiers: { nom: string; contenu: string }[]): Uint8Array<ArrayBuffer> =>
  appelerAvecOctets('archiveZip', null, fichiers).octets;
/** The column letters of a 0-based column: 0 gives A, 26 AA. */
export const colonneDuClasseur = (rang: number): string => appeler('colonneDuClasseur', rang);
export const classeurXlsx = (feuille: FeuilleDuClasseur): Uint8Array<ArrayBuffer> =>
  appelerAvecOctets('classeurXlsx', null, feuille).octets;

/**
 * The sheets of a workbook, in the order of its tabs. Throws ClasseurIllisible with one of its three
 * sentences; a damaged deflate stream throws the domain's error (ErreurDuDomaine).
 */
export async function lireXlsx(octets: Uint8Array | ArrayBuffer): Promise<FeuilleLue[]> {
  const reponse = appelerAvecOctets<{ feuilles: FeuilleLue[] } | { illisible: string }>(
    'lireXlsx',
    octets instanceof Uint8Array ? octets : new Uint8Array(octets),
  ).valeur;
  if ('illisible' in reponse) throw new ClasseurIllisible(reponse.illisible);
  return reponse.feuilles;
}

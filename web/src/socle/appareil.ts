// Who this device is: whether the page runs inside the desktop host, the company the host serves, the
// names of the keys kept on the device and of the local database file, and the device's identity and kind.
// The company and the kind are read once, when the page loads; a change of company takes effect at the
// next load.

import { invokeDeLHote } from './hote';

/** The company code kept by the host, in local storage under a fixed key. */
const CLE_SOCIETE = 'am.societe';

export const CODE_DE_SOCIETE_ILLISIBLE =
  "Le code de la société s'écrit en lettres, en chiffres et en tirets, comme sur la fiche de mise en service.";

/** A company code that cannot name a server, a key or a file: it is refused before it goes anywhere. */
export class CodeDeSocieteIllisible extends Error {
  override name = 'CodeDeSocieteIllisible';
  constructor() {
    super(CODE_DE_SOCIETE_ILLISIBLE);
  }
}

/** True when the host's command-bridge object is in the page; nothing else decides it. */
export function dansLaCoque(): boolean {
  return invokeDeLHote() !== undefined;
}

/** A company code as it goes into an address: one DNS label, in lower case. */
export function codeDeSocieteValide(code: string): boolean {
  return /^[a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?$/.test(code);
}

/** Throws CodeDeSocieteIllisible unless the code is a valid company code. */
export function exigerUnCodeDeSociete(code: string): void {
  if (!codeDeSocieteValide(code)) throw new CodeDeSocieteIllisible();
}

function societeGardee(): string | null {
  if (!dansLaCoque()) return null;
  const code = localStorage.getItem(CLE_SOCIETE);
  // A kept text that is not a company code (written by hand, or by something else) counts as none: the
  // company code is then asked again.
  return code !== null && codeDeSocieteValide(code) ? code : null;
}

/** Inside the host, the kept company code; null outside it (there the page's own address says the company). */
export const SOCIETE: string | null = societeGardee();

export function garderLaSociete(code: string): void {
  exigerUnCodeDeSociete(code);
  localStorage.setItem(CLE_SOCIETE, code);
}

/** "Changer de société": the company's data stays in its own database file. */
export function oublierLaSociete(): void {
  localStorage.removeItem(CLE_SOCIETE);
}

/** The name of a key kept on the device, within the kept company inside the host. */
export function cle(nom: string): string {
  return SOCIETE === null ? `am.${nom}` : `am.${SOCIETE}.${nom}`;
}

/** The local database file: one per company inside the host, so no company sees another's data. */
export function fichierBase(): string {
  return SOCIETE === null ? 'ambrelune.db' : `ambrelune-${SOCIETE}.db`;
}

export type GenreAppareil = 'poste' | 'telephone';

export interface Appareil {
  id: string;
  genre: GenreAppareil;
  nom: string;
}

const NOM_DU_GENRE: Record<GenreAppareil, string> = { poste: 'Poste du bureau', telephone: 'Téléphone' };

/** A phone is a coarse pointer on a small screen (its smaller side under 700 px); the host is a workstation. */
function genreDeLaPage(): GenreAppareil {
  if (dansLaCoque()) return 'poste';
  const grossier = matchMedia('(pointer: coarse)').matches;
  return grossier && Math.min(screen.width, screen.height) < 700 ? 'telephone' : 'poste';
}

let genre: GenreAppareil | undefined;

/** What is kept under cle("appareil"): the id, and the secret that proves it to the server. */
interface Identite {
  id: string;
  secret: string;
}

/** 256 random bits in lower-case hexadecimal. */
function nouveauSecret(): string {
  const octets = crypto.getRandomValues(new Uint8Array(32));
  return Array.from(octets, (octet) => octet.toString(16).padStart(2, '0')).join('');
}

/** What is kept, as far as it reads: an older version kept the bare id, with no secret. */
function identiteGardee(): Partial<Identite> {
  const texte = localStorage.getItem(cle('appareil'));
  if (texte === null) return {};
  try {
    const lue: unknown = JSON.parse(texte);
    return typeof lue === 'object' && lue !== null ? (lue as Partial<Identite>) : {};
  } catch {
    return { id: texte };
  }
}

/** Drawn the first time and kept for good; a kept id without its secret draws the secret now. */
function identite(): Identite {
  const { id, secret } = identiteGardee();
  if (typeof id === 'string' && typeof secret === 'string') return { id, secret };
  const neuve = { id: typeof id === 'string' ? id : crypto.randomUUID(), secret: nouveauSecret() };
  localStorage.setItem(cle('appareil'), JSON.stringify(neuve));
  return neuve;
}

/** This device: its id is drawn the first time and kept for good; its kind is decided once per page load. */
export function appareil(): Appareil {
  genre ??= genreDeLaPage();
  return { id: identite().id, genre, nom: NOM_DU_GENRE[genre] };
}

/** The secret that proves this device's id to the server, sent with each sign-in and never shown. */
export function secretDeLAppareil(): string {
  return identite().secret;
}

/**
 * The server knows this device's id under another secret: the identity is forgotten, and the next sign-in
 * draws a new one, as a new device.
 */
export function oublierLAppareil(): void {
  localStorage.removeItem(cle('appareil'));
}

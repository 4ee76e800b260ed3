// The four-digit code that unlocks the screen on this device. Only a salted fingerprint is kept (PBKDF2
// with SHA-256, 200,000 iterations, 256 bits); the code itself never leaves the device and is never
// stored. Failed tries are counted across reloads; the session provider acts on the last one.
import { cle } from './appareil';

export const ESSAIS_MAX = 5;

const ITERATIONS = 200_000;
const OCTETS_DE_SEL = 16;
const BITS_D_EMPREINTE = 256;

/** What is kept under cle("code"): both in base64, standard alphabet with padding. */
interface CodeGarde {
  sel: string;
  empreinte: string;
}

export interface VerificationDuCode {
  bon: boolean;
  essaisRestants: number;
}

/** Exactly four digits. */
export function codeValide(code: string): boolean {
  return /^\d{4}$/.test(code);
}

export function codeDefini(): boolean {
  return localStorage.getItem(cle('code')) !== null;
}

/** Stores the fingerprint of a new code under a new salt, and clears the failed tries. */
export async function definirCode(code: string): Promise<void> {
  if (!codeValide(code)) throw new Error('Le code de l’appareil a quatre chiffres.');
  const sel = crypto.getRandomValues(new Uint8Array(OCTETS_DE_SEL));
  const garde: CodeGarde = { sel: enBase64(sel), empreinte: enBase64(await empreinte(code, sel)) };
  localStorage.setItem(cle('code'), JSON.stringify(garde));
  localStorage.removeItem(cle('code.essais'));
}

export function oublierCode(): void {
  localStorage.removeItem(cle('code'));
  localStorage.removeItem(cle('code.essais'));
}

/** A right code clears the failed tries; a wrong one counts one more. Without a kept code nothing is right. */
export async function verifierCode(code: string): Promise<VerificationDuCode> {
  const garde = codeGarde();
  if (garde === null) return { bon: false, essaisRestants: 0 };
  const attendue = depuisBase64(garde.empreinte);
  if (memesOctets(await empreinte(code, depuisBase64(garde.sel)), attendue)) {
    localStorage.removeItem(cle('code.essais'));
    return { bon: true, essaisRestants: ESSAIS_MAX };
  }
  const essais = essaisManques() + 1;
  localStorage.setItem(cle('code.essais'), String(essais));
  return { bon: false, essaisRestants: Math.max(0, ESSAIS_MAX - essais) };
}

/** The kept code, or null; a kept text that no longer reads is a programming error, surfaced to the caller. */
function codeGarde(): CodeGarde | null {
  const texte = localStorage.getItem(cle('code'));
  if (texte === null) return null;
  const garde = JSON.parse(texte) as Partial<CodeGarde> | null;
  if (typeof garde?.sel !== 'string' || typeof garde.empreinte !== 'string') {
    throw new Error('Le code gardé sur cet appareil est illisible.');
  }
  return { sel: garde.sel, empreinte: garde.empreinte };
}

function essaisManques(): number {
  const essais = Number.parseInt(localStorage.getItem(cle('code.essais')) ?? '0', 10);
  return Number.isSafeInteger(essais) && essais > 0 ? essais : 0;
}

async function empreinte(code: string, sel: Uint8Array<ArrayBuffer>): Promise<Uint8Array<ArrayBuffer>> {
  const octets = new TextEncoder().encode(code);
  const cleDuCode = await crypto.subtle.importKey('raw', octets, 'PBKDF2', false, ['deriveBits']);
  const bits = await crypto.subtle.deriveBits(
    { name: 'PBKDF2', hash: 'SHA-256', salt: sel, iterations: ITERATIONS },
    cleDuCode,
    BITS_D_EMPREINTE,
  );
  return new Uint8Array(bits);
}

/** Compares without stopping at the first difference. */
function memesOctets(a: Uint8Array, b: Uint8Array): boolean {
  let difference = a.length ^ b.length;
  for (let i = 0; i < a.length; i++) difference |= a[i]! ^ (b[i] ?? 0);
  return difference === 0;
}

function enBase64(octets: Uint8Array): string {
  return btoa(String.fromCharCode(...octets));
}

function depuisBase64(texte: string): Uint8Array<ArrayBuffer> {
  return Uint8Array.from(atob(texte), (c) => c.charCodeAt(0));
}

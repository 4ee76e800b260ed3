// The domain's WebAssembly module on the page: loaded once (the page awaits it before rendering), then
// every call is synchronous. A call crosses as a function name and the JSON text of its arguments; a
// programming error inside the domain comes back as a thrown ErreurDuDomaine, a business refusal as data.
import creerModuleAmbrelune, { type ModuleAmbrelune } from '@modules/ambrelune.js';

export class ErreurDuDomaine extends Error {
  override name = 'ErreurDuDomaine';
}

type Reponse = { ok: true; valeur: unknown } | { ok: false; erreur: string };

let module: ModuleAmbrelune | undefined;

/** What the module asks the page at each use (installed by poserLAnneeDuJour, socle.ts). */
export const reponsesDeLaPage: { anneeDuJour: () => number | null } = { anneeDuJour: () => null };
const surChargement: Array<() => void> = [];

/** Loads the module from its bytes (given in Node) or from the page's server. Loading twice is harmless. */
export async function chargerDomaine(octets?: Uint8Array): Promise<void> {
  if (module) return;
  const wasmBinary = octets ?? new Uint8Array(await (await fetch(urlDuModule())).arrayBuffer());
  module = await creerModuleAmbrelune({ wasmBinary, anneeDuJour: () => reponsesDeLaPage.anneeDuJour() });
  for (const apresChargement of surChargement) apresChargement();
}

function urlDuModule(): string {
  return new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url).href;
}

/** Runs `f` once the module is loaded (at once if it already is): how a group fills its constants. */
export function quandCharge(f: () => void): void {
  surChargement.push(f);
  if (module) f();
}

function charge(): ModuleAmbrelune {
  if (!module) throw new ErreurDuDomaine('le domaine n’est pas chargé : attendez chargerDomaine()');
  return module;
}

function enMemoire(m: ModuleAmbrelune, texte: string): number {
  const taille = m.lengthBytesUTF8(texte) + 1;
  const adresse = m._malloc(taille);
  m.stringToUTF8(texte, adresse, taille);
  return adresse;
}

/** One synchronous call of a registered domain function. */
export function appeler<T>(nom: string, ...args: unknown[]): T {
  const m = charge();
  const pNom = enMemoire(m, nom);
  const pArgs = enMemoire(m, JSON.stringify(args));
  let reponse: Reponse;
  try {
    reponse = JSON.parse(m.UTF8ToString(m._ambrelune_appeler(pNom, pArgs))) as Reponse;
  } finally {
    m._free(pNom);
    m._free(pArgs);
  }
  if (!reponse.ok) throw new ErreurDuDomaine(reponse.erreur);
  return reponse.valeur as T;
}

/** The names the module registers. */
export function nomsEnregistres(): string[] {
  const m = charge();
  return JSON.parse(m.UTF8ToString(m._ambrelune_noms())) as string[];
}

// The domain's WebAssembly module on the page: loaded once (the page awaits it before rendering), then
// every call is synchronous. A call crosses as a function name and the JSON text of its arguments; a
// programming error inside the domain comes back as a thrown ErreurDuDomaine, a business refusal as data.
import creerModuleAmbrelune, { type ModuleAmbrelune } from '@modules/ambrelune.js';
import { appelerParNom } from './appelWasm';

export class ErreurDuDomaine extends Error {
  override name = 'ErreurDuDomaine';
}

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

/** One synchronous call of a registered domain function. */
export function appeler<T>(nom: string, ...args: unknown[]): T {
  const m = charge();
  const reponse = appelerParNom(m, (pNom, pArgs) => m._ambrelune_appeler(pNom, pArgs), nom, args);
  if (!reponse.ok) throw new ErreurDuDomaine(reponse.erreur);
  return reponse.valeur as T;
}

/** The names the module registers. */
export function nomsEnregistres(): string[] {
  const m = charge();
  return JSON.parse(m.UTF8ToString(m._ambrelune_noms())) as string[];
}

/**
 * A call of a registered function that takes a file's bytes or gives one back: the bytes cross as
 * bytes, copied into the module's memory and out of it, never as JSON lists of numbers.
 */
export function appelerAvecOctets<T>(
  nom: string,
  octets: Uint8Array | null,
  ...args: unknown[]
): { valeur: T; octets: Uint8Array<ArrayBuffer> } {
  const m = charge();
  const taille = octets?.length ?? 0;
  const adresse = m._malloc(Math.max(taille, 1));
  try {
    if (octets) m.HEAPU8.set(octets, adresse);
    const reponse = appelerParNom(
      m,
      (pNom, pArgs) => m._ambrelune_appeler_octets(pNom, pArgs, adresse, taille),
      nom,
      args,
    );
    if (!reponse.ok) throw new ErreurDuDomaine(reponse.erreur);
    const debut = m._ambrelune_octets_rendus();
    const rendus = m.HEAPU8.slice(debut, debut + m._ambrelune_taille_rendue());
    return { valeur: reponse.valeur as T, octets: rendus };
  } finally {
    m._free(adresse);
  }
}

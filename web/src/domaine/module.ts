// The domain's WebAssembly module on the page: loaded once, then every call is synchronous. The page
// starts loading it as it opens; the sign-in form is drawn without it, every other screen once it is
// loaded. A call crosses as a function name and the JSON text of its arguments; a programming error
// inside the domain comes back as a thrown ErreurDuDomaine, a business refusal as data.
import creerModuleAmbrelune, { type ModuleAmbrelune } from '@modules/ambrelune.js';
import { appelerParNom } from './appelWasm';
import { instancierCompileEnFond } from './instanciation';

export class ErreurDuDomaine extends Error {
  override name = 'ErreurDuDomaine';
}

let module: ModuleAmbrelune | undefined;
let chargement: Promise<void> | undefined;

/** What the module asks the page at each use (installed by poserLAnneeDuJour, socle.ts). */
export const reponsesDeLaPage: { anneeDuJour: () => number | null } = { anneeDuJour: () => null };
const surChargement: Array<() => void> = [];

/**
 * Loads the module from its bytes (given in Node) or from the page's server, compiled as it downloads in a worker.
 * Every call gives the one load under way or done; after a failure, the next call tries again.
 */
export function chargerDomaine(octets?: Uint8Array): Promise<void> {
  chargement ??= charger(octets).catch((erreur: unknown) => {
    chargement = undefined;
    throw erreur;
  });
  return chargement;
}

async function charger(octets?: Uint8Array): Promise<void> {
  const anneeDuJour = () => reponsesDeLaPage.anneeDuJour();
  module = await (octets
    ? creerModuleAmbrelune({ wasmBinary: octets, anneeDuJour })
    : new Promise<ModuleAmbrelune>((charge, echec) => {
        const adresse = new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url);
        const erreurDuStatut = (statut: number) => new ErreurDuDomaine(`le module du domaine n’a pas pu être chargé (${statut})`);
        creerModuleAmbrelune({ instantiateWasm: instancierCompileEnFond(adresse, echec, erreurDuStatut), anneeDuJour }).then(charge, echec);
      }));
  for (const apresChargement of surChargement) apresChargement();
}

/** Whether the module is loaded, so that its functions can be called now. */
export function domaineCharge(): boolean {
  return module !== undefined;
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

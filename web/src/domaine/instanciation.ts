// How our WebAssembly modules are instantiated in a browser (the `instantiateWasm` of their Emscripten
// factories): compiled as they download (compilation.ts), on the thread that loads them or, for the page's
// module, in a worker of its own.
import { compilerEnFlux, StatutDeLaReponse } from './compilation';

export type Instanciation = (
  importations: WebAssembly.Imports,
  recevoir: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
) => object;

type Compilation = (adresse: URL) => Promise<WebAssembly.Module>;

function instancier(compiler: Compilation, adresse: URL, echec: (erreur: unknown) => void, erreurDuStatut: (statut: number) => Error): Instanciation {
  return (importations, recevoir) => {
    compiler(adresse)
      .then(async (module) => recevoir(await WebAssembly.instantiate(module, importations), module))
      .catch((erreur: unknown) => echec(erreur instanceof StatutDeLaReponse ? erreurDuStatut(erreur.statut) : erreur));
    return {};
  };
}

/** The module at `adresse`; a failure goes to `echec`, an answer other than 2xx as `erreurDuStatut`'s error. */
export function instancierEnFlux(adresse: URL, echec: (erreur: unknown) => void, erreurDuStatut: (statut: number) => Error): Instanciation {
  return instancier((a) => compilerEnFlux(a.href), adresse, echec, erreurDuStatut);
}

/**
 * The same, compiled in a worker (compilationEnFond.ts), the page only instantiating it: compiling the domain's
 * module on the page held the page's thread some 80 ms as it opened. Where the worker cannot do it, on the page.
 */
export function instancierCompileEnFond(adresse: URL, echec: (erreur: unknown) => void, erreurDuStatut: (statut: number) => Error): Instanciation {
  return instancier(compilerEnFond, adresse, echec, erreurDuStatut);
}

function compilerEnFond(adresse: URL): Promise<WebAssembly.Module> {
  const surLaPage = () => compilerEnFlux(adresse.href);
  let travailleur: Worker;
  try {
    travailleur = new Worker(new URL('./compilationEnFond.ts', import.meta.url), { type: 'module', name: 'compilation' });
  } catch {
    return surLaPage();
  }
  // The compiled module, the status of an answer other than 2xx, or null where the worker could not compile it.
  const reponse = new Promise<WebAssembly.Module | number | null>((repondre) => {
    travailleur.onmessage = ({ data }: MessageEvent<{ module?: WebAssembly.Module; statut?: number }>) =>
      repondre(data.module instanceof WebAssembly.Module ? data.module : (data.statut ?? null));
    travailleur.onerror = (evenement) => {
      evenement.preventDefault();
      repondre(null);
    };
    travailleur.onmessageerror = () => repondre(null);
    travailleur.postMessage(adresse.href);
  });
  return reponse.then((module) => {
    travailleur.terminate();
    if (module instanceof WebAssembly.Module) return module;
    if (module !== null) throw new StatutDeLaReponse(module);
    return surLaPage();
  });
}

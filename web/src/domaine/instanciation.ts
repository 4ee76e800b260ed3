// How our WebAssembly modules are instantiated in a browser (the `instantiateWasm` of their Emscripten
// factories): compiled as they download, so that the browser keeps the compiled code and a later load
// starts without compiling it again; from their bytes when the server does not say the file is WebAssembly.

export type Instanciation = (
  importations: WebAssembly.Imports,
  recevoir: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
) => object;

/** The module at `adresse`; a failure goes to `echec`, an answer other than 2xx as `erreurDuStatut`'s error. */
export function instancierEnFlux(adresse: URL, echec: (erreur: unknown) => void, erreurDuStatut: (statut: number) => Error): Instanciation {
  const instancier = async (importations: WebAssembly.Imports) => {
    try {
      return await WebAssembly.instantiateStreaming(fetch(adresse), importations);
    } catch {
      const reponse = await fetch(adresse);
      if (!reponse.ok) throw erreurDuStatut(reponse.status);
      return WebAssembly.instantiate(await reponse.arrayBuffer(), importations);
    }
  };
  return (importations, recevoir) => {
    instancier(importations).then(({ instance, module }) => recevoir(instance, module), echec);
    return {};
  };
}

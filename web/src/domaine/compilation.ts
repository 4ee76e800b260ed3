// A WebAssembly module compiled as it downloads, so that the browser keeps the compiled code and a later load
// starts without compiling it again; from its bytes when the server does not say the file is WebAssembly.

export class StatutDeLaReponse extends Error {
  override name = 'StatutDeLaReponse';
  constructor(readonly statut: number) {
    super(`réponse ${statut}`);
  }
}

export async function compilerEnFlux(adresse: string): Promise<WebAssembly.Module> {
  try {
    return await WebAssembly.compileStreaming(fetch(adresse));
  } catch {
    const reponse = await fetch(adresse);
    if (!reponse.ok) throw new StatutDeLaReponse(reponse.status);
    return WebAssembly.compile(await reponse.arrayBuffer());
  }
}

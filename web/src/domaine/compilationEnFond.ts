// The worker that compiles the page's domain module as it downloads, away from the page's thread, and hands
// the compiled module back (instanciation.ts). In: the module's address. Out: {module}, or {statut} for an
// answer other than 2xx, or {erreur}.
import { compilerEnFlux, StatutDeLaReponse } from './compilation';

self.onmessage = async ({ data: adresse }: MessageEvent<string>) => {
  try {
    self.postMessage({ module: await compilerEnFlux(adresse) });
  } catch (erreur) {
    self.postMessage(erreur instanceof StatutDeLaReponse ? { statut: erreur.statut } : { erreur: String(erreur) });
  }
};

// For tests under jsdom: a fresh page load, inside the desktop host or not, with what the device keeps
// and the build's settings. Modules read these once when they load: import them after this.
import { vi } from 'vitest';

export interface Page {
  /** The host's command-bridge object is in the page. */
  dansLaCoque?: boolean;
  /** What local storage holds under am.societe. */
  societe?: string;
  /** Local storage stays as the previous load left it (a reload). */
  rechargee?: boolean;
  /** The build's CFG_AM_… settings. */
  reglages?: Record<string, string>;
  /** A coarse pointer, and the screen's size. */
  pointeurGrossier?: boolean;
  ecran?: { width: number; height: number };
}

export function chargerLaPage(page: Page): void {
  const { dansLaCoque, societe, rechargee, reglages = {}, pointeurGrossier = false, ecran } = page;
  vi.resetModules();
  vi.unstubAllGlobals();
  vi.unstubAllEnvs();
  if (!rechargee) localStorage.clear();
  if (societe !== undefined) localStorage.setItem('am.societe', societe);
  if (dansLaCoque) vi.stubGlobal('__AMBRELUNE_HOTE__', { invoke: () => Promise.resolve(null) });
  poserLesReglages(reglages);
  vi.stubGlobal('matchMedia', (requete: string) => ({ matches: requete === '(pointer: coarse)' && pointeurGrossier }));
  vi.stubGlobal('screen', ecran ?? { width: 1366, height: 768 });
}

/** The build's settings: those given, the others unset. */
export function poserLesReglages(reglages: Record<string, string>): void {
  for (const nom of ['CFG_AM_SERVEUR_MODELE', 'CFG_AM_SERVEUR', 'CFG_AM_VERROU_MINUTES', 'CFG_AM_SUPPORT_TELEPHONE']) vi.stubEnv(nom, undefined);
  for (const [nom, valeur] of Object.entries(reglages)) vi.stubEnv(nom, valeur);
}

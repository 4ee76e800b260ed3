// @vitest-environment jsdom
// The host's update from the page, over a fake bridge: the background turns, the shared search, the two
// gestures and their logged failures, and nothing at all outside the host.
import { act, cleanup, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { InvokeDeLHote } from '../hote';

type Module = typeof import('./miseAJour');
type Reponse = () => Promise<unknown>;

let enLigne = true;
let reponses: Record<string, Reponse>;
let invoke: ReturnType<typeof vi.fn<InvokeDeLHote>>;

/** A fresh module in the host, whose commands answer as `reponses` says at the moment of the call. */
async function dansLHote(): Promise<Module> {
  invoke = vi.fn((commande: string) => reponses[commande]!());
  globalThis.__AMBRELUNE_HOTE__ = { invoke };
  vi.resetModules();
  return import('./miseAJour');
}

/** The module's first use, which starts the watch; its first turn has settled. */
async function surveiller(module: Module) {
  const vue = renderHook(() => module.useMiseAJour());
  await vi.advanceTimersByTimeAsync(0);
  return vue;
}

const sansAttente = (valeur: unknown): Reponse => () => Promise.resolve(valeur);
const rejet = (texte: string): Reponse => () => Promise.reject(texte);
/** An answer that waits until the test settles it. */
function enSuspens() {
  let regler!: (valeur: unknown) => void;
  const promesse = new Promise((r) => (regler = r));
  return { reponse: () => promesse, regler };
}

beforeEach(() => {
  vi.useFakeTimers();
  enLigne = true;
  vi.spyOn(navigator, 'onLine', 'get').mockImplementation(() => enLigne);
  reponses = { preparer_la_mise_a_jour: sansAttente(null), installer_la_mise_a_jour: () => new Promise(() => {}) };
});
afterEach(() => {
  cleanup();
  delete globalThis.__AMBRELUNE_HOTE__;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('the background watch', () => {
  const cas: Array<{ nom: string; depart: 'rien' | 'aucune' | 'echec'; reponse: Reponse; attendu: ReturnType<Module['useMiseAJour']> }> = [
    { nom: 'a version found while nothing is offered is shown', depart: 'rien', reponse: sansAttente('0.1.2'), attendu: { etat: 'prete', version: '0.1.2', possible: true } },
    { nom: 'after a failure too', depart: 'echec', reponse: sansAttente('0.1.2'), attendu: { etat: 'prete', version: '0.1.2', possible: true } },
    { nom: 'nothing newer changes nothing', depart: 'echec', reponse: sansAttente(null), attendu: { etat: 'echec', possible: true } },
    { nom: 'a failed preparation changes nothing', depart: 'aucune', reponse: rejet('réseau'), attendu: { etat: 'aucune', possible: true } },
  ];
  for (const { nom, depart, reponse, attendu } of cas) {
    it(nom, async () => {
      reponses.preparer_la_mise_a_jour = reponse;
      const module = await dansLHote();
      vi.spyOn(console, 'error').mockImplementation(() => {});
      module.poserLaMiseAJourPourEssai({ etat: depart, possible: true });
      const { result } = await surveiller(module);
      expect(result.current).toEqual(attendu);
    });
  }

  it('turns at once, every four hours and when the network returns, never while offline', async () => {
    const module = await dansLHote();
    await surveiller(module);
    renderHook(() => module.useMiseAJour()); // a second user starts no second watch
    expect(invoke).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(module.ATTENTE_ENTRE_DEUX_RECHERCHES - 1);
    expect(invoke).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(invoke).toHaveBeenCalledTimes(2);
    enLigne = false;
    await vi.advanceTimersByTimeAsync(module.ATTENTE_ENTRE_DEUX_RECHERCHES);
    expect(invoke).toHaveBeenCalledTimes(2);
    enLigne = true;
    dispatchEvent(new Event('online'));
    await vi.advanceTimersByTimeAsync(0);
    expect(invoke).toHaveBeenCalledTimes(3);
  });

  it('makes no call while a search or an installation is shown', async () => {
    for (const etat of ['recherche', 'installation'] as const) {
      const module = await dansLHote();
      module.poserLaMiseAJourPourEssai({ etat, possible: true });
      await surveiller(module);
      expect(invoke, etat).not.toHaveBeenCalled();
    }
  });

  it('does not show a version that comes back after the state stopped being free', async () => {
    const attente = enSuspens();
    reponses.preparer_la_mise_a_jour = attente.reponse;
    const module = await dansLHote();
    const { result } = await surveiller(module);
    module.poserLaMiseAJourPourEssai({ etat: 'recherche', possible: true });
    attente.regler('0.1.2');
    await vi.advanceTimersByTimeAsync(0);
    expect(result.current.etat).toBe('recherche');
  });
});

describe('the gestures', () => {
  it('shares one search between the watch and "Mettre à jour maintenant", then installs what it found', async () => {
    const attente = enSuspens();
    reponses.preparer_la_mise_a_jour = attente.reponse;
    const module = await dansLHote();
    const { result } = await surveiller(module);
    act(() => {
      void module.mettreAJourMaintenant();
    });
    expect(result.current.etat).toBe('recherche');
    await act(async () => {
      attente.regler('0.1.2');
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(invoke.mock.calls.map(([commande]) => commande)).toEqual(['preparer_la_mise_a_jour', 'installer_la_mise_a_jour']);
    expect(result.current).toEqual({ etat: 'installation', possible: true });
    // Settled, the next search asks the host again.
    act(() => module.poserLaMiseAJourPourEssai({ etat: 'rien', possible: true }));
    await act(() => vi.advanceTimersByTimeAsync(module.ATTENTE_ENTRE_DEUX_RECHERCHES));
    expect(invoke).toHaveBeenCalledTimes(3);
  });

  it('"Mettre à jour maintenant" with nothing published ends on "aucune" and installs nothing', async () => {
    const module = await dansLHote();
    const { result } = await surveiller(module);
    await act(() => module.mettreAJourMaintenant());
    expect(result.current).toEqual({ etat: 'aucune', possible: true });
    expect(invoke).not.toHaveBeenCalledWith('installer_la_mise_a_jour');
  });

  it('logs a failed preparation and a failed installation, and shows "echec"', async () => {
    const journal = vi.spyOn(console, 'error').mockImplementation(() => {});
    reponses.preparer_la_mise_a_jour = rejet('signature invalide');
    const module = await dansLHote();
    const { result } = await surveiller(module);
    await act(() => module.mettreAJourMaintenant());
    expect(journal).toHaveBeenLastCalledWith('La mise à jour de la coque ne se prépare pas :', 'signature invalide');
    expect(result.current).toEqual({ etat: 'echec', possible: true });
    reponses.preparer_la_mise_a_jour = sansAttente('0.1.2');
    reponses.installer_la_mise_a_jour = rejet("Aucune mise à jour n'est prête.");
    await act(() => module.mettreAJourMaintenant());
    expect(journal).toHaveBeenLastCalledWith("La mise à jour de la coque ne s'installe pas :", "Aucune mise à jour n'est prête.");
    expect(result.current).toEqual({ etat: 'echec', possible: true });
  });

  it('installs only a prepared version', async () => {
    const module = await dansLHote();
    await module.installerLaMiseAJour();
    expect(invoke).not.toHaveBeenCalled();
  });
});

it('outside the host: not possible, no watch, and "Mettre à jour maintenant" comes back to "rien"', async () => {
  vi.resetModules();
  const module = await import('./miseAJour');
  const { result } = await surveiller(module);
  await act(() => vi.advanceTimersByTimeAsync(module.ATTENTE_ENTRE_DEUX_RECHERCHES));
  expect(result.current).toEqual({ etat: 'rien', possible: false });
  await act(() => module.mettreAJourMaintenant());
  expect(result.current).toEqual({ etat: 'rien', possible: false });
});

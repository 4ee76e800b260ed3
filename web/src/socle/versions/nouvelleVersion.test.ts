// @vitest-environment jsdom
// The service worker's start and watch over a fake service-worker container: when the checks run, what
// the host's page does instead, the arrival of a waiting version and the three ways "Recharger" reloads.
import { cleanup, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

type Module = typeof import('./nouvelleVersion');

/** A service worker of the fake container, in the given state. */
function travailleur(state: ServiceWorkerState) {
  return Object.assign(new EventTarget(), {
    state,
    scriptURL: new URL('/sw.js', location.href).href,
    postMessage: vi.fn(),
  });
}

let enLigne: boolean;
let conteneur: EventTarget & { controller: unknown; register: ReturnType<typeof vi.fn>; getRegistrations: ReturnType<typeof vi.fn> };
let inscription: EventTarget & { waiting: ReturnType<typeof travailleur> | null; update: ReturnType<typeof vi.fn>; unregister: ReturnType<typeof vi.fn> };
let recharger: ReturnType<typeof vi.fn>;

function nouvelleInscription() {
  return Object.assign(new EventTarget(), {
    installing: null,
    waiting: null,
    active: null,
    update: vi.fn(() => Promise.resolve()),
    unregister: vi.fn(() => Promise.resolve(true)),
  });
}

/** A fresh module, started; its registration has come back. */
async function lancer(): Promise<Module> {
  vi.resetModules();
  const module = await import('./nouvelleVersion');
  await module.lancerLeServiceWorker();
  await vi.advanceTimersByTimeAsync(0);
  return module;
}

function devenirVisible() {
  vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('visible');
  document.dispatchEvent(new Event('visibilitychange'));
}

beforeEach(() => {
  vi.useFakeTimers();
  enLigne = true;
  vi.spyOn(navigator, 'onLine', 'get').mockImplementation(() => enLigne);
  inscription = nouvelleInscription();
  conteneur = Object.assign(new EventTarget(), {
    controller: null,
    register: vi.fn(() => Promise.resolve(inscription)),
    getRegistrations: vi.fn(() => Promise.resolve([inscription, nouvelleInscription()])),
  });
  Object.defineProperty(navigator, 'serviceWorker', { value: conteneur, configurable: true });
  recharger = vi.fn();
  vi.stubGlobal('location', { href: location.href, reload: recharger });
});
afterEach(() => {
  cleanup();
  delete globalThis.__AMBRELUNE_HOTE__;
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('outside the host', () => {
  it('registers /sw.js at once as a classic worker, then checks on opening, hourly, on return and on the network', async () => {
    const module = await lancer();
    expect(conteneur.register).toHaveBeenCalledWith('/sw.js', { scope: '/', type: 'classic' });
    expect(inscription.update).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(module.ATTENTE_ENTRE_DEUX_RECHERCHES);
    expect(inscription.update).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(5 * 60_000);
    devenirVisible();
    expect(inscription.update, 'visible again after 5 minutes').toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(6 * 60_000);
    devenirVisible();
    expect(inscription.update, 'visible again after 11 minutes').toHaveBeenCalledTimes(3);
    enLigne = false;
    await vi.advanceTimersByTimeAsync(module.ATTENTE_ENTRE_DEUX_RECHERCHES);
    devenirVisible();
    module.chercherLaNouvelleVersion();
    expect(inscription.update, 'offline').toHaveBeenCalledTimes(3);
    enLigne = true;
    dispatchEvent(new Event('online'));
    expect(inscription.update).toHaveBeenCalledTimes(4);
  });

  it('ignores a failed check and a failed registration', async () => {
    inscription.update.mockImplementation(() => Promise.reject(new TypeError('réseau')));
    await lancer();
    conteneur.register.mockImplementation(() => Promise.reject(new TypeError('refusé')));
    const module = await lancer();
    module.chercherLaNouvelleVersion();
    expect(inscription.update).toHaveBeenCalledTimes(1);
  });

  it('tells its users when a version waits, one already waiting at this opening included', async () => {
    inscription.waiting = travailleur('installed');
    const module = await lancer();
    const { result } = renderHook(() => module.useNouvelleVersion());
    expect(result.current).toBe(true);
  });
});

describe('"Recharger"', () => {
  it('with nothing waiting, simply reloads', async () => {
    const module = await lancer();
    module.rechargerSurLaNouvelleVersion();
    expect(recharger).toHaveBeenCalledTimes(1);
  });

  it('asks the waiting version to take over and reloads once it controls the page', async () => {
    conteneur.controller = travailleur('activated');
    const enAttente = (inscription.waiting = travailleur('installed'));
    const module = await lancer();
    module.rechargerSurLaNouvelleVersion();
    expect(enAttente.postMessage).toHaveBeenCalledWith({ type: 'SKIP_WAITING' }, expect.anything());
    expect(recharger).not.toHaveBeenCalled();
    conteneur.dispatchEvent(new Event('controllerchange'));
    expect(recharger).toHaveBeenCalledTimes(1);
  });

  it('on a very first opening, reloads once the waiting version is activated', async () => {
    const enAttente = (inscription.waiting = travailleur('installed'));
    const module = await lancer();
    module.rechargerSurLaNouvelleVersion();
    enAttente.state = 'activating';
    enAttente.dispatchEvent(new Event('statechange'));
    expect(recharger).not.toHaveBeenCalled();
    enAttente.state = 'activated';
    enAttente.dispatchEvent(new Event('statechange'));
    expect(recharger).toHaveBeenCalledTimes(1);
  });
});

it('inside the host, removes every registration and registers nothing', async () => {
  globalThis.__AMBRELUNE_HOTE__ = { invoke: vi.fn() };
  const autre = nouvelleInscription();
  conteneur.getRegistrations.mockResolvedValue([inscription, autre]);
  const module = await lancer();
  expect(conteneur.register).not.toHaveBeenCalled();
  expect(inscription.unregister).toHaveBeenCalledTimes(1);
  expect(autre.unregister).toHaveBeenCalledTimes(1);
  await vi.advanceTimersByTimeAsync(module.ATTENTE_ENTRE_DEUX_RECHERCHES);
  expect(inscription.update).not.toHaveBeenCalled();
});

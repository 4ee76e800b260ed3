// One visit of the application in Debian's Chromium, driven over its DevTools protocol (the pipe, without
// Playwright, so that every target can be reached): the page, its database worker and the service worker
// are each attached before they run, each given the same network conditions, and every byte each of them
// receives is counted. A visit measures the time until the sign-in form can be used (from the start of
// the navigation, by the page's own clock), the bytes received by then, and the bytes once everything
// the page started has arrived and the service worker is active. Visits made with the same profile folder
// follow one another as a person's visits do: the browser's caches and service worker stay.
import { type ChildProcess, spawn } from 'node:child_process';
import type { Readable, Writable } from 'node:stream';
import { CHROMIUM, OPTIONS_DE_CHROMIUM } from './chromium';

export interface Reseau {
  /** Each way, bytes per second. */
  debit: number;
  /** Milliseconds from a request sent to its answer's first byte. */
  latence: number;
}

export interface MesureDeVisite {
  /** The sign-in form shown, its fields and button usable, in ms from the start of the navigation. */
  connexionUtilisable: number;
  octetsAvantLaConnexion: number;
  /** Every request finished and the service worker active. */
  octetsEnTout: number;
  /** The bytes of each address once everything arrived, the largest first. */
  parAdresse: Array<[string, number]>;
}

/** Seen by the page on every document, before its scripts: calls the binding once the form can be used. */
const GUETTER_LA_CONNEXION = `(() => {
  const voir = () => {
    const bouton = [...document.querySelectorAll('button[type=submit]')].find((b) => b.textContent === 'Se connecter');
    const champ = document.querySelector('input[type=tel]');
    if (!bouton || bouton.disabled || !champ || champ.readOnly) return;
    guet.disconnect();
    connexionUtilisable(String(performance.now()));
  };
  const guet = new MutationObserver(voir);
  guet.observe(document, { subtree: true, childList: true, attributes: true });
})();`;

interface Message {
  id?: number;
  method?: string;
  params?: Record<string, unknown>;
  result?: Record<string, unknown>;
  error?: { message: string };
  sessionId?: string;
}

/** The browser's DevTools protocol over its pipe: commands by session, events to one listener. */
class Protocole {
  private suivant = 1;
  private readonly attentes = new Map<number, { pret: (r: Record<string, unknown>) => void; echec: (e: Error) => void }>();
  private recu = '';

  constructor(
    private readonly entree: Writable,
    sortie: Readable,
    private readonly surEvenement: (message: Message) => void,
  ) {
    sortie.on('data', (morceau: Buffer) => {
      this.recu += morceau.toString('utf8');
      for (let fin = this.recu.indexOf('\0'); fin >= 0; fin = this.recu.indexOf('\0')) {
        const message = JSON.parse(this.recu.slice(0, fin)) as Message;
        this.recu = this.recu.slice(fin + 1);
        if (message.id === undefined) this.surEvenement(message);
        else this.repondre(message);
      }
    });
  }

  private repondre(message: Message): void {
    const attente = this.attentes.get(message.id!);
    this.attentes.delete(message.id!);
    if (message.error) attente?.echec(new Error(message.error.message));
    else attente?.pret(message.result ?? {});
  }

  envoyer(method: string, params: Record<string, unknown> = {}, sessionId?: string): Promise<Record<string, unknown>> {
    const id = this.suivant++;
    return new Promise((pret, echec) => {
      this.attentes.set(id, { pret, echec });
      this.entree.write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
    });
  }
}

/** One visit of `adresse` with the profile folder `profil`, under `reseau` (null: the machine's own network). */
export async function visiter(adresse: string, profil: string, reseau: Reseau | null): Promise<MesureDeVisite> {
  const chromium: ChildProcess = spawn(
    CHROMIUM,
    ['--headless', ...OPTIONS_DE_CHROMIUM, '--remote-debugging-pipe', `--user-data-dir=${profil}`, 'about:blank'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] },
  );
  const fini = new Promise((fin) => chromium.once('exit', fin));
  try {
    const mesure = await mesurer(chromium, adresse, reseau);
    // Closed by the protocol: its caches are written out for the next visit.
    await fini;
    return mesure;
  } finally {
    if (chromium.exitCode === null && chromium.signalCode === null) {
      chromium.kill();
      await fini;
    }
  }
}

async function mesurer(chromium: ChildProcess, adresse: string, reseau: Reseau | null): Promise<MesureDeVisite> {
  const octets = new Map<string, number>();
  const adresses = new Map<string, string>();
  const enCours = new Set<string>();
  const duServiceWorker = new Set<string>();
  let octetsVus = 0;
  let page: string | undefined;
  let pageAttachee: () => void = () => {};
  const pagePrete = new Promise<void>((pret) => (pageAttachee = pret));
  let utilisable: (ms: number) => void = () => {};
  const connexion = new Promise<number>((pret) => (utilisable = pret));
  let calme: () => void = () => {};

  const protocole: Protocole = new Protocole(chromium.stdio[3] as Writable, chromium.stdio[4] as Readable, (message) => {
    const params = message.params ?? {};
    // Request ids are unique in the browser; a worker's own script is asked by the page and arrives in the
    // worker's session.
    const cle = String(params.requestId);
    switch (message.method) {
      case 'Target.attachedToTarget':
        void preparer(
          params.sessionId as string,
          (params.targetInfo as { type: string }).type,
          (params.targetInfo as { targetId: string }).targetId,
        );
        break;
      case 'Network.requestWillBeSent':
        enCours.add(cle);
        adresses.set(cle, (params.request as { url: string }).url);
        break;
      // What the service worker answers from its cache comes from no network: its own fetches are counted.
      case 'Network.responseReceived':
        if ((params.response as { fromServiceWorker?: boolean }).fromServiceWorker) duServiceWorker.add(cle);
        break;
      case 'Network.loadingFinished':
      case 'Network.loadingFailed': {
        const recus = duServiceWorker.has(cle) ? 0 : ((params.encodedDataLength as number | undefined) ?? 0);
        octetsVus += recus;
        const url = adresses.get(cle) ?? '?';
        octets.set(url, (octets.get(url) ?? 0) + recus);
        enCours.delete(cle);
        if (enCours.size === 0) calme();
        break;
      }
      case 'Runtime.bindingCalled':
        if (params.name === 'connexionUtilisable') utilisable(Number(params.payload));
        break;
    }
  });

  // Every target, before it runs: its network counted and throttled; the page also watched. A target
  // reached twice (the service worker, by the browser and by the page it serves) is counted once. A paused
  // worker answers its commands only once it runs: they are sent in order and awaited after.
  const cibles = new Set<string>();
  const preparer = async (session: string, genre: string, cible: string) => {
    const commandes: Array<Promise<unknown>> = [];
    const envoyer = (methode: string, params: Record<string, unknown> = {}) =>
      commandes.push(protocole.envoyer(methode, params, session));
    // Chromium's own screens (its omnibox, in targets of their own) are not the application's.
    if (genre !== 'browser_ui' && !cibles.has(cible)) {
      cibles.add(cible);
      envoyer('Network.enable');
      if (reseau) {
        envoyer('Network.emulateNetworkConditions', {
          offline: false,
          latency: reseau.latence,
          downloadThroughput: reseau.debit,
          uploadThroughput: reseau.debit,
        });
      }
    }
    if (genre === 'page') {
      envoyer('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true });
      envoyer('Runtime.enable');
      envoyer('Runtime.addBinding', { name: 'connexionUtilisable' });
      envoyer('Page.enable');
      envoyer('Page.addScriptToEvaluateOnNewDocument', { source: GUETTER_LA_CONNEXION });
    }
    envoyer('Runtime.runIfWaitingForDebugger');
    await Promise.all(commandes);
    if (genre === 'page' && page === undefined) {
      page = session;
      pageAttachee();
    }
  };

  await protocole.envoyer('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true });
  await pagePrete;
  await protocole.envoyer('Page.navigate', { url: adresse }, page);
  const connexionUtilisable = await connexion;
  const octetsAvantLaConnexion = octetsVus;

  // Everything the page started has arrived once the service worker is active and nothing is on its way.
  await protocole.envoyer(
    'Runtime.evaluate',
    {
      expression: `navigator.serviceWorker.ready.then((r) => r.active.state === 'activated' ||
        new Promise((fin) => r.active.addEventListener('statechange', () => r.active.state === 'activated' && fin())))`,
      awaitPromise: true,
    },
    page,
  );
  if (enCours.size > 0) await new Promise<void>((pret) => (calme = pret));
  await protocole.envoyer('Browser.close').catch(() => {});
  return {
    connexionUtilisable,
    octetsAvantLaConnexion,
    octetsEnTout: octetsVus,
    parAdresse: [...octets].sort((a, b) => b[1] - a[1]),
  };
}

// The worker's synchronisation with an engine of the test's own, a server the test answers (fetch
// replaced) and fake timers: the order and timings of uploads, what each answer gives, 401 and 426, and
// the download stream's connections.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { REPONSE_SANS_DECISION, VERSION_EN_ATTENTE } from './envois';
import type { Moteur } from './moteur';
import type { AccesSynchro, IssueDEnvoi, LotEnAttente, Pousse } from './protocole';
import { Synchronisation } from './synchronisation';

const JETON = 'jeton-de-session-secret';
const ACCES: AccesSynchro = {
  jeton: JETON,
  emetteur: false,
  api: 'https://essai.exemple/api',
  synchro: 'https://essai.exemple/synchro',
  version: { entete: 'X-Ambrelune-Version', valeur: '0.1.1' },
  versionRefusee: null,
};
const ACCEPTE = '{"resultats":[{"accepte":true}]}';
const REFUSE = '{"resultats":[{"accepte":false}]}';
const MINUTE = 60_000;
const ABANDON = new DOMException('abandon', 'AbortError');

/** The queue and the stream as the engine keeps them; an answer is a decision only when it is one of the two above. */
class MoteurDEssai {
  lots: LotEnAttente[] = [];
  recu = '';
  depuis: string | null = null;

  ecrire(...numeros: number[]) {
    for (const n of numeros) this.lots.push({ lot: String(n), ecritures: [], saisiLe: null });
  }
  prochaineRemontee() {
    const lot = this.lots[0];
    return lot ? { lot, corps: { lots: [{ id: lot.lot, ecritures: [] }], dernierBon: null } } : null;
  }
  remonteeRepondue(lot: string, reponse: string) {
    if (reponse !== ACCEPTE && reponse !== REFUSE) return null;
    this.lots = this.lots.filter((l) => l.lot !== lot);
    return { accepte: reponse === ACCEPTE };
  }
  dernierBon() {
    return null;
  }
  commencerDescente() {
    return { depuis: this.depuis };
  }
  recevoir(octets: Uint8Array) {
    const texte = new TextDecoder().decode(octets);
    this.recu += texte;
    return { changements: 0, points: texte.includes('point') ? 1 : 0, erreur: texte.includes('casse') ? 'ligne malformée' : null };
  }
}

interface Appel {
  adresse: string;
  chemin: string;
  le: number;
  entetes: Headers;
  corps: unknown;
}

type Reponse = Response | Promise<Response> | 'sansReseau' | 'jamais';

/** The server: every call recorded; each path answered by the test's function. */
class ServeurDEssai {
  appels: Appel[] = [];
  flux: ReadableStreamController<Uint8Array<ArrayBuffer>> | undefined;
  /** The signal of the last call. */
  private signal: AbortSignal | undefined;
  repondre: Record<string, () => Reponse> = {
    '/api/sync/remontee': () => new Response(ACCEPTE),
    '/api/sync/jeton': () => Response.json({ jeton: 'jeton-du-flux' }),
    '/synchro/flux': () => this.ouvrirLeFlux(),
  };

  fetch = (adresse: string, init: RequestInit = {}): Promise<Response> => {
    const { pathname } = new URL(adresse);
    const corps = typeof init.body === 'string' ? JSON.parse(init.body) : undefined;
    this.appels.push({ adresse, chemin: pathname, le: Date.now(), entetes: new Headers(init.headers), corps });
    this.signal = init.signal ?? undefined;
    if (init.signal?.aborted) return Promise.reject(ABANDON);
    const reponse = this.repondre[pathname]!();
    if (reponse === 'sansReseau') return Promise.reject(new TypeError('Failed to fetch'));
    if (reponse === 'jamais') return new Promise((_, echec) => init.signal?.addEventListener('abort', () => echec(ABANDON)));
    return Promise.resolve(reponse);
  };

  /** A stream that stays open, of pieces or of bytes; the test writes into it with `envoyer`; an abort breaks it. */
  ouvrirLeFlux(genre?: 'bytes'): Response {
    const start = (controleur: ReadableStreamController<Uint8Array<ArrayBuffer>>) => {
      this.flux = controleur;
      this.signal?.addEventListener('abort', () => controleur.error(ABANDON));
    };
    return new Response(genre === 'bytes' ? new ReadableStream({ type: 'bytes', start }) : new ReadableStream({ start }));
  }
  envoyer(texte: string) {
    this.flux!.enqueue(new TextEncoder().encode(texte));
  }
  vers(chemin: string): Appel[] {
    return this.appels.filter((a) => a.chemin === chemin);
  }
  remontees(): number[] {
    return this.vers('/api/sync/remontee').map((a) => a.le);
  }
}

let moteur: MoteurDEssai;
let serveur: ServeurDEssai;
let pousses: Pousse[];
let synchro: Synchronisation<string>;
let journal: ReturnType<typeof vi.spyOn>[];

beforeEach(() => {
  vi.useFakeTimers({ now: 0 });
  moteur = new MoteurDEssai();
  serveur = new ServeurDEssai();
  vi.stubGlobal('fetch', serveur.fetch);
  pousses = [];
  const executer = async <T>(tache: (m: Moteur) => T) => tache(moteur as unknown as Moteur);
  synchro = new Synchronisation<string>({ executer, appliquer: executer }, (pousse) => pousses.push(pousse));
  journal = (['log', 'info', 'warn', 'error', 'debug'] as const).map((n) => vi.spyOn(console, n).mockImplementation(() => undefined));
});

afterEach(() => {
  synchro.deconnecter('page');
  // Whatever happened, the session's token was never written to the console.
  for (const espion of journal) expect(JSON.stringify(espion.mock.calls)).not.toContain(JETON);
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

const etats = () => pousses.flatMap((p) => (p.pousse === 'connexion' ? [p.connexion] : []));
const issues = (): IssueDEnvoi[] => pousses.flatMap((p) => (p.pousse === 'envoi' ? [p.envoi] : []));
const attendre = (ms: number) => vi.advanceTimersByTimeAsync(ms);

describe('the upload loop', () => {
  it('sends the queue one lot at a time in entry order, at least 1 s apart, with the token and the version', async () => {
    moteur.ecrire(1, 2, 3, 4);
    // The second answer takes 3 s to come.
    const delais = [0, 3_000, 0, 0];
    serveur.repondre['/api/sync/remontee'] = () =>
      new Promise((repondre) => setTimeout(() => repondre(new Response(ACCEPTE)), delais.shift()));
    synchro.connecter('page', ACCES);
    await attendre(10_000);
    expect(serveur.remontees()).toEqual([0, 1_000, 4_000, 5_000]);
    expect(serveur.vers('/api/sync/remontee').map((a) => (a.corps as { lots: Array<{ id: string }> }).lots[0]!.id)).toEqual(['1', '2', '3', '4']);
    const [premier] = serveur.vers('/api/sync/remontee');
    expect(premier!.entetes.get('authorization')).toBe(`Bearer ${JETON}`);
    expect(premier!.entetes.get('x-ambrelune-version')).toBe('0.1.1');
    expect(issues()).toEqual(['1', '2', '3', '4'].map((lot) => ({ issue: 'accepte', lot: { lot, ecritures: [], saisiLe: null } })));
  });

  it('takes a refused lot out of the queue and sends the next one', async () => {
    moteur.ecrire(1, 2);
    const reponses = [REFUSE, ACCEPTE];
    serveur.repondre['/api/sync/remontee'] = () => new Response(reponses.shift());
    synchro.connecter('page', ACCES);
    await attendre(1_000);
    expect(issues().map((i) => [i.issue, 'lot' in i ? i.lot.lot : null])).toEqual([
      ['refuse', '1'],
      ['accepte', '2'],
    ]);
    expect(moteur.lots).toEqual([]);
  });

  it('sends a lot written while idle at once, and one written during a call after it', async () => {
    synchro.connecter('page', ACCES);
    await attendre(3_000);
    expect(serveur.remontees()).toEqual([]);
    moteur.ecrire(1);
    synchro.lotEcrit();
    moteur.ecrire(2);
    synchro.lotEcrit();
    await attendre(1_000);
    expect(serveur.remontees()).toEqual([3_000, 4_000]);
  });

  interface CasDEchec {
    nom: string;
    reponse: () => Reponse;
    issue: IssueDEnvoi;
  }
  const echecs: CasDEchec[] = [
    { nom: 'no network', reponse: () => 'sansReseau', issue: { issue: 'sansReseau' } },
    { nom: 'a proxy page', reponse: () => new Response('<html>', { status: 502 }), issue: { issue: 'sansReseau' } },
    {
      nom: 'a refusal with its sentence',
      reponse: () => Response.json({ message: 'Le serveur est en maintenance.' }, { status: 503 }),
      issue: { issue: 'echec', message: 'Le serveur est en maintenance.' },
    },
    { nom: 'an answer without one decision per lot', reponse: () => Response.json({}), issue: { issue: 'echec', message: REPONSE_SANS_DECISION } },
    {
      nom: 'an answer with a decision for two lots',
      reponse: () => new Response('{"resultats":[{"accepte":true},{"accepte":true}]}'),
      issue: { issue: 'echec', message: REPONSE_SANS_DECISION },
    },
  ];
  for (const { nom, reponse, issue } of echecs) {
    it(`keeps the lot queued after ${nom}, and tries again 5 s later`, async () => {
      moteur.ecrire(1);
      serveur.repondre['/api/sync/remontee'] = reponse;
      synchro.connecter('page', ACCES);
      await attendre(4_999);
      expect(issues()).toEqual([issue]);
      expect(moteur.lots).toHaveLength(1);
      serveur.repondre['/api/sync/remontee'] = () => new Response(ACCEPTE);
      await attendre(1);
      expect(serveur.remontees()).toEqual([0, 5_000]);
      expect(moteur.lots).toEqual([]);
    });
  }
});

describe('a refused version', () => {
  const refusDeVersion = () =>
    Response.json({ message: 'Cette version n’est plus acceptée.', versionMinimale: '0.2.0' }, { status: 426 });

  it('reports the refusal, then makes no call for 10 minutes, even for a new lot', async () => {
    moteur.ecrire(1);
    serveur.repondre['/api/sync/remontee'] = refusDeVersion;
    synchro.connecter('page', ACCES);
    await attendre(0);
    expect(issues()).toEqual([{ issue: 'versionRefusee', message: 'Cette version n’est plus acceptée.', versionMinimale: '0.2.0', essaiLe: 0 }]);
    await attendre(MINUTE);
    moteur.ecrire(2);
    synchro.lotEcrit();
    await attendre(9 * MINUTE - 1);
    expect(serveur.remontees()).toEqual([0]);
    serveur.repondre['/api/sync/remontee'] = () => new Response(ACCEPTE);
    await attendre(1);
    expect(serveur.remontees()).toEqual([0, 10 * MINUTE]);
  });

  it('tells the pages why a lot waits, at a connection and at a new lot, without a call', async () => {
    const enAttente: IssueDEnvoi = { issue: 'echec', message: VERSION_EN_ATTENTE };
    synchro.connecter('page', { ...ACCES, versionRefusee: { version: '0.1.1', essaiLe: -3 * MINUTE } });
    await attendre(0);
    expect(issues()).toEqual([]);
    moteur.ecrire(1);
    synchro.lotEcrit();
    await attendre(MINUTE);
    synchro.connecter('page', { ...ACCES, versionRefusee: null });
    await attendre(0);
    expect(issues()).toEqual([enAttente, enAttente]);
    expect(serveur.remontees()).toEqual([]);
  });

  interface Cas {
    nom: string;
    versionRefusee: AccesSynchro['versionRefusee'];
    premierAppel: number;
  }
  const cas: Cas[] = [
    {
      nom: 'waits for the rest of the 10 minutes after the attempt the page remembers',
      versionRefusee: { version: '0.1.1', essaiLe: -3 * MINUTE },
      premierAppel: 7 * MINUTE,
    },
    {
      nom: 'tries at once when the page remembers the refusal of another version',
      versionRefusee: { version: '0.1.0', essaiLe: -3 * MINUTE },
      premierAppel: 0,
    },
    {
      nom: 'tries at once when the remembered attempt is 10 minutes old',
      versionRefusee: { version: '0.1.1', essaiLe: -10 * MINUTE },
      premierAppel: 0,
    },
  ];
  for (const { nom, versionRefusee, premierAppel } of cas) {
    it(nom, async () => {
      moteur.ecrire(1);
      synchro.connecter('page', { ...ACCES, versionRefusee });
      await attendre(15 * MINUTE);
      expect(serveur.remontees()).toEqual([premierAppel]);
    });
  }

  it('lets an updated application try at once', async () => {
    moteur.ecrire(1);
    serveur.repondre['/api/sync/remontee'] = refusDeVersion;
    synchro.connecter('page', ACCES);
    await attendre(1_000);
    serveur.repondre['/api/sync/remontee'] = () => new Response(ACCEPTE);
    synchro.connecter('page', { ...ACCES, version: { ...ACCES.version, valeur: '0.2.0' } });
    await attendre(0);
    expect(serveur.remontees()).toEqual([0, 1_000]);
  });
});

describe('an ended session', () => {
  const cas = [
    { nom: 'on an upload', chemin: '/api/sync/remontee' },
    { nom: 'on the credential', chemin: '/api/sync/jeton' },
  ];
  for (const { nom, chemin } of cas) {
    it(`stops both loops at a 401 ${nom}, until a page connects again`, async () => {
      moteur.ecrire(1);
      serveur.repondre[chemin] = () => Response.json({ message: 'Session terminée.' }, { status: 401 });
      synchro.connecter('page', ACCES);
      await attendre(0);
      expect(pousses.filter((p) => p.pousse === 'sessionTerminee')).toHaveLength(1);
      expect(etats().at(-1)).toMatchObject({ connecte: false, connexionEnCours: false });
      const [appels, envois] = [serveur.appels.length, issues().length];
      moteur.ecrire(2);
      synchro.lotEcrit();
      await attendre(15 * MINUTE);
      expect(serveur.appels).toHaveLength(appels);
      expect(issues()).toHaveLength(envois);
      serveur.repondre[chemin] = chemin === '/api/sync/remontee' ? () => new Response(ACCEPTE) : () => Response.json({ jeton: 'j' });
      synchro.connecter('page', ACCES);
      await attendre(0);
      expect(serveur.appels.length).toBeGreaterThan(appels);
    });
  }
});

describe('the download stream', () => {

  it.each([
    ['pieces', undefined],
    ['bytes, read into one buffer', 'bytes' as const],
  ])('opens from the last position with its own credential and feeds the engine what arrives, in order (a stream of %s)', async (_, genre) => {
    serveur.repondre['/synchro/flux'] = () => serveur.ouvrirLeFlux(genre);
    moteur.depuis = '1520.37';
    synchro.connecter('page', ACCES);
    await attendre(0);
    const [jeton, flux] = [serveur.vers('/api/sync/jeton')[0]!, serveur.vers('/synchro/flux')[0]!];
    expect(jeton.corps).toEqual({ dernierBon: null });
    expect(jeton.entetes.get('authorization')).toBe(`Bearer ${JETON}`);
    expect(flux.adresse).toBe('https://essai.exemple/synchro/flux?depuis=1520.37');
    expect(flux.entetes.get('authorization')).toBe('Bearer jeton-du-flux');
    expect(etats().at(-1)).toMatchObject({ connecte: true, descenteEnCours: true });
    serveur.envoyer('{"type":"ligne"');
    await attendre(0);
    serveur.envoyer(',…}\n{"type":"point"}\n');
    await attendre(0);
    expect(moteur.recu).toBe('{"type":"ligne",…}\n{"type":"point"}\n');
    expect(etats().at(-1)).toMatchObject({ connecte: true, descenteEnCours: false });
  });

  /** The first connection's answer to that path. */
  const repondre = (chemin: string, reponse: () => Reponse) => () => (serveur.repondre[chemin] = reponse);
  interface Cas {
    nom: string;
    /** Makes the connection fail; answers from then on are the normal ones. */
    preparer: () => void;
    /** After the first connection, what the stream does. */
    ensuite?: () => void;
    reconnexion: number;
  }
  const cas: Cas[] = [
    {
      nom: 'a credential refused with a sentence',
      preparer: repondre('/api/sync/jeton', () => Response.json({ message: 'Non.' }, { status: 403 })),
      reconnexion: 5_000,
    },
    { nom: 'no network', preparer: repondre('/api/sync/jeton', () => 'sansReseau'), reconnexion: 5_000 },
    {
      nom: 'a stream that refuses its credential',
      preparer: repondre('/synchro/flux', () => new Response(null, { status: 401 })),
      reconnexion: 5_000,
    },
    { nom: 'a stream that does not answer, given up after 30 s', preparer: repondre('/synchro/flux', () => 'jamais'), reconnexion: 35_000 },
    { nom: 'a stream that ends', preparer: () => undefined, ensuite: () => serveur.flux!.close(), reconnexion: 5_000 },
    { nom: 'a malformed line', preparer: () => undefined, ensuite: () => serveur.envoyer('casse\n'), reconnexion: 5_000 },
    { nom: 'a stream silent for 30 s', preparer: () => undefined, reconnexion: 35_000 },
    { nom: 'the database read back from its store', preparer: () => undefined, ensuite: () => synchro.baseRelue(), reconnexion: 5_000 },
  ];
  for (const { nom, preparer, ensuite, reconnexion } of cas) {
    it(`connects again after ${nom}`, async () => {
      const normales = { ...serveur.repondre };
      preparer();
      synchro.connecter('page', ACCES);
      await attendre(0);
      serveur.repondre = normales;
      ensuite?.();
      await attendre(reconnexion - 1);
      expect(serveur.vers('/api/sync/jeton')).toHaveLength(1);
      await attendre(1);
      expect(serveur.vers('/api/sync/jeton').map((a) => a.le)).toEqual([0, reconnexion]);
      expect(pousses.some((p) => p.pousse === 'sessionTerminee')).toBe(false);
    });
  }

  it('feeds the engine no piece that waited its turn while the database was read back, and resumes from what is stored', async () => {
    const enAttente: Array<() => void> = [];
    let retenir = false;
    const executer = <T>(tache: (m: Moteur) => T) =>
      new Promise<T>((fait, echec) => {
        const lancer = () => {
          try {
            fait(tache(moteur as unknown as Moteur));
          } catch (erreur) {
            echec(erreur);
          }
        };
        if (retenir) enAttente.push(lancer);
        else lancer();
      });
    synchro = new Synchronisation<string>({ executer, appliquer: executer }, (pousse) => pousses.push(pousse));
    synchro.connecter('page', ACCES);
    await attendre(0);
    retenir = true;
    serveur.envoyer('{"type":"ligne"}\n');
    await attendre(0);
    expect(enAttente).toHaveLength(1);
    moteur.depuis = '1520.37';
    synchro.baseRelue();
    retenir = false;
    enAttente.shift()!();
    await attendre(5_000);
    expect(moteur.recu).toBe('');
    expect(serveur.vers('/synchro/flux').map((a) => a.adresse)).toEqual([
      'https://essai.exemple/synchro/flux',
      'https://essai.exemple/synchro/flux?depuis=1520.37',
    ]);
  });

  it('keeps one stream for every page, and closes it when the last one disconnects', async () => {
    synchro.connecter('une', ACCES);
    synchro.connecter('autre', ACCES);
    await attendre(0);
    expect(serveur.vers('/synchro/flux')).toHaveLength(1);
    synchro.deconnecter('une');
    await attendre(10_000);
    expect(etats().at(-1)).toMatchObject({ connecte: true });
    synchro.deconnecter('autre');
    await attendre(10_000);
    expect(etats().at(-1)).toMatchObject({ connecte: false });
    expect(serveur.vers('/synchro/flux')).toHaveLength(1);
  });
});

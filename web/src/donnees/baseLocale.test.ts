// @vitest-environment jsdom
// The page's `BaseLocale` over a worker connection of the test's own: refusals and the window event, the
// synchronisation state built from the worker's reports and the browser's events, and what the page keeps
// across a reload. Time comes from fake timers.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Ecriture, Refus } from '../domaine';
import { chargerLaPage } from '../essais/page';
import type { Session } from '../socle/session/sessionGardee';
import type * as ModuleBaseLocale from './baseLocale';
import type { ConnexionBase } from './client';
import type { EcritureRefusee as TypeEcritureRefusee } from './ecritureRefusee';
import type {
  AccesSynchro,
  EtatBase,
  EtatDeConnexion,
  IssueDEnvoi,
  LotEnAttente,
  Methode,
  PousseDeSynchro,
  ResultatEcriture,
} from './protocole';

let B: typeof ModuleBaseLocale;
let EcritureRefusee: typeof TypeEcritureRefusee;
let VERSION: string;
beforeAll(async () => {
  chargerLaPage({});
  await (await import('../essais/domaine')).chargerLeDomaineConstruit();
  B = await import('./baseLocale');
  ({ EcritureRefusee } = await import('./ecritureRefusee'));
  ({ VERSION } = await import('../domaine'));
});
beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ now: new Date('2026-11-09T10:00:00.000Z') });
  vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(true);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});
afterAll(() => vi.unstubAllGlobals());

const SESSION = { jeton: 'jeton-secret', appareil: { emetteur: true } } as Session;
const ETAT_BASE: EtatBase = { premiereDescenteFaite: true, aJourLe: null, position: null, dernierLotDecide: 0, lotsEnAttente: 0 };
const CONNECTE: EtatDeConnexion = { connecte: true, connexionEnCours: false, envoiEnCours: false, descenteEnCours: false };
const COUPE: EtatDeConnexion = { ...CONNECTE, connecte: false };

/** A worker connection answering as the test says, and pushing what the test pushes. */
function travailleur(reponses: Partial<Record<Methode, (...args: unknown[]) => unknown>> = {}) {
  const ecouteursEtat = new Set<(etat: EtatBase) => void>();
  const ecouteursSynchro = new Set<(pousse: PousseDeSynchro) => void>();
  const demandes: Array<{ methode: Methode; args: unknown[] }> = [];
  const erreursDObservation: Array<(erreur: string) => void> = [];
  const connexion: ConnexionBase = {
    demander: ((methode: Methode, ...args: unknown[]) => {
      demandes.push({ methode, args });
      const repondre = reponses[methode] ?? (() => (methode === 'etat' ? ETAT_BASE : methode === 'connecter' ? COUPE : null));
      return Promise.resolve().then(() => repondre(...args));
    }) as ConnexionBase['demander'],
    observer: (_sql, _parametres, _surResultat, surErreur) => {
      erreursDObservation.push(surErreur);
      return () => undefined;
    },
    observerCalcul: (_description, _surResultat, surErreur) => {
      erreursDObservation.push(surErreur);
      return () => undefined;
    },
    observerEnvois: (_surResultat, surErreur) => {
      erreursDObservation.push(surErreur);
      return () => undefined;
    },
    surEtat: (ecouteur) => {
      ecouteursEtat.add(ecouteur);
      return () => ecouteursEtat.delete(ecouteur);
    },
    surSynchro: (ecouteur) => {
      ecouteursSynchro.add(ecouteur);
      return () => ecouteursSynchro.delete(ecouteur);
    },
  };
  return {
    connexion,
    demandes,
    erreursDObservation,
    pousser: (pousse: PousseDeSynchro) => ecouteursSynchro.forEach((e) => e(pousse)),
    connexionChange: (etat: EtatDeConnexion) => ecouteursSynchro.forEach((e) => e({ pousse: 'connexion', connexion: etat })),
    envoi: (envoi: IssueDEnvoi) => ecouteursSynchro.forEach((e) => e({ pousse: 'envoi', envoi })),
  };
}

function ouvrir(t = travailleur(), session: Session | null = SESSION) {
  const finDeSession = vi.fn();
  const base = B.ouvrirBaseLocale({ session: () => session, finDeSession, connexion: t.connexion });
  return { base, finDeSession, ...t };
}

const lot = (n: number): LotEnAttente => ({ lot: String(n), ecritures: [], saisiLe: null });
const avancer = (minutes: number) => vi.advanceTimersByTime(minutes * 60_000);
const accesDonne = (demandes: Array<{ methode: Methode; args: unknown[] }>) =>
  demandes.filter((d) => d.methode === 'connecter').map((d) => d.args[0] as AccesSynchro);

describe('writing a lot', () => {
  const ecriture: Ecriture = { table: 'clients', operation: 'PUT', id: 'c1', donnees: { nom: 'Keroval' } };

  it('throws the refusal with its reason and sends no window event', async () => {
    const cas: Array<{ refus: Refus; raison: string }> = [
      { refus: { code: 'nom_manquant', message: 'Donnez le nom.', champ: 'nom' }, raison: 'Donnez le nom.' },
      {
        refus: { code: 'hors_des_droits', message: 'Votre profil ne le permet pas.', aFaire: 'Voyez avec la personne qui gère les comptes.' },
        raison: 'Votre profil ne le permet pas. Voyez avec la personne qui gère les comptes.',
      },
    ];
    const ecrits = vi.fn();
    addEventListener('ambrelune:ecrit', ecrits);
    for (const { refus, raison } of cas) {
      const { base } = ouvrir(travailleur({ ecrire: (): ResultatEcriture => ({ refus }) }));
      const erreur = await base.ecrire([ecriture], {} as never).catch((e: unknown) => e);
      expect(erreur).toBeInstanceOf(EcritureRefusee);
      expect(erreur).toMatchObject({ message: refus.message, raison, refus });
    }
    expect(ecrits).not.toHaveBeenCalled();
    removeEventListener('ambrelune:ecrit', ecrits);
  });

  it('gives the alerts of an accepted lot after sending the window event', async () => {
    const alertes = [{ code: 'seuil', message: 'Le sommier passe sous son seuil.' }];
    const { base } = ouvrir(travailleur({ ecrire: (): ResultatEcriture => ({ alertes, lot: '7' }) }));
    const ecrits = vi.fn();
    addEventListener('ambrelune:ecrit', ecrits);
    expect(await base.ecrire([ecriture], {} as never)).toEqual({ alertes });
    expect(ecrits).toHaveBeenCalledTimes(1);
    removeEventListener('ambrelune:ecrit', ecrits);
  });

  it('logs a failed live query with its SQL, and a failed watch of the queue', () => {
    const console = vi.spyOn(globalThis.console, 'error').mockImplementation(() => undefined);
    const t = ouvrir();
    t.base.observer('SELECT * FROM rien', [], () => undefined);
    t.base.observerEnvois(() => undefined);
    t.erreursDObservation.forEach((echouer) => echouer('no such table: rien'));
    expect(console.mock.calls).toEqual([
      ['Lecture de la base locale :', 'no such table: rien', 'SELECT * FROM rien'],
      ['Lecture de la file des envois :', 'no such table: rien'],
    ]);
  });
});

describe('the synchronisation state', () => {
  it('keeps the last 50 lots accepted since the network came back, and empties them at the next cut', () => {
    const t = ouvrir();
    t.connexionChange(CONNECTE);
    for (let n = 1; n <= 60; n++) t.envoi({ issue: 'accepte', lot: lot(n) });
    t.envoi({ issue: 'refuse', lot: lot(61) });
    expect(t.base.etat().envoyes.map((l) => l.lot)).toEqual(Array.from({ length: 50 }, (_, i) => String(i + 11)));
    expect(t.base.etat().dernierEnvoiLe).toBe('2026-11-09T10:00:00.000Z');
    avancer(3);
    t.connexionChange(COUPE);
    expect(t.base.etat()).toMatchObject({ enLigne: false, envoyes: [], sansReseauDepuis: '2026-11-09T10:03:00.000Z' });
  });

  it('keeps when the network went missing across a reload, until it comes back', () => {
    const avant = ouvrir();
    avant.connexionChange(CONNECTE);
    avant.connexionChange(COUPE);
    avancer(5);
    const apres = ouvrir();
    expect(apres.base.etat().sansReseauDepuis).toBe('2026-11-09T10:00:00.000Z');
    apres.connexionChange({ ...COUPE, connexionEnCours: true });
    expect(apres.base.etat().sansReseauDepuis).toBe('2026-11-09T10:00:00.000Z');
    apres.connexionChange(CONNECTE);
    expect(apres.base.etat()).toMatchObject({ enLigne: true, sansReseauDepuis: null });
    expect(ouvrir().base.etat().sansReseauDepuis).toBeNull();
  });

  it('finds the network missing as the browser, the connection and the page past say', () => {
    const cas: Array<{ nom: string; horsLigne?: boolean; suivre(t: ReturnType<typeof ouvrir>): void; sansReseau: boolean }> = [
      { nom: 'a first connection under way', suivre: (t) => t.connexionChange({ ...COUPE, connexionEnCours: true }), sansReseau: false },
      { nom: 'a first connection that failed', suivre: (t) => t.connexionChange(COUPE), sansReseau: true },
      {
        nom: 'a connection under way with the browser offline',
        horsLigne: true,
        suivre: (t) => t.connexionChange({ ...COUPE, connexionEnCours: true }),
        sansReseau: true,
      },
      {
        nom: 'a reconnection under way after being connected',
        suivre: (t) => {
          t.connexionChange(CONNECTE);
          t.connexionChange({ ...COUPE, connexionEnCours: true });
        },
        sansReseau: true,
      },
      {
        nom: 'the browser going offline while connected',
        suivre: (t) => {
          t.connexionChange(CONNECTE);
          vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
          dispatchEvent(new Event('offline'));
        },
        sansReseau: true,
      },
    ];
    for (const { nom, horsLigne = false, suivre, sansReseau } of cas) {
      localStorage.clear();
      vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(!horsLigne);
      const t = ouvrir();
      suivre(t);
      expect(t.base.etat().sansReseauDepuis !== null, nom).toBe(sansReseau);
      expect(t.base.etat().enLigne, nom).toBe(false);
    }
  });

  it('shows the last failure that was not the network, until the server answers', () => {
    const t = ouvrir();
    const cas: Array<{ envoi: IssueDEnvoi; erreur: string | null }> = [
      { envoi: { issue: 'echec', message: 'Le serveur a refusé la demande.' }, erreur: 'Le serveur a refusé la demande.' },
      { envoi: { issue: 'sansReseau' }, erreur: null },
      { envoi: { issue: 'echec', message: 'Réponse illisible.' }, erreur: 'Réponse illisible.' },
      { envoi: { issue: 'refuse', lot: lot(1) }, erreur: null },
    ];
    for (const { envoi, erreur } of cas) {
      t.envoi(envoi);
      expect(t.base.etat().erreurEnvoi, envoi.issue).toBe(erreur);
    }
  });

  it('ends the session when the server says it is over', () => {
    const t = ouvrir();
    t.pousser({ pousse: 'sessionTerminee' });
    expect(t.finDeSession).toHaveBeenCalledTimes(1);
  });

  it('notifies its listeners of each change only', () => {
    const t = ouvrir();
    const ecouteur = vi.fn();
    t.base.surEtat(ecouteur);
    t.connexionChange(CONNECTE);
    t.connexionChange(CONNECTE);
    t.connexionChange({ ...CONNECTE, envoiEnCours: true });
    expect(ecouteur.mock.calls.map(([etat]) => [etat.enLigne, etat.envoiEnCours])).toEqual([
      [true, false],
      [true, true],
    ]);
  });
});

describe('a refused version', () => {
  const refuser = (t: ReturnType<typeof ouvrir>, essaiLe = Date.now()) =>
    t.envoi({ issue: 'versionRefusee', message: 'Mettez l’application à jour.', versionMinimale: '0.2.0', essaiLe });

  it('is remembered across a reload and handed to the worker, which then waits 10 minutes from its last attempt', async () => {
    const avant = ouvrir();
    refuser(avant);
    avancer(4);
    refuser(avant);
    expect(avant.base.etat()).toMatchObject({
      versionRefusee: { minimale: '0.2.0', depuis: '2026-11-09T10:00:00.000Z' },
      erreurEnvoi: 'Mettez l’application à jour.',
    });
    const apres = ouvrir();
    expect(apres.base.etat().versionRefusee).toEqual({ minimale: '0.2.0', depuis: '2026-11-09T10:00:00.000Z' });
    await apres.base.connecter();
    expect(accesDonne(apres.demandes)).toMatchObject([
      { jeton: 'jeton-secret', emetteur: true, versionRefusee: { version: VERSION, essaiLe: Date.parse('2026-11-09T10:04:00.000Z') } },
    ]);
  });

  it('is forgotten once the server answers', async () => {
    const t = ouvrir();
    refuser(t);
    t.envoi({ issue: 'accepte', lot: lot(1) });
    expect(t.base.etat().versionRefusee).toBeNull();
    const apres = ouvrir();
    await apres.base.connecter();
    expect(accesDonne(apres.demandes)[0]?.versionRefusee).toBeNull();
  });

  it('is forgotten at start when it was kept for another version or does not read: the upload tries at once', async () => {
    const cas = [
      { nom: 'another version', texte: JSON.stringify({ version: '0.0.9', minimale: null, depuis: '2026-11-09T09:00:00.000Z', essaiLe: Date.now() }) },
      { nom: 'not JSON', texte: '{version' },
      { nom: 'no attempt time', texte: JSON.stringify({ version: VERSION, minimale: null, depuis: '2026-11-09T09:00:00.000Z' }) },
    ];
    for (const { nom, texte } of cas) {
      localStorage.setItem('am.versionRefusee', texte);
      const t = ouvrir();
      await t.base.connecter();
      expect(accesDonne(t.demandes)[0]?.versionRefusee, nom).toBeNull();
      expect(t.base.etat().versionRefusee, nom).toBeNull();
      expect(localStorage.getItem('am.versionRefusee'), nom).toBeNull();
    }
  });
});

describe('connecting', () => {
  it('asks nothing of the worker without a session', async () => {
    const t = ouvrir(travailleur(), null);
    await t.base.connecter();
    expect(accesDonne(t.demandes)).toEqual([]);
  });

  it('gives the worker the absolute addresses and the version header', async () => {
    const t = ouvrir();
    await t.base.connecter();
    expect(accesDonne(t.demandes)).toEqual([
      {
        jeton: 'jeton-secret',
        emetteur: true,
        api: `${location.origin}/api`,
        synchro: `${location.origin}/synchro`,
        version: { entete: 'X-Ambrelune-Version', valeur: VERSION },
        versionRefusee: null,
      },
    ]);
  });
});

// @vitest-environment jsdom
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { chargerLaPage } from '../../essais/page';
import { demarrerBouchon, json, type ReponseDuBouchon, type ServeurBouchon } from '../../essais/serveurBouchon';
import type { ErreurServeur as TypeErreurServeur } from '../appels';
import type * as ModuleSession from './sessionGardee';
import type { Session } from './sessionGardee';

// The server address is fixed when the page loads: the modules are loaded once the stub server is up.
let bouchon: ServeurBouchon;
let S: typeof ModuleSession;
let ErreurServeur: typeof TypeErreurServeur;
beforeAll(async () => {
  bouchon = await demarrerBouchon();
  chargerLaPage({ reglages: { CFG_AM_SERVEUR: `${bouchon.adresse}/` } });
  await (await import('../../essais/domaine')).chargerLeDomaineConstruit();
  S = await import('./sessionGardee');
  ({ ErreurServeur } = await import('../appels'));
});
afterAll(async () => {
  await bouchon.arreter();
  vi.unstubAllEnvs();
  vi.unstubAllGlobals();
});
beforeEach(() => {
  localStorage.clear();
  bouchon.requetes.length = 0;
});

const SESSION: Session = {
  jeton: 'jt-secret-1',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: 'u1', nom: 'Mariama Bah', telephone: '622000000', role: 'Gérante', administrateur: true },
  abonne: {
    id: 'a1',
    nom: 'Keroval Carburants',
    nomCourt: 'Keroval',
    sousDomaine: 'keroval-carburants',
    ville: 'Conakry',
    modules: { marketeur: true, transport: false, station: false },
  },
  appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: true },
};
const EXPIREE: Session = { ...SESSION, expireLe: '2020-01-01T00:00:00.000Z' };
const RENOUVELEE: Session = { ...SESSION, jeton: 'jt-secret-2', expireLe: '2027-01-09T10:52:00.000Z' };
const corpsRecu = (i = 0): unknown => JSON.parse(bouchon.requetes[i]?.corps || 'null');

describe('the kept session', () => {
  const cas: Array<{ nom: string; texte: string | null; gardee: Session | null }> = [
    { nom: 'none kept', texte: null, gardee: null },
    { nom: 'a text that does not parse', texte: '{"jeton":', gardee: null },
    { nom: 'a session without token', texte: JSON.stringify({ ...SESSION, jeton: '' }), gardee: null },
    { nom: 'a text that is no object', texte: '"jt"', gardee: null },
    { nom: 'an expired session, which only the server may end', texte: JSON.stringify(EXPIREE), gardee: EXPIREE },
  ];
  for (const { nom, texte, gardee } of cas) {
    it(`reads ${nom}`, () => {
      if (texte !== null) localStorage.setItem('am.session', texte);
      expect(S.sessionGardee()).toEqual(gardee);
    });
  }

  it('is kept under the session key until forgotten', () => {
    expect(S.garderSession(SESSION)).toBe(SESSION);
    expect(S.sessionGardee()).toEqual(SESSION);
    S.oublierSession();
    expect(localStorage.getItem('am.session')).toBeNull();
  });
});

describe('signing in', () => {
  it("sends the device with the credentials to the build's server and keeps the answer", async () => {
    bouchon.repondre = () => json(200, SESSION);
    await expect(S.connecter('622000000', 'mot de passe')).resolves.toEqual(SESSION);
    const { id, secret } = JSON.parse(localStorage.getItem('am.appareil') ?? 'null') as { id: string; secret: string };
    expect(bouchon.requetes[0]).toMatchObject({ methode: 'POST', chemin: '/api/auth/connexion' });
    expect(corpsRecu()).toEqual({
      telephone: '622000000',
      motDePasse: 'mot de passe',
      appareil: { id, nom: 'Poste du bureau', genre: 'poste', secret },
    });
    expect(secret).toMatch(/^[0-9a-f]{64}$/);
    expect(S.sessionGardee()).toEqual(SESSION);
  });

  const refus: Array<{ nom: string; reponse: ReponseDuBouchon; message: string; nouvelAppareil: boolean }> = [
    {
      nom: 'a wrong password',
      reponse: json(401, { message: 'Numéro ou mot de passe inexact.' }),
      message: 'Numéro ou mot de passe inexact.',
      nouvelAppareil: false,
    },
    {
      nom: 'a device known under another secret, which then draws a new identity',
      reponse: json(409, { message: 'Appareil non reconnu.', champ: 'appareil' }),
      message: 'Appareil non reconnu.',
      nouvelAppareil: true,
    },
    {
      nom: 'another conflict, which keeps the identity',
      reponse: json(409, { message: 'Réessayez.' }),
      message: 'Réessayez.',
      nouvelAppareil: false,
    },
  ];
  for (const { nom, reponse, message, nouvelAppareil } of refus) {
    it(`passes on the server's refusal of ${nom}, and keeps no session`, async () => {
      bouchon.repondre = () => reponse;
      await expect(S.connecter('622000000', 'faux')).rejects.toThrow(message);
      const envoye = (corpsRecu() as { appareil: { id: string; secret: string } }).appareil;
      await expect(S.connecter('622000000', 'faux')).rejects.toThrow(message);
      const renvoye = (corpsRecu(1) as { appareil: { id: string; secret: string } }).appareil;
      expect(renvoye.id === envoye.id).toBe(!nouvelAppareil);
      expect(renvoye.secret === envoye.secret).toBe(!nouvelAppareil);
      expect(S.sessionGardee()).toBeNull();
    });
  }
});

describe('renewing the session', () => {
  const cas: Array<{ nom: string; reponse: ReponseDuBouchon | 'coupure'; donne: Session | null }> = [
    { nom: 'keeps and gives the fresh session', reponse: json(200, RENOUVELEE), donne: RENOUVELEE },
    { nom: 'ends the session answered 401', reponse: json(401, {}), donne: null },
    { nom: 'ends the session answered 403', reponse: json(403, { message: 'Compte désactivé.' }), donne: null },
    { nom: 'keeps the session offline', reponse: 'coupure', donne: SESSION },
    { nom: 'keeps the session on a server error', reponse: json(500, {}), donne: SESSION },
    { nom: 'keeps the session on another refusal', reponse: json(409, { message: 'Réessayez.' }), donne: SESSION },
  ];
  for (const { nom, reponse, donne } of cas) {
    it(nom, async () => {
      S.garderSession(SESSION);
      bouchon.repondre = () => reponse;
      await expect(S.rafraichir(SESSION)).resolves.toEqual(donne);
      expect(S.sessionGardee()).toEqual(donne);
      expect(bouchon.requetes[0]).toMatchObject({ methode: 'GET', chemin: '/api/auth/session' });
      expect(bouchon.requetes[0]?.entetes.authorization).toBe('Bearer jt-secret-1');
    });
  }
});

describe('signing out', () => {
  for (const reponse of [{ statut: 204 }, 'coupure', json(401, {})] as const) {
    const issue = typeof reponse === 'string' ? reponse : reponse.statut;
    it(`tells the server and forgets the session (answer ${issue})`, async () => {
      S.garderSession(SESSION);
      bouchon.repondre = () => reponse;
      await S.deconnecter(SESSION);
      expect(bouchon.requetes[0]).toMatchObject({ methode: 'POST', chemin: '/api/auth/deconnexion', corps: '' });
      expect(bouchon.requetes[0]?.entetes.authorization).toBe('Bearer jt-secret-1');
      expect(S.sessionGardee()).toBeNull();
    });
  }
});

describe('changing the password', () => {
  it('sends the old and new passwords with the token', async () => {
    bouchon.repondre = () => ({ statut: 204 });
    await S.changerMotDePasse(SESSION, 'ancien-1', 'nouveau-2');
    expect(bouchon.requetes[0]).toMatchObject({ methode: 'POST', chemin: '/api/auth/mot-de-passe' });
    expect(corpsRecu()).toEqual({ ancien: 'ancien-1', nouveau: 'nouveau-2' });
  });

  it("passes on the server's refusal", async () => {
    bouchon.repondre = () => json(422, { message: 'Le mot de passe actuel est inexact.' });
    const erreur = await S.changerMotDePasse(SESSION, 'faux', 'nouveau-2').catch((e: unknown) => e);
    expect(erreur).toBeInstanceOf(ErreurServeur);
    expect(erreur).toMatchObject({ statut: 422, message: 'Le mot de passe actuel est inexact.' });
  });
});

it('never writes the token to the console', async () => {
  const ecrits = (['log', 'info', 'warn', 'error', 'debug'] as const).map((niveau) => vi.spyOn(console, niveau));
  for (const reponse of [json(200, RENOUVELEE), json(403, {}), 'coupure', json(500, {})] as const) {
    bouchon.repondre = () => reponse;
    await S.rafraichir(SESSION);
    await S.deconnecter(SESSION);
    await S.changerMotDePasse(SESSION, 'a', 'b').catch(() => undefined);
  }
  const tout = JSON.stringify(ecrits.flatMap((ecrit) => ecrit.mock.calls));
  expect(tout).not.toMatch(/jt-secret/);
  for (const ecrit of ecrits) ecrit.mockRestore();
});

import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { ENTETE_DE_VERSION, VERSION } from '../domaine';
import { chargerLeDomaineConstruit } from '../essais/domaine';
import { demarrerBouchon, json, type ReponseDuBouchon, type ServeurBouchon } from '../essais/serveurBouchon';
import { appeler, DELAI_D_APPEL_MS, DEMANDE_REFUSEE, ErreurServeur, SansReseau, type OptionsDAppel } from './appels';

let bouchon: ServeurBouchon;
beforeAll(async () => {
  await chargerLeDomaineConstruit();
  bouchon = await demarrerBouchon();
});
afterAll(() => bouchon.arreter());
afterEach(() => {
  bouchon.requetes.length = 0;
  vi.useRealTimers();
});

const appelerLeBouchon = (chemin: string, options: OptionsDAppel = {}) =>
  appeler(chemin, { serveur: bouchon.adresse, ...options });

describe('the outcome of a call', () => {
  type Refus = { statut: number; message: string; donnees: unknown };
  type Issue = { donne: unknown } | { refus: Refus } | 'SansReseau';
  interface Cas {
    nom: string;
    reponse: ReponseDuBouchon;
    issue: Issue;
  }
  /** A JSON refusal, and the ErreurServeur it gives. */
  const refus = (statut: number, corps: object, message: string): Pick<Cas, 'reponse' | 'issue'> => ({
    reponse: json(statut, corps),
    issue: { refus: { statut, message, donnees: corps } },
  });
  const phrase = 'Ce numéro de téléphone a déjà un compte.';
  const proxy = { statut: 503, corps: '<html><body>Service Unavailable</body></html>', type: 'text/html' };
  const cas: Cas[] = [
    { nom: 'a JSON answer gives its value', reponse: json(200, { nom: 'Keroval' }), issue: { donne: { nom: 'Keroval' } } },
    { nom: 'an empty answer gives null', reponse: { statut: 200 }, issue: { donne: null } },
    { nom: 'a 204 gives nothing', reponse: { statut: 204 }, issue: { donne: undefined } },
    { nom: "a 503 with a proxy's HTML page is no network", reponse: proxy, issue: 'SansReseau' },
    { nom: 'a success that is not JSON is no network', reponse: { statut: 200, corps: '<p>' }, issue: 'SansReseau' },
    { nom: 'a 500 without message is no network', reponse: json(500, { erreur: 'panne' }), issue: 'SansReseau' },
    { nom: 'an empty 502 is no network', reponse: { statut: 502 }, issue: 'SansReseau' },
    { nom: 'a 409 with message is refused with it', ...refus(409, { message: phrase }, phrase) },
    { nom: 'a 500 with message is refused with it', ...refus(500, { message: phrase }, phrase) },
    { nom: 'a 400 with {} is refused in our own words', ...refus(400, {}, DEMANDE_REFUSEE) },
    { nom: 'a message that is not text is replaced by our own words', ...refus(422, { message: 42 }, DEMANDE_REFUSEE) },
    { nom: 'a refused version keeps its body', ...refus(426, { versionMinimale: '0.2.0' }, DEMANDE_REFUSEE) },
  ];
  for (const { nom, reponse, issue } of cas) {
    it(nom, async () => {
      bouchon.repondre = () => reponse;
      const appel = appelerLeBouchon('/utilisateurs', { corps: {} });
      if (issue === 'SansReseau') {
        await expect(appel).rejects.toThrow(new SansReseau());
      } else if ('refus' in issue) {
        const erreur = await appel.catch((e: unknown) => e);
        expect(erreur).toBeInstanceOf(ErreurServeur);
        expect(erreur).toMatchObject(issue.refus);
      } else {
        await expect(appel).resolves.toEqual(issue.donne);
      }
    });
  }

  it('a server that cannot be reached is no network', async () => {
    const ferme = await demarrerBouchon();
    await ferme.arreter();
    await expect(appeler('/auth/abonne', { serveur: ferme.adresse })).rejects.toThrow(new SansReseau());
  });

  it('a server that does not answer is given up after 30 s as no network', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    bouchon.repondre = () => null;
    let issue: unknown = 'en attente';
    const appel = appelerLeBouchon('/auth/session').catch((e: unknown) => (issue = e));
    while (bouchon.requetes.length === 0) await new Promise((suite) => setImmediate(suite));
    await vi.advanceTimersByTimeAsync(DELAI_D_APPEL_MS - 1);
    expect(issue).toBe('en attente');
    await vi.advanceTimersByTimeAsync(1);
    await appel;
    expect(issue).toBeInstanceOf(SansReseau);
  });
});

describe('the request of a call', () => {
  interface Cas {
    nom: string;
    options: OptionsDAppel;
    methode: string;
    corps: string;
    type?: string;
    autorisation?: string;
  }
  const cas: Cas[] = [
    { nom: 'a call without body is a GET', options: {}, methode: 'GET', corps: '' },
    {
      nom: 'a call with a body is a POST of its JSON',
      options: { corps: { telephone: '622000000', motDePasse: 'secret' } },
      methode: 'POST',
      corps: '{"telephone":"622000000","motDePasse":"secret"}',
      type: 'application/json',
    },
    {
      nom: 'a token is sent as a bearer, and a POST may have no body',
      options: { methode: 'POST', jeton: 'jt-123' },
      methode: 'POST',
      corps: '',
      autorisation: 'Bearer jt-123',
    },
    {
      nom: 'an empty object is a body',
      options: { corps: {}, jeton: null },
      methode: 'POST',
      corps: '{}',
      type: 'application/json',
    },
  ];
  for (const { nom, options, methode, corps, type, autorisation } of cas) {
    it(`${nom}, stating the application's version`, async () => {
      bouchon.repondre = () => ({ statut: 204 });
      await appelerLeBouchon('/auth/deconnexion', options);
      const [requete] = bouchon.requetes;
      expect(requete).toMatchObject({ methode, chemin: '/api/auth/deconnexion', corps });
      expect(requete?.entetes[ENTETE_DE_VERSION.toLowerCase()]).toBe(VERSION);
      expect(requete?.entetes['content-type']).toBe(type);
      expect(requete?.entetes.authorization).toBe(autorisation);
    });
  }

  it('states the version on a refused call too', async () => {
    bouchon.repondre = () => json(403, {});
    await appelerLeBouchon('/auth/session', { jeton: 'jt' }).catch(() => undefined);
    expect(bouchon.requetes[0]?.entetes['x-ambrelune-version']).toBe(VERSION);
  });
});

// The worker's synchronisation in Chromium against the real server on a loopback port, with a company of
// its own: lots written offline leave in order when the server comes back, a refused lot comes back, a
// 401 stops the loops, a 426 stops uploads and another version tries at once, tabs share one uploader.
// Each test has a database file and a device of its own.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import type { Ecriture } from '../src/domaine';
import type { AccesSynchro, IssueDEnvoi, PousseDeSynchro } from '../src/donnees/protocole';
import { type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { accesDeSynchro, demarrerLeServeur, ENTETE_DE_VERSION, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/base.html';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let onglets: Page[] = [];
let session: SessionDEssai;
let essais = 0;

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  const onglet = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(onglet.url()).origin);
  await onglet.close();
});
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});
beforeEach(async () => {
  essais += 1;
  session = await serveur.connecter(`0f8fad5b-d9cb-469f-a165-${String(essais).padStart(12, '0')}`);
  page = await ouvrirUnOnglet();
});
afterEach(async () => {
  for (const onglet of onglets) await onglet.close();
  onglets = [];
  await serveur.relancer();
});

/** A tab on the test's database file (window.base), whose synchronisation reports go to window.pousses. */
async function ouvrirUnOnglet(): Promise<Page> {
  const onglet = await navigateur.ouvrirUnOnglet(PAGE);
  onglets.push(onglet);
  await onglet.waitForFunction(() => window.essaiBase !== undefined);
  await onglet.evaluate(async (fichier) => {
    const pousses: PousseDeSynchro[] = [];
    Object.assign(window, { pousses });
    const base = window.essaiBase.connecter(fichier, 'partage');
    base.surSynchro((p) => pousses.push(p));
    await base.demander('etat');
  }, `synchro-${essais}.db`);
  return onglet;
}

function acces(autres: Partial<AccesSynchro> = {}): AccesSynchro {
  return { ...accesDeSynchro(serveur, session), ...autres };
}

const synchroniser = (a: AccesSynchro, onglet = page) => onglet.evaluate((a) => window.base.demander('connecter', a), a);

/** Of this test's reminder n: the company's server holds the other tests' ones too. */
const idDuRappel = (n: number) => `b0000000-0000-4000-8000-${String(essais * 100 + n).padStart(12, '0')}`;

/** A reminder of the signed-in person; `abonne`: another company's, which only the server sees. */
async function ecrireUnRappel(n: number, abonne = session.abonne.id, onglet = page): Promise<string> {
  const rappel: Ecriture = {
    table: 'rappels_alertes',
    operation: 'PUT',
    id: idDuRappel(n),
    donnees: {
      abonne_id: abonne,
      utilisateur_id: session.utilisateur.id,
      signature: `alerte-${n}`,
      jusquau: '2026-11-16',
      cree_le: '2026-11-09T10:52:00.000Z',
    },
  };
  const contexte = {
    abonneId: abonne,
    utilisateurId: session.utilisateur.id,
    appareilId: session.appareil.id,
    emetteur: session.appareil.emetteur,
    maintenant: '2026-11-09T10:52:00.000Z',
  };
  const resultat = await onglet.evaluate(([e, c]) => window.base.demander('ecrire', [e], c), [rappel, contexte] as const);
  if (!('lot' in resultat) || resultat.lot === null) throw new Error(`lot non écrit : ${JSON.stringify(resultat)}`);
  return resultat.lot;
}

const pousses = (onglet = page) => onglet.evaluate(() => (window as unknown as { pousses: PousseDeSynchro[] }).pousses);
const issues = async (onglet = page): Promise<IssueDEnvoi[]> =>
  (await pousses(onglet)).flatMap((p) => (p.pousse === 'envoi' ? [p.envoi] : []));
const decisions = async (onglet = page) =>
  (await issues(onglet)).flatMap((i) => (i.issue === 'accepte' || i.issue === 'refuse' ? [[i.issue, i.lot.lot]] : []));
const lire = (sql: string, parametres: unknown[] = []) =>
  page.evaluate(([sql, parametres]) => window.base.demander('lire', sql, parametres), [sql, parametres] as const);
const lotsEnAttente = async () => (await page.evaluate(() => window.base.demander('etat'))).lotsEnAttente;

describe('the synchronisation in the browser', () => {
  it('sends the lots written offline, in order, when the server comes back', async () => {
    await serveur.arreter();
    await synchroniser(acces());
    const lots = [await ecrireUnRappel(1), await ecrireUnRappel(2)];
    await expect.poll(async () => (await issues()).map((i) => i.issue)).toContain('sansReseau');
    expect(await decisions()).toEqual([]);
    await serveur.relancer();
    await expect.poll(decisions, { timeout: 15_000 }).toEqual(lots.map((lot) => ['accepte', lot]));
    expect(await lotsEnAttente()).toBe(0);
  });

  it('takes a refused lot out of the queue, sends the next one, and the refusal comes back down the stream', async () => {
    await synchroniser(acces());
    const lots = [await ecrireUnRappel(1, 'a0000000-0000-4000-8000-00000000ffff'), await ecrireUnRappel(2)];
    await expect.poll(decisions, { timeout: 5_000 }).toEqual([
      ['refuse', lots[0]],
      ['accepte', lots[1]],
    ]);
    expect(await lotsEnAttente()).toBe(0);
    await expect.poll(() => lire('SELECT operation, table_cible FROM envois_refuses'), { timeout: 5_000 }).toEqual([
      { operation: 'PUT', table_cible: 'rappels_alertes' },
    ]);
    const rappels = () => lire('SELECT signature FROM rappels_alertes WHERE id IN (?, ?)', [idDuRappel(1), idDuRappel(2)]);
    await expect.poll(rappels).toEqual([{ signature: 'alerte-2' }]);
  });

  it('keeps one uploader for every tab: each lot leaves once, and every tab hears of it', async () => {
    const autre = await ouvrirUnOnglet();
    await synchroniser(acces());
    await synchroniser(acces(), autre);
    const lots = [await ecrireUnRappel(1), await ecrireUnRappel(2, session.abonne.id, autre)];
    const attendues = lots.map((lot) => ['accepte', lot]);
    await expect.poll(() => decisions(), { timeout: 5_000 }).toEqual(attendues);
    expect(await decisions(autre)).toEqual(attendues);
  });

  it('stops both loops at a 401, and the queued lot leaves after the next sign-in', async () => {
    const lot = await ecrireUnRappel(1);
    await synchroniser(acces({ jeton: 'jeton-inconnu' }));
    await expect.poll(async () => (await pousses()).some((p) => p.pousse === 'sessionTerminee')).toBe(true);
    const connexions = (await pousses()).flatMap((p) => (p.pousse === 'connexion' ? [p.connexion] : []));
    expect(connexions.at(-1)).toMatchObject({ connecte: false, connexionEnCours: false });
    expect(await lotsEnAttente()).toBe(1);
    await synchroniser(acces());
    await expect.poll(decisions, { timeout: 5_000 }).toEqual([['accepte', lot]]);
  });

  it('stops uploads at a 426, and an updated application tries at once', async () => {
    const lot = await ecrireUnRappel(1);
    await synchroniser(acces({ version: { entete: ENTETE_DE_VERSION, valeur: '0.0.9' } }));
    await expect.poll(issues).toEqual([expect.objectContaining({ issue: 'versionRefusee', versionMinimale: '0.1.0' })]);
    const { essaiLe } = (await issues())[0] as { essaiLe: number };
    expect(await lotsEnAttente()).toBe(1);
    // Less than the 5 s of a retry: the new version does not wait.
    await synchroniser(acces({ versionRefusee: { version: '0.0.9', essaiLe } }));
    await expect.poll(decisions, { timeout: 3_000 }).toEqual([['accepte', lot]]);
  });
});

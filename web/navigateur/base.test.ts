// The local database in Chromium: the worker, its WebAssembly engine and the file's IndexedDB store,
// driven through the page's client on the test page (navigateur/pages/base.ts). One browser for the
// file; each test has a database file of its own, so its own worker, lock and store.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { GenreDeTravailleur } from '../src/donnees/choixDuTravailleur';
import type { MomentDArret } from '../src/donnees/client';
import type { Ecriture } from '../src/domaine';
import { attendreQue, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';

const PAGE = '/navigateur/pages/base.html';
const ABONNE = 'a0000000-0000-4000-8000-000000000001';

let navigateur: NavigateurOuvert;
let onglets: Page[] = [];
let fichier = '';
let essais = 0;
beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
});
afterAll(async () => {
  await navigateur?.fermer();
});
beforeEach(() => {
  fichier = `essai-${++essais}.db`;
  navigateur.erreurs.length = 0;
});
afterEach(async () => {
  for (const onglet of onglets) await onglet.close();
  onglets = [];
});

async function ouvrirUnOnglet(): Promise<Page> {
  const onglet = await navigateur.ouvrirUnOnglet(PAGE);
  onglets.push(onglet);
  return onglet;
}

/** Connects the page to the test's file (window.base); resolves once the worker has it open. */
async function connecter(page: Page, genre: GenreDeTravailleur = 'partage'): Promise<void> {
  await page.waitForFunction(() => window.essaiBase !== undefined);
  await page.evaluate(([fichier, genre]) => window.essaiBase.connecter(fichier, genre).demander('etat'), [fichier, genre] as const);
}

/** A reminder: a table every device writes whose rows point to nothing that must exist. */
const rappel = (n: number, id = `b0000000-0000-4000-8000-${String(n).padStart(12, '0')}`): Ecriture => ({
  table: 'rappels_alertes',
  operation: 'PUT',
  id,
  donnees: {
    abonne_id: ABONNE,
    utilisateur_id: 'c0000000-0000-4000-8000-000000000001',
    signature: `alerte-${n}`,
    jusquau: '2026-11-16',
    cree_le: '2026-11-09T10:52:00.000Z',
  },
});

function ecrire(page: Page, ecritures: Ecriture[], emetteur = false): Promise<unknown> {
  const contexte = { abonneId: ABONNE, utilisateurId: null, appareilId: null, emetteur, maintenant: '2026-11-09T10:52:00.000Z' };
  return page.evaluate(([ecritures, contexte]) => window.base.demander('ecrire', ecritures, contexte), [ecritures, contexte] as const);
}

function lire(page: Page, sql: string): Promise<unknown[]> {
  return page.evaluate((sql) => window.base.demander('lire', sql, []), sql);
}

const signatures = async (page: Page) =>
  (await lire(page, 'SELECT signature FROM rappels_alertes ORDER BY signature')).map((l) => (l as { signature: string }).signature);

const lotsEnAttente = async (page: Page) => (await page.evaluate(() => window.base.demander('etat'))).lotsEnAttente;

describe('the local database in the browser', () => {
  it('keeps a written lot across a reload of the page', async () => {
    const page = await ouvrirUnOnglet();
    await connecter(page);
    expect(await ecrire(page, [rappel(1), rappel(2)])).toEqual({ alertes: [], lot: '1' });
    await page.reload();
    await connecter(page);
    expect(await signatures(page)).toEqual(['alerte-1', 'alerte-2']);
    expect(await lotsEnAttente(page)).toBe(1);
    expect(await lire(page, 'PRAGMA integrity_check')).toEqual([{ integrity_check: 'ok' }]);
  });

  it('leaves a refused lot out entirely', async () => {
    const page = await ouvrirUnOnglet();
    await connecter(page);
    expect(await ecrire(page, [rappel(1), rappel(2, 'pas-un-identifiant')])).toMatchObject({
      refus: { code: 'identifiant_invalide' },
    });
    expect(await signatures(page)).toEqual([]);
    expect(await lotsEnAttente(page)).toBe(0);
    expect(navigateur.erreurs).toEqual([]);
  });

  const arrets: Array<{ moment: MomentDArret; possibles: string[][] }> = [
    { moment: 'avantLeStockage', possibles: [['alerte-1']] },
    { moment: 'pendantLeStockage', possibles: [['alerte-1'], ['alerte-1', 'alerte-2', 'alerte-3']] },
  ];
  it.each(arrets)('stopped $moment, keeps the whole lot or nothing of it', async ({ moment, possibles }) => {
    const page = await ouvrirUnOnglet();
    await connecter(page);
    await ecrire(page, [rappel(1)]);
    const arret = page.evaluate((moment) => window.base.arreterPourUnEssai(moment), moment);
    void ecrire(page, [rappel(2), rappel(3)]).catch(() => undefined); // never answered
    await arret;
    await page.reload();
    await connecter(page);
    const lues = await signatures(page);
    expect(possibles).toContainEqual(lues);
    expect(await lotsEnAttente(page)).toBe(lues.length === 1 ? 1 : 2);
    expect(await lire(page, 'PRAGMA integrity_check')).toEqual([{ integrity_check: 'ok' }]);
  });

  it('fails a write whose IndexedDB transaction failed, and goes on from the stored file', async () => {
    const page = await ouvrirUnOnglet();
    await connecter(page);
    const arret = page.evaluate(() => window.base.arreterPourUnEssai('echecDuStockage'));
    await expect(ecrire(page, [rappel(1)])).rejects.toThrow(/abandonn|abort/i);
    await arret;
    expect(await signatures(page)).toEqual([]);
    await ecrire(page, [rappel(2)]);
    await page.reload();
    await connecter(page);
    expect(await signatures(page)).toEqual(['alerte-2']);
  });

  it('reopens with every row after the worker gave the free pages back and folded its blocks', async () => {
    const page = await ouvrirUnOnglet();
    await connecter(page);
    const signature = (n: number) => `alerte-${n}-${'x'.repeat(1500)}`;
    const rappelLong = (n: number): Ecriture => {
      const ecriture = rappel(n);
      return { ...ecriture, donnees: { ...ecriture.donnees, signature: signature(n) } };
    };
    for (let debut = 0; debut < 3000; debut += 1000) {
      await ecrire(page, Array.from({ length: 1000 }, (_, i) => rappelLong(debut + i)));
    }
    await page.evaluate(() => window.base.terminerLesLotsPourUnEssai());
    // Once no commit came for a while, the worker looks after the file on its own.
    await vi.waitUntil(
      () =>
        page.evaluate(async (fichier) => {
          const pragma = async (nom: string) => Object.values((await window.base.demander('lire', `PRAGMA ${nom}`, []))[0]!)[0] as number;
          const stockes = await window.essaiBase.enregistrementsStockes(fichier);
          return (await pragma('freelist_count')) * 10 <= (await pragma('page_count')) && stockes.segments > 0 && stockes.blocs <= 1024;
        }, fichier),
      { interval: 200, timeout: 60_000 },
    );
    await page.reload();
    await connecter(page);
    expect(await lire(page, 'SELECT count(*) AS n, sum(length(signature)) AS octets FROM rappels_alertes')).toEqual([
      { n: 3000, octets: Array.from({ length: 3000 }, (_, n) => signature(n).length).reduce((a, b) => a + b) },
    ]);
    expect(await lotsEnAttente(page)).toBe(0);
    expect(await lire(page, 'PRAGMA integrity_check')).toEqual([{ integrity_check: 'ok' }]);
  });

  it('shows two tabs one database: a write in one re-runs the live query of the other', async () => {
    const page = await ouvrirUnOnglet();
    await connecter(page);
    const autre = await ouvrirUnOnglet();
    await connecter(autre);
    await autre.evaluate(() => {
      const resultats: unknown[] = [];
      Object.assign(window, { resultats });
      window.base.observer('SELECT signature FROM rappels_alertes', [], (lignes) => resultats.push(lignes), () => undefined);
    });
    const resultats = () => autre.evaluate(() => (window as unknown as { resultats: unknown[] }).resultats);
    await autre.waitForFunction(() => (window as unknown as { resultats: unknown[] }).resultats.length === 1);
    await ecrire(page, [rappel(1)]);
    await autre.waitForFunction(() => (window as unknown as { resultats: unknown[] }).resultats.length === 2);
    expect(await resultats()).toEqual([[], [{ signature: 'alerte-1' }]]);
  });

  it('says from its rows whether a record may be deleted, and with which lot', async () => {
    const page = await ouvrirUnOnglet();
    await connecter(page);
    const cite = 'c0000000-0000-4000-8000-000000000001';
    const libre = 'c0000000-0000-4000-8000-000000000099';
    const client: Ecriture = {
      table: 'clients',
      operation: 'PUT',
      id: cite,
      donnees: { abonne_id: ABONNE, nom: 'Station Kaloum', genre: 'station', actif: 1, cree_le: '2026-11-01T08:00:00.000Z' },
    };
    const bon = await page.evaluate(([abonne, cite]) => window.essaiBase.bonRepris(0, abonne, cite), [ABONNE, cite] as const);
    expect(await ecrire(page, [client, bon], true)).toMatchObject({ lot: '1' });
    const reponses = await page.evaluate(
      ([cite, libre]) =>
        Promise.all([
          window.base.demander('pourquoiNePasSupprimer', 'clients', cite),
          window.base.demander('planDeSuppression', 'clients', cite),
          window.base.demander('pourquoiNePasSupprimer', 'clients', libre),
          window.base.demander('planDeSuppression', 'clients', libre),
        ]),
      [cite, libre] as const,
    );
    const phrase = 'Ce client porte 1 bon de livraison : désactivez-le.';
    expect(reponses).toEqual([
      phrase,
      { bloque: phrase },
      null,
      { ecritures: [{ table: 'clients', operation: 'DELETE', id: libre, donnees: null }] },
    ]);
    await expect(page.evaluate(() => window.base.demander('planDeSuppression', 'pas une table' as 'clients', 'x'))).rejects.toThrow(
      /Nom invalide/,
    );
  });

  it('lets a second dedicated worker open the file only once the first let it go', async () => {
    const page = await ouvrirUnOnglet();
    await connecter(page, 'dedie');
    await ecrire(page, [rappel(1)]);
    const autre = await ouvrirUnOnglet();
    await autre.waitForFunction(() => window.essaiBase !== undefined);
    await autre.evaluate((fichier) => {
      Object.assign(window, { ouverte: false });
      void window.essaiBase.connecter(fichier, 'dedie').demander('etat').then(() => Object.assign(window, { ouverte: true }));
    }, fichier);
    // The second worker waits for the file's lock, which the first one holds.
    await attendreQue(
      autre,
      async (verrou) => ((await navigator.locks.query()).pending ?? []).some((l) => l.name === verrou),
      `ambrelune-base:${fichier}`,
    );
    expect(await autre.evaluate(() => (window as unknown as { ouverte: boolean }).ouverte)).toBe(false);
    await page.close();
    await autre.waitForFunction(() => (window as unknown as { ouverte: boolean }).ouverte);
    expect(await signatures(autre)).toEqual(['alerte-1']);
  });
});

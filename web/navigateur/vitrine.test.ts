// The design showcase in Chromium, on 9 November 2026: it opens signed out with the network cut, without
// a server call or a database worker; its pickers and its sample list work on the built-in data.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';


let navigateur: NavigateurOuvert;
let page: Page;
const appelsAuServeur: string[] = [];
let travailleurs = 0;

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur();
  page = await navigateur.ouvrirUnOnglet('/design');
  await page.clock.setFixedTime(new Date('2026-11-09T10:52:00.000Z'));
  // The network is cut: every call to a server fails, and is counted.
  await page.route(/\/(api|synchro)(\/|$)/, async (route) => {
    appelsAuServeur.push(route.request().url());
    await route.abort('internetdisconnected');
  });
  // The database's worker (travailleur.ts); the worker that compiles the domain's module is no database.
  page.on('worker', (travailleur) => {
    if (/\/travailleur[-.]/.test(new URL(travailleur.url()).pathname)) travailleurs++;
  });
  await page.reload();
  await page.getByRole('heading', { name: "Le design system d'Ambrelune" }).waitFor();
});
afterAll(async () => {
  await navigateur?.fermer();
});

const tableau = () => page.getByRole('table', { name: 'Bons de commande de la démonstration' });

it('opens signed out and offline, with no server call and no database worker', async () => {
  expect(await page.getByText("Les jetons et les composants tirés des maquettes. Les écrans n'emploient rien d'autre.").count()).toBe(1);
  expect(await page.getByRole('region', { name: 'Icônes' }).getByText('59 icônes au trait, relevées dans les maquettes').count()).toBe(1);
  // The default period, the last three months, holds the ten orders.
  await expect
    .poll(() => page.locator('.vitrine-resume').textContent())
    .toMatch(/^10 bons de commande · 307\u202f560 L · Les trois derniers mois/);
  expect(appelsAuServeur).toEqual([]);
  expect(travailleurs).toBe(0);
  expect(await page.evaluate(() => indexedDB.databases())).toEqual([]);
});

it('choosing a carrier clears its error and shows its terms as help', async () => {
  const carte = page.getByRole('region', { name: 'Choisir dans une longue liste' });
  expect(await carte.getByRole('alert').textContent()).toBe('Choisissez le transporteur.');
  await carte.getByRole('combobox', { name: 'Transporteur' }).click();
  await page.getByRole('option', { name: /^Transport de la Basse Côte/ }).click();
  await expect.poll(() => carte.getByRole('alert').count()).toBe(0);
  expect(await carte.getByText('Avec clé TVA · payé par chèque').count()).toBe(1);
});

it("taking a driver fills the telephone in groups and the licence, or empties the licence", async () => {
  const chauffeur = page.getByRole('combobox', { name: 'Chauffeur', exact: true });
  const telephone = page.getByRole('combobox', { name: 'Téléphone du chauffeur' });
  const permis = page.getByRole('combobox', { name: 'Permis du chauffeur' });
  await chauffeur.fill('barry');
  await page.getByRole('option', { name: /^Alpha Barry/ }).click();
  expect(await telephone.inputValue()).toBe('628\u00a077\u00a002\u00a015');
  expect(await permis.inputValue()).toBe('GN-PC-2019-04417');

  await chauffeur.fill('bah');
  await page.getByRole('option', { name: /^Mamadou Bah/ }).click();
  expect(await telephone.inputValue()).toBe('622\u00a045\u00a012\u00a030');
  expect(await permis.inputValue()).toBe('');
});

it('groups the whole period by month, newest first, and says when a filter leaves no order', async () => {
  await page.getByRole('button', { name: 'Période : Les trois derniers mois' }).click();
  await page.getByRole('dialog', { name: 'Choisir la période' }).getByRole('button', { name: /^Toute la période/ }).click();
  await page.getByRole('button', { name: 'Grouper la liste' }).click();
  await page.getByRole('option', { name: 'Par mois' }).click();
  const groupes = () => tableau().locator('td.grp').allTextContents();
  await expect
    .poll(groupes)
    .toEqual(['Novembre 2026 · 4 bons de commande · 103\u202f560 L', 'Octobre 2026 · 6 bons de commande · 204\u202f000 L']);
  await capturer(page, 'vitrine');

  await page.getByRole('button', { name: 'Destination', exact: true }).click();
  await page.keyboard.type('doko');
  await page.getByRole('option', { name: /^Doko/ }).click();
  await expect.poll(() => tableau().locator('tbody').textContent()).toBe('Aucun bon de commande ne correspond à ces filtres.');
  expect(appelsAuServeur).toEqual([]);
  expect(navigateur.erreurs).toEqual([]);
});


// The demonstration company in Chromium, as `make demo` sets it up and serves it: signed in through the
// screens on a fresh workstation, the person finds its orders at every stage, walks from the order list
// to a note on the road, and sees the destination and tariff of the station chosen on a new order.
// Screenshots of each screen at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { capturer, capturerALaTaille, emulerUnTelephone, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { seConnecter } from './connexion';
import { demarrerLeServeur, type ServeurDEssai } from './serveur';

const TELEPHONE = '622102030';
const MOT_DE_PASSE = 'keroval-demo';

let serveur: ServeurDEssai;
let navigateur: NavigateurOuvert;
let page: Page;

beforeAll(async () => {
  serveur = await demarrerLeServeur(null, [], { demonstration: true });
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost()}/connexion`);
  await page.setViewportSize({ width: 1366, height: 768 });
  page.setDefaultTimeout(20_000);
  await seConnecter(page, TELEPHONE, MOT_DE_PASSE);
  await page.getByRole('navigation', { name: 'Menu du marketeur' }).waitFor({ timeout: 30_000 });
}, 90_000);
afterAll(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});

const menu = () => page.getByRole('navigation', { name: 'Menu du marketeur' });
const titre = () => page.getByRole('heading', { level: 1 });

describe('the demonstration company', () => {
  it('lists orders at every stage of their path', async () => {
    await menu().getByRole('link', { name: /Bons de commande/ }).click();
    await expect.poll(() => titre().textContent()).toBe('Bons de commande');
    const onglets = page.getByRole('tablist');
    for (const onglet of [/^Tous/, /^À traiter/, /^En partie servis/, /^Servis/, /^Annulés/]) {
      await expect.poll(() => onglets.getByRole('tab', { name: onglet }).textContent()).toMatch(/[1-9]\d*$/);
    }
    await capturer(page, 'demonstration-commandes');
  });

  it('walks from the order list to a note on the road', async () => {
    await page.getByRole('searchbox', { name: 'Chercher par numéro de bon de commande ou par client' }).fill('Haute-Guinée');
    const liste = page.getByRole('table', { name: 'Liste des bons de commande' });
    await expect.poll(() => liste.getByRole('row').count()).toBeGreaterThan(1);
    // The most recent first: the order whose note left the depot yesterday.
    await liste.getByRole('link').first().click();
    await expect.poll(() => titre().textContent()).toMatch(/^Bon de commande n° \d+$/);
    await capturer(page, 'demonstration-commande');
    await page.getByRole('link', { name: /^KER\/\d{2}\/\d{3}$/ }).first().click();
    await expect.poll(() => titre().textContent()).toBe('Bon de livraison');
    await expect.poll(() => page.locator('.titre-du-bon').textContent()).toMatch(/en route/i);
    await capturer(page, 'demonstration-bon-en-route');
  });

  it('shows on a new order the default depot by its name and the destination and tariff of the chosen station', async () => {
    await menu().getByRole('link', { name: /Bons de commande/ }).click();
    await page.getByRole('link', { name: 'Nouveau bon de commande' }).first().click();
    await expect.poll(() => titre().textContent()).toBe('Nouveau bon de commande');
    await expect.poll(() => page.getByText(/^Grille du dépôt /).textContent(), { timeout: 10_000 }).toMatch(/^Grille du dépôt SGP Conakry ;/);
    await page.getByLabel('Client', { exact: true }).click();
    await page.keyboard.type('Fouta Carburants');
    await page.getByRole('option', { name: 'Fouta Carburants' }).click();
    await page.getByLabel('Station', { exact: true }).click();
    await page.getByRole('option', { name: /Station de Labé Kouroula/ }).click();
    await expect.poll(() => page.locator('.commande-destination strong').textContent()).toBe('Labé');
    await expect.poll(() => page.locator('.commande-destination').textContent()).toMatch(/^Labé .*880/);
    await capturer(page, 'demonstration-nouvelle-commande');
  });
});

describe('the demonstration company on a phone', () => {
  let telephone: Page;
  beforeAll(async () => {
    telephone = await navigateur.ouvrirUnOnglet('about:blank');
    await emulerUnTelephone(telephone);
    // The session kept by the first tab: the phone opens on the lock.
    await telephone.goto(`${serveur.surLocalhost()}/marketeur/menu`);
    await telephone.getByLabel('Code à quatre chiffres').fill('1234');
    await telephone.getByRole('navigation', { name: 'Onglets' }).waitFor({ timeout: 30_000 });
  }, 60_000);

  it('shows the menu with what there is to do, and the order list inside the phone shell', async () => {
    const menuDuTelephone = telephone.getByRole('region', { name: 'Menu' });
    const ligne = (libelle: string) => menuDuTelephone.getByRole('link', { name: new RegExp(`^${libelle}`) });
    for (const libelle of ['Bons de commande', 'Bons de livraison']) {
      await expect.poll(() => ligne(libelle).locator('.pill').textContent()).toMatch(/^[1-9]\d*$/);
    }
    await capturerALaTaille(telephone, 'demonstration-telephone-menu', 390, 844);
    await ligne('Bons de commande').click();
    await expect.poll(() => telephone.getByRole('heading', { level: 1 }).textContent()).toBe('Bons de commande');
    await expect.poll(() => telephone.getByRole('table', { name: 'Liste des bons de commande' }).getByRole('row').count()).toBeGreaterThan(30);
    await capturerALaTaille(telephone, 'demonstration-telephone-commandes', 390, 844);
  });
});

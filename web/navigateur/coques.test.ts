// The two shells in Chromium over the worker's real database (navigateur/pages/coques.tsx), with a test
// module: the lit menu entry, a zone the profile does not open, Ctrl N with the main gesture off, the phone
// pill from the real upload queue, and the offline banners; screenshots of both shells at both sizes.
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { capturer, ouvrirLaPage, type PageOuverte } from './chromium';

const CAPTURES = fileURLToPath(new URL('../../build/captures/', import.meta.url));
const VIEUX = '2026-11-08T09:00:00.000Z';

let ouverte: PageOuverte;
let page: Page;
beforeAll(async () => {
  ouverte = await ouvrirLaPage('/navigateur/pages/coques.html', { essais: true });
  page = ouverte.page;
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiCoques !== undefined);
  await page.evaluate(() => window.essaiCoques.preparer('essai-coques.db'));
  await page.waitForFunction(() => window.essaiCoques.session().phase === 'ouverte');
});
afterAll(async () => {
  await ouverte?.fermer();
});

async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
  await page.getByRole('heading', { name: `Écran ${adresse}` }).waitFor();
}
const adresse = () => page.evaluate(() => location.hash.slice(1));

/** The screenshots at both sizes, then back to the size the test runs at. */
async function capturerPuis(nom: string, largeur: number, hauteur: number): Promise<void> {
  await capturer(page, nom);
  await page.setViewportSize({ width: largeur, height: hauteur });
}

describe('the desktop shell', () => {
  const menu = () => page.getByRole('navigation', { name: 'Menu du marketeur' });

  it('lights only the entry whose address holds the path', async () => {
    await aller('/marketeur/bons-de-livraison/abc');
    const lit = menu().locator('[aria-current="page"]');
    await expect.poll(() => lit.count()).toBe(1);
    expect(await lit.getAttribute('href')).toBe('#/marketeur/bons-de-livraison');
    expect(await lit.textContent()).toBe('Bons de livraison');
  });

  it('leaves out the entry of a zone the profile does not open, and a group left empty', async () => {
    await expect.poll(() => menu().getByRole('link', { name: /Bons de commande/ }).count()).toBe(1);
    expect(await menu().getByRole('link', { name: /Bons de commande/ }).textContent()).toBe('Bons de commande3');
    await page.evaluate(() => window.essaiCoques.poserLesZones({ bons_commande: 'aucun', bons_livraison: 'saisie', clients: 'lecture' }));
    await expect.poll(() => menu().getByRole('link', { name: /Bons de commande/ }).count()).toBe(0);
    expect(await menu().getByText('Argent').count()).toBe(0);
    expect(await menu().getByRole('link', { name: 'Clients' }).count()).toBe(1);
  });

  it('does nothing on Ctrl N while the main gesture is off, and says why', async () => {
    await aller('/marketeur/clients');
    await page.evaluate(() => window.essaiCoques.poserLaRaison("Aucun sommier d'essence n'est ouvert."));
    const eteint = page.getByRole('button', { name: 'Nouveau bon de livraison' });
    await expect.poll(() => eteint.isDisabled()).toBe(true);
    expect(await eteint.getAttribute('title')).toBe("Aucun sommier d'essence n'est ouvert.");
    // Off yet reachable by keyboard, so that its reason can be read; pressing it does nothing.
    await eteint.focus();
    expect(await page.evaluate(() => document.activeElement?.getAttribute('aria-description'))).toBe("Aucun sommier d'essence n'est ouvert.");
    await page.keyboard.press('Enter');
    expect(await adresse()).toBe('/marketeur/clients');
    await page.keyboard.press('Control+n');
    expect(await adresse()).toBe('/marketeur/clients');
    await page.evaluate(() => window.essaiCoques.poserLaRaison(null));
    await page.getByRole('link', { name: 'Nouveau bon de livraison' }).waitFor();
    await page.keyboard.press('Control+n');
    await expect.poll(adresse).toBe('/marketeur/bons-de-livraison/nouveau');
  });

  it('shows the pill, the bell and the account online, then the offline banner', async () => {
    await page.evaluate(() => window.essaiCoques.poserLesZones({ bons_commande: 'saisie', bons_livraison: 'saisie', clients: 'saisie', charges: 'lecture' }));
    await page.evaluate(() => window.essaiCoques.poserLeReseau({ enLigne: true, sansReseauDepuis: null }));
    await aller('/marketeur');
    await page.getByText('Tout est envoyé').waitFor();
    expect(await page.getByRole('link', { name: 'Alertes : 2' }).count()).toBe(1);
    expect(await page.getByRole('link', { name: 'Mon compte : Fanta Keita' }).textContent()).toBe('FKFanta KeitaBureau des ventes');
    await capturerPuis('coque-bureau-en-ligne', 1366, 768);
    await page.evaluate(() => window.essaiCoques.ecrireDesSaisies());
    await page.evaluate(() => window.essaiCoques.poserLeReseau({ enLigne: false, sansReseauDepuis: '2026-11-09T10:40:00.000Z' }));
    const pastille = page.getByRole('link', { name: 'Sans réseau depuis 10\u00a0h\u00a040 · 2 à envoyer' });
    await pastille.waitFor();
    expect(await pastille.getAttribute('href')).toBe('#/envois');
    await page.getByText('Les bons se préparent et s’impriment sans réseau.').waitFor();
    await capturerPuis('coque-bureau-sans-reseau', 1366, 768);
  });
});

describe('the phone shell', () => {
  const pastille = () => page.locator('.entete .net');

  beforeAll(async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.evaluate(() => window.essaiCoques.montrer('telephone'));
  });

  it('reads the entries waiting, then all sent in green without a link', async () => {
    await page.evaluate(() => window.essaiCoques.poserLeReseau({ enLigne: true, sansReseauDepuis: null }));
    await aller('/marketeur');
    await expect.poll(() => pastille().textContent()).toBe('2 à envoyer');
    expect(await pastille().getAttribute('href')).toBe('#/marketeur/envois');
    await page.screenshot({ path: `${CAPTURES}coque-telephone-a-envoyer-390x844.png` });
    await page.evaluate(() => window.essaiCoques.toutEstParti());
    await expect.poll(() => pastille().textContent()).toBe('Tout est envoyé');
    expect(await pastille().evaluate((e) => [e.tagName, getComputedStyle(e).backgroundColor])).toEqual(['SPAN', 'rgb(225, 242, 230)']);
    const onglets = page.getByRole('navigation', { name: 'Onglets' });
    expect(await onglets.locator('[aria-current="page"]').textContent()).toBe('Accueil');
    await capturerPuis('coque-telephone-en-ligne', 390, 844);
  });

  it('dates the figures offline, in warning colours once more than a day old', async () => {
    await page.evaluate((aJourLe) => window.essaiCoques.poserLeReseau({ enLigne: false, sansReseauDepuis: '2026-11-09T10:40:00.000Z', aJourLe }), VIEUX);
    const bandeau = page.locator('.coque-telephone > .bandeau');
    await expect.poll(() => bandeau.getAttribute('class')).toContain('al');
    expect(await bandeau.textContent()).toMatch(/^Chiffres du /);
    await page.evaluate(() => window.essaiCoques.poserLeReseau({ aJourLe: '2026-11-09T08:00:00.000Z' }));
    await expect.poll(() => bandeau.getAttribute('class')).toBe('note at bandeau');
    await capturerPuis('coque-telephone-sans-reseau', 390, 844);
  });

  it('opens a detail screen with its header and footer, and the menu tab', async () => {
    await aller('/marketeur/bons-de-livraison/037');
    await page.getByRole('heading', { name: 'Bon KVR/26/037' }).waitFor();
    expect(await page.getByRole('navigation', { name: 'Onglets' }).count()).toBe(0);
    await page.getByRole('button', { name: 'Noter l’arrivée' }).waitFor();
    await page.screenshot({ path: `${CAPTURES}coque-telephone-detail-390x844.png` });
    await page.getByRole('button', { name: 'Bons' }).click();
    await expect.poll(adresse).toBe('/marketeur');
    await page.evaluate(() => {
      location.hash = '/marketeur/menu';
    });
    const menu = page.getByRole('region', { name: 'Menu' });
    await menu.getByRole('link', { name: /Bons de commande/ }).waitFor();
    expect(await menu.getByRole('link', { name: /Bons de commande/ }).textContent()).toBe('Bons de commandecommandes en retard3');
    await page.screenshot({ path: `${CAPTURES}coque-telephone-menu-390x844.png`, fullPage: true });
    expect(ouverte.erreurs).toEqual([]);
  });
});

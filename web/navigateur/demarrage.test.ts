// The application's start in Chromium, against the company's real server serving the built page: signed
// out, the showcase opens and every other address ends on the login; the administrator signs in, replaces
// the temporary password, chooses a device code, waits for the first download and lands in the marketer's
// shell; then the workstation's unknown addresses, and an emulated phone's table.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { capturer, emulerUnTelephone, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { demarrerLeServeur, MOT_DE_PASSE, type ServeurDEssai, TELEPHONE } from './serveur';

const CODE = '1234';

let serveur: ServeurDEssai;
let navigateur: NavigateurOuvert;
let page: Page;
beforeAll(async () => {
  serveur = await demarrerLeServeur(null);
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost()}/design`);
});
afterAll(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});

const chemin = (onglet: Page) => new URL(onglet.url()).pathname;

/** Goes to an address inside the running application, as a link would: the page is not reloaded. */
async function aller(onglet: Page, adresse: string): Promise<void> {
  await onglet.evaluate((a) => {
    history.pushState(null, '', a);
    dispatchEvent(new PopStateEvent('popstate'));
  }, adresse);
}

describe('signed out', () => {
  it('opens the showcase, and sends every other address to the login', async () => {
    await page.getByRole('heading', { name: "Le design system d'Ambrelune" }).waitFor();
    for (const adresse of ['/marketeur', '/nimporte']) {
      await page.goto(`${serveur.surLocalhost()}${adresse}`);
      await page.getByRole('heading', { name: 'Connexion' }).waitFor();
      expect(chemin(page), adresse).toBe('/connexion');
    }
  });
});

describe('the first sign-in on a workstation', () => {
  it('goes through the password and the device code, waits for the first download, then opens the marketer', async () => {
    await page.getByLabel('Numéro de téléphone').fill(TELEPHONE);
    await page.getByLabel('Mot de passe').fill(MOT_DE_PASSE);
    await page.getByRole('button', { name: 'Se connecter' }).click();
    await page.getByLabel('Nouveau mot de passe').fill('definitif-1');
    await page.getByLabel('Le nouveau, encore une fois').fill('definitif-1');
    await page.getByRole('button', { name: 'Garder ce mot de passe' }).click();
    await page.getByLabel('Code à quatre chiffres').fill(CODE);
    await page.getByLabel('Le code, encore une fois').fill(CODE);
    await page.getByRole('button', { name: 'Garder ce code' }).click();
    await page.getByRole('navigation', { name: 'Menu du marketeur' }).waitFor({ timeout: 30_000 });
    expect(chemin(page)).toBe('/marketeur');
    expect(await page.getByRole('link', { name: 'Mon compte : Awa Camara' }).count()).toBe(1);
    await capturer(page, 'demarrage-marketeur');
  });

  it('shows the placeholder for an address of no area, the phone-only ones included', async () => {
    for (const adresse of ['/marketeur/argent', '/marketeur/menu', '/transport/envois']) {
      await aller(page, adresse);
      await page.getByRole('heading', { name: "Cette adresse n'existe pas" }).waitFor();
      expect(chemin(page)).toBe(adresse);
    }
    expect(await page.getByRole('navigation', { name: 'Menu du transport' }).count()).toBe(1);
  });
});

describe('on an emulated phone', () => {
  let telephone: Page;
  beforeAll(async () => {
    telephone = await navigateur.ouvrirUnOnglet('about:blank');
    await emulerUnTelephone(telephone);
    // The kept session and device code: a start always opens on the lock.
    await telephone.goto(`${serveur.surLocalhost()}/marketeur/nimporte`);
    await telephone.getByLabel('Code à quatre chiffres').fill(CODE);
  });

  it('sends an unknown address home, and opens a desktop screen inside the phone shell with a way back', async () => {
    await expect.poll(() => chemin(telephone), { timeout: 30_000 }).toBe('/marketeur');
    await telephone.getByRole('navigation', { name: 'Onglets' }).waitFor();
    await aller(telephone, '/marketeur/sommiers/situation-sgp');
    await telephone.getByRole('heading', { name: 'Situation de la SGP' }).waitFor();
    expect(await telephone.locator('.coque-telephone .bureau').count()).toBe(1);
    expect(await telephone.getByRole('button', { name: 'Retour' }).count()).toBe(1);
    expect(await telephone.getByRole('navigation', { name: 'Onglets' }).count()).toBe(0);
    await telephone.screenshot({ path: '../build/captures/demarrage-telephone-bureau-390x844.png' });
    await telephone.getByRole('button', { name: 'Retour' }).click();
    await expect.poll(() => chemin(telephone)).toBe('/marketeur');
  });

  it('sends "/envois" to the envois of the module last worked in', async () => {
    await telephone.evaluate(() => sessionStorage.setItem('am.module', 'transport'));
    await aller(telephone, '/envois');
    await expect.poll(() => chemin(telephone)).toBe('/transport/envois');
    await telephone.getByRole('heading', { name: 'À envoyer et refusés' }).waitFor();
    await telephone.screenshot({ path: '../build/captures/demarrage-telephone-envois-390x844.png' });
    expect(navigateur.erreurs.filter((e) => !e.startsWith('Failed to load resource'))).toEqual([]);
  });
});

// "Mon compte" in Chromium, against the company's real server serving the application, with the fixture
// company of both modules: the issuing desk and the way to the haulier module, the password changed (a
// wrong current one first), offline the password form and the sign-out's question, the device code changed
// and the lock opened with the new one, the phone's line on kept data, five wrong current codes, and the
// sign-out online. Screenshots of the account screen at both sizes.
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { seConnecter as seConnecterALaPage } from './connexion';
import { demarrerLeServeur, MOT_DE_PASSE, type ServeurDEssai, TELEPHONE, VERSION } from './serveur';

const PREMIER_MOT_DE_PASSE = 'definitif-1';
const SECOND_MOT_DE_PASSE = 'definitif-2';
const CODE = '1234';
const NOUVEAU_CODE = '5678';

let serveur: ServeurDEssai;
let navigateur: NavigateurOuvert;
let page: Page;
beforeAll(async () => {
  serveur = await demarrerLeServeur(null);
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost()}/connexion`);
  await seConnecter(MOT_DE_PASSE, PREMIER_MOT_DE_PASSE);
});
afterAll(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});

/** Signs in from the login, replacing the temporary password when one is given, and chooses the code. */
async function seConnecter(motDePasse: string, definitif?: string): Promise<void> {
  await seConnecterALaPage(page, TELEPHONE, motDePasse, definitif, CODE);
  await page.getByRole('navigation', { name: 'Menu du marketeur' }).waitFor({ timeout: 30_000 });
}

const chemin = (onglet: Page = page) => new URL(onglet.url()).pathname;

/** Goes to an address inside the running application, as a link would: the page is not reloaded. */
async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    history.pushState(null, '', a);
    dispatchEvent(new PopStateEvent('popstate'));
  }, adresse);
}

const lignes = (onglet: Page = page) => onglet.locator('.compte-identite .row').allTextContents();
/** The help line under a labelled field. */
const sousLeChamp = (champ: Locator) => champ.locator('xpath=following-sibling::*[contains(@class, "help")][1]');
const sessionGardee = () => page.evaluate(() => localStorage.getItem('am.session'));

describe('on the issuing desk of a company with both modules', () => {
  it('says who I am, that this desk gives the numbers, and passes to the haulier module', async () => {
    await aller('/marketeur/compte');
    await page.getByRole('heading', { name: 'Mon compte' }).waitFor();
    await expect.poll(() => lignes()).toEqual([
      'RôleDirection',
      'Émet les bons de livraisonce poste donne les numérosOui',
      `Version d'Ambrelunecelle de ce poste${VERSION}`,
    ]);
    await capturer(page, 'compte-marketeur');
    await page.getByRole('link', { name: 'Passer au transport' }).click();
    await page.getByRole('navigation', { name: 'Menu du transport' }).waitFor();
    expect(chemin()).toBe('/transport');
    await aller('/transport/compte');
    await expect.poll(() => lignes()).toEqual([
      'SociétéEssai Carburants',
      'Rôlevoyages, chauffeurs, camions et facturesDirection',
      `Version d'Ambrelunecelle de ce poste${VERSION}`,
    ]);
    expect(await page.getByRole('link', { name: 'Passer au marketeur' }).getAttribute('href')).toBe('/marketeur');
  });

  it('shows the server’s refusal under the current password, then changes it', async () => {
    await aller('/marketeur/compte');
    // The haulier's account screen, with the same form, stays until the marketer's shell replaces it.
    await page.getByRole('navigation', { name: 'Menu du marketeur' }).waitFor();
    const actuel = page.getByLabel('Mot de passe actuel');
    const changer = page.getByRole('button', { name: 'Changer le mot de passe' });
    await actuel.fill('pas-le-bon');
    await page.getByLabel('Nouveau mot de passe').fill(SECOND_MOT_DE_PASSE);
    await page.getByLabel('Le nouveau, encore une fois').fill(SECOND_MOT_DE_PASSE);
    await changer.click();
    await expect.poll(() => sousLeChamp(actuel).textContent()).toBe("Le mot de passe actuel n'est pas le bon.");
    await actuel.fill(PREMIER_MOT_DE_PASSE);
    await changer.click();
    await page.getByRole('status').filter({ hasText: 'Le mot de passe est changé.' }).waitFor();
    expect(await actuel.inputValue()).toBe('');
    expect(await sousLeChamp(actuel).count()).toBe(0);
  });

  it('offline, the password needs the network, and signing out asks first', async () => {
    await page.context().setOffline(true);
    await page.getByText('En ligne seulement').waitFor();
    expect(await page.getByRole('button', { name: 'Changer le mot de passe' }).isDisabled()).toBe(true);
    expect(await page.getByText('Il faut le réseau pour changer le mot de passe.').count()).toBe(1);
    await page.getByRole('button', { name: 'Se déconnecter' }).click();
    await page.getByText('Sans réseau, vous ne pourrez pas vous reconnecter avant son retour.').waitFor();
    await capturer(page, 'compte-sans-reseau');
    await page.getByRole('button', { name: 'Rester connecté' }).click();
    await page.getByRole('button', { name: 'Se déconnecter' }).waitFor();
    expect(chemin()).toBe('/marketeur/compte');
    expect(await sessionGardee()).not.toBeNull();
    await page.context().setOffline(false);
    await expect.poll(() => page.getByText('En ligne seulement').count(), { timeout: 30_000 }).toBe(0);
  });

  it('changes the device code, and the lock then opens with the new one', async () => {
    await page.getByRole('button', { name: 'Changer le code' }).click();
    await page.getByLabel('Code actuel').fill(CODE);
    await page.getByLabel('Nouveau code', { exact: true }).fill(NOUVEAU_CODE);
    await page.getByLabel('Le nouveau code, encore une fois').fill(NOUVEAU_CODE);
    await page.getByRole('button', { name: 'Enregistrer le code' }).click();
    await page.getByRole('status').filter({ hasText: 'Le code est changé sur cet appareil.' }).waitFor();
    await page.reload();
    await page.getByRole('heading', { name: 'Ambrelune est verrouillé' }).waitFor();
    await page.getByLabel('Code à quatre chiffres').fill(NOUVEAU_CODE);
    await page.getByRole('heading', { name: 'Mon compte' }).waitFor();
    expect(chemin()).toBe('/marketeur/compte');
  });

  it('on a phone, says whether the browser keeps the data', async () => {
    const telephone = await navigateur.ouvrirUnOnglet('about:blank');
    await telephone.setViewportSize({ width: 390, height: 844 });
    await telephone.addInitScript(() => {
      const sansGrossier = matchMedia.bind(window);
      window.matchMedia = (requete: string) =>
        requete === '(pointer: coarse)' ? ({ ...sansGrossier(requete), matches: true } as MediaQueryList) : sansGrossier(requete);
      Object.defineProperty(screen, 'width', { value: 390 });
      Object.defineProperty(screen, 'height', { value: 844 });
    });
    await telephone.goto(`${serveur.surLocalhost()}/marketeur/compte`);
    await telephone.getByLabel('Code à quatre chiffres').fill(NOUVEAU_CODE);
    await telephone.getByRole('heading', { name: 'Mon compte' }).waitFor({ timeout: 30_000 });
    const garde = await telephone.evaluate(() => navigator.storage.persisted());
    await expect.poll(() => lignes(telephone)).toContain(
      garde
        ? 'Données gardées sur ce téléphonemême quand la place manqueOui'
        : 'Données gardées sur ce téléphonele navigateur peut les effacer quand la place manqueNon',
    );
    expect(await lignes(telephone)).toContain(`Version d'Ambrelunecelle de ce téléphone${VERSION}`);
    await telephone.screenshot({ path: '../build/captures/compte-telephone-390x844.png' });
    await telephone.getByRole('button', { name: 'Se déconnecter' }).scrollIntoViewIfNeeded();
    await telephone.screenshot({ path: '../build/captures/compte-telephone-bas-390x844.png' });
    await telephone.close();
  });

  it('ends the session at the fifth wrong current code', async () => {
    await page.getByRole('button', { name: 'Changer le code' }).click();
    const actuel = page.getByLabel('Code actuel');
    for (let essai = 1; essai <= 5; essai++) {
      await actuel.fill('0000');
      await page.getByLabel('Nouveau code', { exact: true }).fill(CODE);
      await page.getByLabel('Le nouveau code, encore une fois').fill(CODE);
      await page.getByRole('button', { name: 'Enregistrer le code' }).click();
      if (essai < 4) await expect.poll(() => sousLeChamp(actuel).textContent()).toBe(`Ce n'est pas le bon code. Encore ${5 - essai} essais.`);
      if (essai === 4) await expect.poll(() => sousLeChamp(actuel).textContent()).toBe("Ce n'est pas le bon code. Encore 1 essai.");
    }
    await page.getByRole('heading', { name: 'Connexion' }).waitFor();
    expect(chemin()).toBe('/connexion');
  });

  it('signs out at once online: the server is told and the login shows', async () => {
    // The code was forgotten: signing in again chooses one.
    await seConnecter(SECOND_MOT_DE_PASSE);
    await aller('/marketeur/compte');
    const deconnexion = page.waitForRequest((r) => new URL(r.url()).pathname === '/api/auth/deconnexion' && r.method() === 'POST');
    await page.getByRole('button', { name: 'Se déconnecter' }).click();
    await deconnexion;
    await page.getByRole('heading', { name: 'Connexion' }).waitFor();
    expect(chemin()).toBe('/connexion');
    expect(await sessionGardee()).toBeNull();
    expect(navigateur.erreurs.filter((e) => !e.startsWith('Failed to load resource'))).toEqual([]);
  });
});

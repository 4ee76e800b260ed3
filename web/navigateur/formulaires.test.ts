// The form kit in Chromium, on a small reminder form that writes to the worker's database
// (navigateur/pages/formulaires.tsx): saving by keys, leaving and its question, typed dates, refusals
// brought into view, segmented choices and the landing after a save. Screenshots go to build/formulaires/.
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';

const CAPTURES = fileURLToPath(new URL('../../build/formulaires/', import.meta.url));
const TAILLES = [
  { nom: 'poste', width: 1366, height: 768 },
  { nom: 'telephone', width: 390, height: 844 },
];

let navigateur: NavigateurOuvert;
let page: Page;
let essais = 0;
beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
});
afterAll(async () => {
  await navigateur?.fermer();
});
afterEach(async () => {
  expect(navigateur.erreurs).toEqual([]);
  await page?.close();
});

/** The home of the test page on a database file of its own, then the new reminder form. */
async function ouvrirLeFormulaire(): Promise<void> {
  navigateur.erreurs.length = 0;
  page = await navigateur.ouvrirUnOnglet(`/navigateur/pages/formulaires.html?fichier=formulaires-${++essais}.db#/`);
  await page.setViewportSize(TAILLES[0]!);
  await page.getByRole('heading', { name: 'Accueil' }).waitFor();
  await page.getByRole('link', { name: 'Nouveau rappel' }).click();
  await page.getByRole('heading', { name: 'Nouveau rappel' }).waitFor();
}

const alerte = () => page.getByLabel('Alerte', { exact: true });
const jusquau = () => page.getByLabel("Jusqu'au");
const question = () => page.getByRole('dialog', { name: 'Quitter sans enregistrer ?' });
const focus = () => page.evaluate(() => document.activeElement?.id || document.activeElement?.textContent);
const rappels = () =>
  page.evaluate(() => window.essaiFormulaires.base.lire<{ signature: string; jusquau: string }>('SELECT signature, jusquau FROM rappels_alertes'));

async function capturer(nom: string): Promise<void> {
  for (const taille of TAILLES) {
    await page.setViewportSize(taille);
    await page.screenshot({ path: `${CAPTURES}${nom}-${taille.nom}.png` });
  }
  await page.setViewportSize(TAILLES[0]!);
}

describe('a keyboard form', () => {
  it('puts the cursor on the first empty field, and Esc leaves the untouched form at once', async () => {
    await ouvrirLeFormulaire();
    await expect.poll(focus).toBe('alerte');
    await page.keyboard.press('Escape');
    await page.getByRole('heading', { name: 'Accueil' }).waitFor();
    expect(await question().count()).toBe(0);
  });

  it('saves once with Ctrl+Enter pressed twice, and lands on the record with its green confirmation, once', async () => {
    await ouvrirLeFormulaire();
    await alerte().fill('Vidange du KVR-3');
    await jusquau().fill('0911');
    await alerte().focus();
    await page.evaluate(() => {
      for (let fois = 0; fois < 2; fois++) {
        const touche = new KeyboardEvent('keydown', { key: 'Enter', ctrlKey: true, bubbles: true, cancelable: true });
        document.activeElement!.dispatchEvent(touche);
      }
    });
    await page.getByRole('heading', { name: 'Alerte : Vidange du KVR-3' }).waitFor();
    expect(await page.getByRole('status').textContent()).toBe("Rappel enregistré, jusqu'au 09/11/2026.");
    expect(await rappels()).toEqual([{ signature: 'Alerte : Vidange du KVR-3', jusquau: '2026-11-09' }]);
    await capturer('atterrissage');
    await page.reload();
    await page.getByRole('heading', { name: 'Alerte : Vidange du KVR-3' }).waitFor();
    expect(await page.getByRole('status').count()).toBe(0);
  });

  it('asks before a link or the back button leaves a changed form, opened on "Continuer la saisie"', async () => {
    await ouvrirLeFormulaire();
    await alerte().fill('Vidange');
    await page.getByRole('link', { name: 'Accueil' }).click();
    await question().waitFor();
    expect(await question().textContent()).toContain('Ce que vous avez saisi ici sera perdu.');
    expect(await focus()).toBe('Continuer la saisie');
    await capturer('question');
    await page.getByRole('button', { name: 'Continuer la saisie' }).click();
    await question().waitFor({ state: 'detached' });
    expect(await alerte().inputValue()).toBe('Vidange');

    await page.goBack();
    await question().waitFor();
    await page.keyboard.press('Escape');
    await question().waitFor({ state: 'detached' });
    expect(new URL(page.url()).hash).toBe('#/rappels/nouveau');
    expect(await alerte().inputValue()).toBe('Vidange');
  });

  it('after Esc and "Quitter sans enregistrer" leaves without a second question', async () => {
    await ouvrirLeFormulaire();
    await alerte().fill('Vidange');
    await page.keyboard.press('Escape');
    await question().waitFor();
    await page.getByRole('button', { name: 'Quitter sans enregistrer' }).click();
    await page.getByRole('heading', { name: 'Accueil' }).waitFor();
    expect(await question().count()).toBe(0);
  });

  it('rewrites typed dates in full on leaving the field, in the form state too', async () => {
    await ouvrirLeFormulaire();
    for (const tape of ['09112026', '9/11/26', '9 11 2026', '0911']) {
      await jusquau().fill(tape);
      await jusquau().press('Tab');
      expect(await jusquau().inputValue()).toBe('09/11/2026');
      await expect.poll(() => page.getByRole('status', { name: 'Date retenue' }).textContent()).toBe('09/11/2026');
    }
    await jusquau().fill('31/02');
    await jusquau().press('Tab');
    expect(await jusquau().inputValue()).toBe('31/02');
  });

  it('brings a refusal into view with the cursor in its field; a refused save keeps the form changed, a save does not', async () => {
    await ouvrirLeFormulaire();
    await jusquau().fill('0911');
    await jusquau().press('Tab');
    await jusquau().focus();
    const enVue = (selecteur: string) =>
      page.evaluate((s) => {
        const cadre = document.querySelector(s)!.getBoundingClientRect();
        return cadre.top >= 0 && cadre.bottom <= innerHeight;
      }, selecteur);
    expect(await enVue('#alerte')).toBe(false);
    await page.keyboard.press('Control+Enter');
    const refus = page.getByRole('alert');
    await refus.waitFor();
    expect(await refus.textContent()).toMatch(/signature.*est obligatoire\./);
    await expect.poll(() => enVue('[role="alert"]')).toBe(true);
    expect(await focus()).toBe('alerte');
    await capturer('refus');

    await page.getByRole('link', { name: 'Accueil' }).click();
    await question().waitFor();
    await page.getByRole('button', { name: 'Continuer la saisie' }).click();
    await question().waitFor({ state: 'hidden' });

    await alerte().fill('Vidange');
    await alerte().press('Control+Enter');
    await page.getByRole('heading', { name: 'Alerte : Vidange' }).waitFor();
    expect(await page.getByRole('status').textContent()).toBe("Rappel enregistré, jusqu'au 09/11/2026.");
    expect(await question().count()).toBe(0);
  });

  it('makes a segmented choice one Tab stop, moved by arrows and first letters', async () => {
    await ouvrirLeFormulaire();
    await alerte().focus();
    await page.keyboard.press('Tab');
    expect(await focus()).toBe('Alerte');
    await page.keyboard.press('Tab');
    expect(await focus()).toBe('jusquau');
    await page.keyboard.press('Shift+Tab');
    const choisi = () => page.locator('.seg [aria-pressed="true"]').textContent();
    for (const [touche, attendu] of [
      ['ArrowLeft', 'Entretien'],
      ['ArrowRight', 'Alerte'],
      ['e', 'Échéance'],
      ['e', 'Entretien'],
      ['e', 'Échéance'],
      ['End', 'Entretien'],
    ] as const) {
      await page.keyboard.press(touche);
      expect([touche, await focus(), await choisi()]).toEqual([touche, attendu, attendu]);
    }
  });
});

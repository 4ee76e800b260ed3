// The floating pickers in Chromium (navigateur/pages/choix.tsx): the filter menus' search field, the
// searchable select that never takes a typed text for a value, and a list opened near the window's bottom.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';

let ouverte: PageOuverte;
let page: Page;
beforeAll(async () => {
  ouverte = await ouvrirLaPage('/navigateur/pages/choix.html', { essais: true });
  page = ouverte.page;
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.getByLabel('Dépôt').waitFor();
});
afterAll(async () => {
  await ouverte?.fermer();
});
beforeEach(async () => {
  await page.evaluate(() => {
    window.essaiChoix.appels.length = 0;
    window.essaiChoix.sortiesDuFormulaire = 0;
    window.essaiChoix.soumissions = 0;
  });
});

const appels = () => page.evaluate(() => window.essaiChoix.appels);
const ariaDuFocus = (attribut: string) => page.evaluate((a) => document.activeElement?.getAttribute(a) ?? null, attribut);

describe('MenuFiltre', () => {
  it('opens on a search field beyond six choices, on the list itself up to six, and on a field when asked', async () => {
    await page.getByRole('button', { name: 'Client : Star Oil' }).click();
    expect(await ariaDuFocus('aria-label')).toBe('Chercher : Client');
    await page.keyboard.press('Escape');
    expect(await ariaDuFocus('aria-label')).toBe('Client : Star Oil');

    await page.getByRole('button', { name: 'Produit', exact: true }).click();
    expect(await ariaDuFocus('role')).toBe('listbox');
    await page.keyboard.press('Escape');

    await page.getByRole('button', { name: 'État', exact: true }).click();
    expect(await ariaDuFocus('aria-label')).toBe('Chercher : État');
    await page.screenshot({ path: '../build/captures/choix-menu-1366.png' });
    await page.keyboard.press('Escape');
    expect(await appels()).toEqual([]);
  });

  it('chooses the "Tous les …" line as null, and calls nothing for the current line', async () => {
    const bouton = page.getByRole('button', { name: 'Client : Star Oil' });
    expect(await bouton.getAttribute('class')).toBe('chip on');
    await bouton.click();
    await page.getByRole('option', { name: 'Star Oil' }).click();
    expect(await appels()).toEqual([]);

    await bouton.click();
    await page.getByRole('option', { name: 'Tous les clients' }).click();
    expect(await appels()).toEqual([['client', null]]);
    await expect.poll(() => page.getByRole('button', { name: 'Client', exact: true }).getAttribute('class')).toBe('chip');
  });

  it('searches the choices accent-blind and says when nothing matches', async () => {
    await page.getByRole('button', { name: 'Client', exact: true }).click();
    await page.keyboard.type('energie');
    expect(await page.getByRole('option').allTextContents()).toEqual(['Énergie Coyah']);
    await page.keyboard.type('zzz');
    expect(await page.getByRole('status').textContent()).toBe('Rien ne correspond.');
    await page.keyboard.press('Escape');
  });
});

describe('SelectRecherche', () => {
  const depot = () => page.getByRole('combobox', { name: 'Dépôt' });

  it('keeps its value when the typed text matches nothing, and leaves the list on blur', async () => {
    await depot().click();
    await page.keyboard.type('zzz');
    expect(await page.getByRole('status').textContent()).toBe('Rien ne correspond.');
    await page.getByRole('button', { name: 'Produit', exact: true }).focus();
    expect(await depot().inputValue()).toBe('Kaloum');
    expect(await page.getByRole('status').count()).toBe(0);
    expect(await appels()).toEqual([]);
  });

  it('closes on Esc, brings the label back and keeps the Esc from the form', async () => {
    await depot().click();
    await page.keyboard.type('mat');
    expect(await page.getByRole('option').allTextContents()).toEqual(['MatotoConakry']);
    await page.keyboard.press('Escape');
    expect(await depot().inputValue()).toBe('Kaloum');
    expect(await page.getByRole('listbox').count()).toBe(0);
    expect(await page.evaluate(() => window.essaiChoix.sortiesDuFormulaire)).toBe(0);
    // Closed, Esc is the form's again.
    await page.keyboard.press('Escape');
    expect(await page.evaluate(() => window.essaiChoix.sortiesDuFormulaire)).toBeGreaterThan(0);
    expect(await appels()).toEqual([]);
  });

  it('chooses with the keyboard, calls onChange only for another value, and leaves Enter to the closed form', async () => {
    await depot().click();
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    expect(await depot().inputValue()).toBe('Matoto');
    expect(await appels()).toEqual([['depot', 'c2']]);
    expect(await page.evaluate(() => window.essaiChoix.soumissions)).toBe(0);
    await page.keyboard.press('Enter');
    expect(await page.evaluate(() => window.essaiChoix.soumissions)).toBe(1);
  });

  it('opens above a field near the window bottom, stays above while typing, and follows the arrows', async () => {
    const champ = page.getByRole('combobox', { name: 'Destination' });
    const bordDuChamp = (await champ.boundingBox())!;
    expect(Math.round(bordDuChamp.y)).toBe(700);
    await champ.click();
    const liste = page.getByRole('listbox', { name: 'Destination' });
    await expect.poll(async () => (await liste.evaluate((l) => l.parentElement!.style.opacity))).toBe('');
    const flottant = () =>
      liste.evaluate((l) => {
        const bord = l.parentElement!.getBoundingClientRect();
        return { haut: bord.top, bas: bord.bottom, hauteurMax: Number.parseFloat(l.parentElement!.style.maxHeight) };
      });
    const avant = await flottant();
    expect(avant.bas).toBeLessThanOrEqual(bordDuChamp.y - 6 + 1);
    expect(avant.hauteurMax).toBeGreaterThanOrEqual(120);
    await page.screenshot({ path: '../build/captures/choix-select-dessus-1366.png' });

    expect(await ariaDuFocus('aria-activedescendant')).toMatch(/-0$/);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    const actif = await ariaDuFocus('aria-activedescendant');
    expect(actif).toMatch(/-2$/);
    expect(await page.locator(`[id="${actif}"]`).getAttribute('class')).toContain('actif');

    await page.keyboard.type('code-17');
    expect(await page.getByRole('option').count()).toBe(1);
    const apres = await flottant();
    expect(apres.bas).toBeLessThanOrEqual(bordDuChamp.y - 6 + 1);
    expect(apres.haut).toBeGreaterThan(avant.haut);
    await page.keyboard.press('Escape');
  });
});

it('keeps an open list 8 px inside a phone-width window', async () => {
  await page.setViewportSize({ width: 390, height: 844 });
  await page.getByRole('button', { name: 'État', exact: true }).click();
  const menu = (await page.getByRole('listbox', { name: 'État' }).evaluate((l) => {
    const bord = l.closest('.menu')!.getBoundingClientRect();
    return { gauche: bord.left, droite: bord.right };
  }))!;
  expect(menu.gauche).toBeGreaterThanOrEqual(8);
  expect(menu.droite).toBeLessThanOrEqual(390 - 8);
  await page.screenshot({ path: '../build/captures/choix-menu-390.png' });
  await page.keyboard.press('Escape');
  await page.setViewportSize({ width: 1366, height: 768 });
});

it('raises no error on the page', () => {
  expect(ouverte.erreurs).toEqual([]);
});

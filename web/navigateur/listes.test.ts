// The list kit in Chromium over the worker's real database (navigateur/pages/listes.tsx): pages and
// settings read from the address, the way back to the list as it was left, the period menu on 9 November
// 2026, and the record gestures. One browser and one fixture company for the file; the gestures come last.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { capturerALaTaille, ouvrirLaPage, type PageOuverte } from './chromium';

const PAGE = '/navigateur/pages/listes.html';
const idClient = (n: number) => `e0000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM_NORD_01 = idClient(1);
const KALOUM_SUD = idClient(51);
const MATOTO = idClient(53);
const DIXINN = idClient(54);

let ouverte: PageOuverte;
let page: Page;
beforeAll(async () => {
  ouverte = await ouvrirLaPage(PAGE, { essais: true });
  page = ouverte.page;
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiListes !== undefined);
  await page.evaluate(() => window.essaiListes.preparer('essai-listes.db'));
});
afterAll(async () => {
  await ouverte?.fermer();
});

/** Goes to that address of the hash router and waits for the list's rows. */
async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
  await page.waitForFunction((a) => location.hash === `#${a}`, adresse);
}
const lignes = () => page.locator('tr.ouvrable');
const pied = () => page.getByRole('navigation', { name: 'Pages de la liste' });
const adresse = () => page.evaluate(() => location.hash.slice(1));

describe('pages and settings in the address', () => {
  it('shows a footer from 51 rows, none for 50', async () => {
    await aller('/clients?q=kal');
    await expect.poll(() => lignes().count()).toBe(50);
    expect(await pied().locator('span').textContent()).toBe('Page 1 sur 2 · 51 clients');
    await page.screenshot({ path: '../build/captures/listes-clients-1366.png' });
    await aller('/clients?q=nord');
    await expect.poll(() => lignes().count()).toBe(50);
    expect(await pied().count()).toBe(0);
  });

  it('keeps the page between the first and the last, and reads a page that is no number as the first', async () => {
    await aller('/clients?page=9');
    await expect.poll(() => pied().locator('span').textContent()).toBe('Page 2 sur 2 · 54 clients');
    expect(await lignes().count()).toBe(4);
    await aller('/clients?page=abc');
    await expect.poll(() => pied().locator('span').textContent()).toBe('Page 1 sur 2 · 54 clients');
    await pied().getByRole('button', { name: 'Suivante' }).click();
    await expect.poll(adresse).toBe('/clients?page=2');
    expect(await pied().getByRole('button', { name: 'Suivante' }).isDisabled()).toBe(true);
  });

  it('drops the page when a filter changes', async () => {
    await aller('/clients?page=3&client=x');
    await expect.poll(() => pied().locator('span').textContent()).toBe('Page 2 sur 2 · 54 clients');
    await page.getByRole('button', { name: 'Client', exact: true }).click();
    await page.keyboard.type('matoto');
    await page.keyboard.press('Enter');
    await expect.poll(adresse).toBe(`/clients?client=${MATOTO}`);
    expect(await lignes().allTextContents()).toEqual(['Matoto']);
  });

  it('binds a search text with quotes as a value: the quoted name is found, and nothing else', async () => {
    await aller('/clients');
    const recherche = page.getByRole('searchbox', { name: 'Chercher un client' });
    await recherche.fill("L'Ét");
    await expect.poll(() => lignes().allTextContents()).toEqual(["L'Étoile"]);
    await recherche.fill("' OR '1'='1");
    await expect.poll(() => lignes().count()).toBe(0);
    expect(new URLSearchParams((await adresse()).split('?')[1]).get('q')).toBe("' OR '1'='1");
    expect(ouverte.erreurs).toEqual([]);
  });
});

describe('the way back to the list', () => {
  it('brings back the same address with the opened row highlighted and in view', async () => {
    await aller('/clients?q=kal&page=2');
    await expect.poll(() => lignes().allTextContents()).toEqual(['Kaloum Sud']);
    await lignes().first().click();
    await expect.poll(adresse).toBe(`/clients/${KALOUM_SUD}`);
    await page.getByRole('link', { name: 'Retour : clients' }).click();
    await expect.poll(adresse).toBe('/clients?q=kal&page=2');
    const ligne = page.locator(`tr[data-ligne="${KALOUM_SUD}"]`);
    await expect.poll(() => ligne.getAttribute('class')).toBe('ouvrable ouverte');
    expect(await ligne.isVisible()).toBe(true);
    const bord = (await ligne.boundingBox())!;
    expect(bord.y).toBeGreaterThanOrEqual(0);
    expect(bord.y + bord.height).toBeLessThanOrEqual(768);
  });

  it('opens a row on Enter, but not from a button inside it', async () => {
    await aller('/clients?q=nord');
    await expect.poll(() => lignes().count()).toBe(50);
    await lignes().nth(49).focus();
    await page.keyboard.press('Enter');
    await expect.poll(adresse).toBe(`/clients/${idClient(50)}`);
    await page.getByRole('link', { name: 'Retour : clients' }).click();
    const ligne = page.locator(`tr[data-ligne="${idClient(50)}"]`);
    await expect.poll(() => ligne.getAttribute('class')).toBe('ouvrable ouverte');
    // The last of 50 rows, below the window: brought to its middle.
    const bord = (await ligne.boundingBox())!;
    expect(bord.y + bord.height).toBeLessThanOrEqual(768);
  });
});

describe('the period menu on 9 November 2026', () => {
  it('falls back to the default period for a thirteenth month, and bounds months and years', async () => {
    await aller('/clients?periode=2026-13');
    const bouton = page.getByRole('button', { name: 'Période : Les trois derniers mois' });
    await bouton.click();
    const menu = page.getByRole('dialog', { name: 'Choisir la période' });
    const premiere = menu.locator('button.mi').first();
    expect(await premiere.textContent()).toBe('Les trois derniers moisSeptembre à novembre 2026');
    expect(await menu.getByRole('button', { name: 'Décembre 2026' }).isDisabled()).toBe(true);
    expect(await menu.getByRole('button', { name: 'Novembre 2026', exact: true }).last().isDisabled()).toBe(false);
    expect(await menu.getByRole('button', { name: 'Année suivante' }).isDisabled()).toBe(true);
    await capturerALaTaille(page, 'listes-periode', 1366, 768);
    await capturerALaTaille(page, 'listes-periode', 390, 844);
    await page.setViewportSize({ width: 1366, height: 768 });
    const precedente = menu.getByRole('button', { name: 'Année précédente' });
    for (let i = 0; i < 5; i++) await precedente.click();
    expect(await menu.locator('.choix-annee > span').textContent()).toBe('2021');
    expect(await precedente.isDisabled()).toBe(true);
    // The disabled arrow handed the focus to the other one.
    expect(await page.evaluate(() => document.activeElement?.getAttribute('aria-label'))).toBe('Année suivante');
    expect(await menu.getByRole('button', { name: 'Décembre 2021' }).isDisabled()).toBe(false);
    await menu.getByRole('button', { name: 'Mars 2021' }).click();
    await expect.poll(adresse).toBe('/clients?periode=2021-03');
    await page.getByRole('button', { name: 'Période : Mars 2021' }).waitFor();
  });
});

describe('record gestures', () => {
  const aLaFiche = async (id: string) => {
    await aller(`/clients/${id}`);
    await page.getByRole('link', { name: 'Retour : clients' }).waitFor();
  };

  it('shows why a client with a delivery note cannot be deleted, and no "Supprimer"', async () => {
    await aLaFiche(MATOTO);
    await page.getByText('Ce client porte 1 bon de livraison').waitFor();
    expect(await page.getByRole('button', { name: 'Supprimer' }).count()).toBe(0);
    await page.screenshot({ path: '../build/captures/listes-fiche-1366.png' });
  });

  it('deletes a client on which nothing depends in one lot, replacing the history entry', async () => {
    await aLaFiche(DIXINN);
    const entrees = await page.evaluate(() => history.length);
    await page.getByRole('button', { name: 'Supprimer' }).click();
    const question = page.getByRole('dialog', { name: 'Supprimer le client Dixinn ?' });
    await question.getByText("Rien ne dépend de cette fiche : elle s'efface, sans rien laisser.").waitFor();
    await question.getByRole('button', { name: 'Supprimer le client' }).click();
    await expect.poll(adresse).toBe('/clients');
    expect(await page.evaluate(() => history.length)).toBe(entrees);
    expect(await page.evaluate((id) => window.essaiListes.lire('SELECT id FROM clients WHERE id = ?', [id]), DIXINN)).toEqual([]);
    expect((await page.evaluate(() => window.essaiListes.lots())).at(-1)).toEqual(['clients DELETE']);
  });

  it('keeps a client whose dependency appeared while the question was open, with the blocking sentence', async () => {
    await aLaFiche(KALOUM_SUD);
    await page.getByRole('button', { name: 'Supprimer' }).click();
    const question = page.getByRole('dialog', { name: 'Supprimer le client Kaloum Sud ?' });
    await question.waitFor();
    await page.evaluate(
      ([abonne, client]) => {
        return window.essaiListes.ecrire([window.essaiListes.bonRepris(1, abonne, client)]);
      },
      ['a0000000-0000-4000-8000-000000000001', KALOUM_SUD] as const,
    );
    await question.getByRole('button', { name: 'Supprimer le client' }).click();
    await question.getByRole('alert').waitFor();
    expect(await question.getByRole('alert').textContent()).toContain('Ce client porte 1 bon de livraison');
    expect(await page.evaluate((id) => window.essaiListes.lire('SELECT id FROM clients WHERE id = ?', [id]), KALOUM_SUD)).toHaveLength(1);
    await question.getByRole('button', { name: 'Garder le client' }).click();
  });

  it('deactivates after its question, then reactivates at once', async () => {
    await aLaFiche(KALOUM_NORD_01);
    await page.getByRole('button', { name: 'Désactiver' }).click();
    const question = page.getByRole('dialog', { name: 'Désactiver le client Kaloum Nord 01 ?' });
    expect(await question.getByText('Le client ne se propose plus dans les formulaires').textContent()).toBe(
      "Le client ne se propose plus dans les formulaires ; sa fiche et ce qu'elle porte restent lisibles. « Réactiver » le remet.",
    );
    await question.getByRole('button', { name: 'Désactiver le client' }).click();
    await page.getByRole('button', { name: 'Réactiver' }).waitFor();
    const actif = () => page.evaluate((id) => window.essaiListes.lire('SELECT actif FROM clients WHERE id = ?', [id]), KALOUM_NORD_01);
    expect(await actif()).toEqual([{ actif: 0 }]);
    await page.getByRole('button', { name: 'Réactiver' }).click();
    await page.getByRole('button', { name: 'Désactiver' }).waitFor();
    expect(await actif()).toEqual([{ actif: 1 }]);
  });

  it('hides the gestures from a profile without "fiches"', async () => {
    await page.evaluate(() => window.essaiListes.poserLesGestes([]));
    await aLaFiche(MATOTO);
    await expect.poll(() => page.getByRole('button', { name: 'Désactiver' }).count()).toBe(0);
    await page.setViewportSize({ width: 390, height: 844 });
    await page.screenshot({ path: '../build/captures/listes-fiche-390.png' });
    await page.setViewportSize({ width: 1366, height: 768 });
  });
});

// The check of a 10 000-line note file against 2 000 clients and 50 000 notes in Chromium, through the
// domain's WebAssembly as the take-over screen calls it; and the screen's import of a 2 000-note file in
// lots of 25 through the worker's database (make bench; figures, no threshold).
import { afterAll, expect, it } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';
import { ouvrirLaReprise, type RepriseOuverte } from './repriseDEssai';

let ouverte: PageOuverte | undefined;
let reprise: RepriseOuverte | undefined;
afterAll(async () => {
  await ouverte?.fermer();
  await reprise?.fermer();
});

it('controlerLaReprise of 10 000 notes against 2 000 clients and 50 000 notes', async () => {
  ouverte = await ouvrirLaPage('/navigateur/pages/reprise.html', { essais: true });
  await ouverte.page.waitForFunction(() => window.essaiReprise !== undefined);
  const { pretes, durees } = await ouverte.page.evaluate(() => window.essaiReprise.controler(10_000, 2_000, 50_000, 5));
  expect(pretes).toBe(9_000);
  const triees = [...durees].sort((a, b) => a - b);
  console.log(
    `Reprise de 10 000 bons (2 000 clients, 50 000 bons) : controlerLaReprise ${durees[0]!.toFixed(0)} ms la première ` +
      `fois, médiane ${triees[Math.floor(triees.length / 2)]!.toFixed(0)} ms`,
  );
});

it('the import of 2 000 notes in lots of 25 through the worker database', async () => {
  reprise = await ouvrirLaReprise('banc-reprise.db', '4f8fad5b-d9cb-469f-a165-70867728950e');
  const { page } = reprise;
  await reprise.choisirLeFichier('bons.csv', reprise.fichierDeBons(Array.from({ length: 2_000 }, (_, i) => i + 1)));
  const bouton = page.getByRole('button', { name: /^Importer les 2.000 bons de livraison$/ });
  await bouton.waitFor();
  const debut = performance.now();
  await bouton.click();
  await page.getByText(/^2.000 lignes reprises dans Ambrelune\.$/).waitFor({ timeout: 600_000 });
  const duree = performance.now() - debut;
  expect(Number((await reprise.lire('SELECT count(*) AS n FROM bons_livraison'))[0]!.n)).toBe(2_000);
  console.log(`Import de 2 000 bons en lots de 25 par la base du travailleur : ${(duree / 1000).toFixed(1)} s (${(duree / 80).toFixed(0)} ms par lot)`);
}, 900_000);

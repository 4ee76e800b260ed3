// The check of a 10 000-line note file against 2 000 clients and 50 000 notes in Chromium, through the
// domain's WebAssembly as the take-over screen calls it (make bench; figures, no threshold).
import { afterAll, expect, it } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';

let ouverte: PageOuverte | undefined;
afterAll(async () => {
  await ouverte?.fermer();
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

// Benchmark of "À envoyer et refusés" in Chromium (make bench; figures, no threshold): a week offline,
// 5 000 queued lots grouped into entries for the screen, counted for the network pill and gathered into
// the row marks, as each change of the queue does.
import { afterAll, expect, it } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';

const NOMBRE = 5_000;
const TOURS = 50;

let ouverte: PageOuverte | undefined;
afterAll(async () => {
  await ouverte?.fermer();
});

it('grouping and counting 5 000 queued lots', async () => {
  ouverte = await ouvrirLaPage('/navigateur/pages/envois.html', { essais: true });
  const { page } = ouverte;
  await page.waitForFunction(() => window.essaiEnvois !== undefined);
  const durees = await page.evaluate(([n, t]) => window.essaiEnvois.mesurerLeGroupement(n, t), [NOMBRE, TOURS] as const);
  const triees = [...durees].sort((a, b) => a - b);
  const centile = (part: number) => triees[Math.floor(part * (triees.length - 1))]!.toFixed(2);
  console.log(`${NOMBRE} lots en attente groupés et comptés : p50 ${centile(0.5)} ms, p95 ${centile(0.95)} ms, max ${centile(1)} ms`);
  expect(durees).toHaveLength(TOURS);
});

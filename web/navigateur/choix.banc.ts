// Benchmark of the floating pickers in Chromium (make bench; figures, no threshold): one keystroke's
// search over 10 000 options (label, detail and keywords), one call of the domain through the bridge.
import { afterAll, expect, it } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';

const NOMBRE = 10_000;
const FRAPPES = ['s', 'st', 'sta', 'station k', 'kankan 4', 'code-9999', 'zzz'];
const TOURS = 20;

let ouverte: PageOuverte | undefined;
afterAll(async () => {
  await ouverte?.fermer();
});

it('one keystroke filtering 10 000 options through the bridge', async () => {
  ouverte = await ouvrirLaPage('/navigateur/pages/choix.html', { essais: true });
  const { page } = ouverte;
  await page.getByLabel('Dépôt').waitFor();
  const durees = await page.evaluate(
    ([nombre, frappes, tours]) => {
      const mesures: number[] = [];
      for (let t = 0; t < tours; t++) for (const frappe of frappes) mesures.push(window.essaiChoix.mesurerUneFrappe(nombre, frappe));
      return mesures;
    },
    [NOMBRE, FRAPPES, TOURS] as const,
  );
  const triees = [...durees].sort((a, b) => a - b);
  const centile = (part: number) => triees[Math.floor(part * (triees.length - 1))]!.toFixed(1);
  console.log(`une frappe sur ${NOMBRE} options : p50 ${centile(0.5)} ms, p95 ${centile(0.95)} ms, max ${centile(1)} ms`);
  expect(durees).toHaveLength(FRAPPES.length * TOURS);
});

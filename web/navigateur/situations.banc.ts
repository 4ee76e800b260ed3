// The situations of a year of 30 000 notes in Chromium, through the domain's WebAssembly as the
// situations screen calls them: the notes' figures, the year's situation, the sales by client (make
// bench; figures, no threshold).
import { afterAll, expect, it } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';

let ouverte: PageOuverte | undefined;
afterAll(async () => {
  await ouverte?.fermer();
});

function mediane(valeurs: number[]): number {
  const triees = [...valeurs].sort((a, b) => a - b);
  return triees[Math.floor(triees.length / 2)]!;
}

it('bonsChiffresDeSituation, situationDeLaPeriode and ventesParClient over 30 000 notes', async () => {
  ouverte = await ouvrirLaPage('/navigateur/pages/situations.html', { essais: true });
  await ouverte.page.waitForFunction(() => window.essaiSituations !== undefined);
  const { comptes, durees } = await ouverte.page.evaluate(() => window.essaiSituations.calculer(30_000, 7));
  expect(comptes).toBe(30_000);
  const enMs = (quoi: 'chiffres' | 'situation' | 'clients') => {
    const premiere = durees[0]![quoi].toFixed(1);
    return `${premiere} ms la première fois, médiane ${mediane(durees.map((d) => d[quoi])).toFixed(1)} ms`;
  };
  console.log(
    `Situations de 30 000 bons sur une année : bonsChiffresDeSituation ${enMs('chiffres')} ; ` +
      `situationDeLaPeriode ${enMs('situation')} ; ventesParClient ${enMs('clients')}`,
  );
});

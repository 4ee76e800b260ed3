// One file's IndexedDB store in Chromium: a commit is stored whole or not at all.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';

let ouverte: PageOuverte;
beforeAll(async () => {
  ouverte = await ouvrirLaPage('/navigateur/pages/magasin.html', { essais: true });
  await ouverte.page.waitForFunction(() => window.essaiMagasin !== undefined);
});
afterAll(async () => {
  await ouverte?.fermer();
});

it('stores none of a commit whose copy fails part way, and the next commit whole', async () => {
  const { echecs, relu } = await ouverte.page.evaluate(() =>
    window.essaiMagasin.stocker('essai-magasin.db', [
      { taille: 8, blocs: [[0, 'aaaa'], [1, 'bbbb']] },
      // Its first block is put before the second's copy fails: the stored file stays the last commit's.
      { taille: 12, blocs: [[0, 'cccc'], [1, null], [2, 'dddd']] },
    ]),
  );
  expect(echecs).toEqual([null, 'mémoire épuisée']);
  expect(relu).toBe('aaaabbbb');

  const suite = await ouverte.page.evaluate(() =>
    window.essaiMagasin.stocker('essai-magasin.db', [{ taille: 12, blocs: [[0, 'eeee'], [2, 'ffff']] }]),
  );
  expect(suite).toEqual({ echecs: [null], relu: 'eeeebbbbffff' });
});

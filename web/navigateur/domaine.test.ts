// The built page loads the domain's WebAssembly in a real Chromium and shows what it answered: the login
// rewrites a telephone in groups with the domain's formatter.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';

let page: PageOuverte;

beforeAll(async () => {
  page = await ouvrirLaPage('/');
});
afterAll(async () => {
  await page?.fermer();
});

it('loads the domain WebAssembly and renders its answer', async () => {
  const telephone = page.page.getByLabel('Numéro de téléphone');
  // Typed again until the domain has loaded: on a busy machine the first blur may come before it.
  const retape = async () => {
    await telephone.fill('622102030');
    await telephone.blur();
    return telephone.inputValue();
  };
  await expect.poll(retape, { timeout: 30_000 }).toBe('622\u00a010\u00a020\u00a030');
  expect(page.erreurs).toEqual([]);
});

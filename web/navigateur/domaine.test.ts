// The built page loads the domain's WebAssembly in a real Chromium and shows what it answered.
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
  await page.page.getByTestId('version').waitFor();
  expect(await page.page.getByTestId('version').textContent()).toBe(`Version ${__AMBRELUNE_VERSION__}`);
  expect(page.erreurs).toEqual([]);
});

// The built page loads the domain's WebAssembly in a real Chromium and shows what it answered: the login
// rewrites a telephone in groups with the domain's formatter; so it does when the worker that compiles the
// module cannot help.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { ouvrirLaPage, ouvrirLeNavigateur, type PageOuverte } from './chromium';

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

// The module is compiled in a worker of its own; where that worker cannot start or its script cannot load,
// the page compiles the module itself.
it.each([
  ['no worker can start', (p: Page) => p.addInitScript(() => Object.defineProperty(window, 'Worker', { value: undefined }))],
  ['its worker cannot start', (p: Page) => p.addInitScript(() => Object.defineProperty(window, 'Worker', { value: class { constructor() { throw new Error('refusé'); } } }))],
  ['its worker’s script does not load', (p: Page) => p.route(/compilationEnFond/, (route) => route.fulfill({ status: 404 }))],
])('loads the domain WebAssembly when %s', async (_cas, empecher) => {
  const autre = await ouvrirLeNavigateur();
  try {
    // A file of the site first, which starts no page and no service worker: the site's address.
    const onglet = await autre.ouvrirUnOnglet('/icone.svg');
    await empecher(onglet);
    await onglet.goto(new URL('/', onglet.url()).href);
    const telephone = onglet.getByLabel('Numéro de téléphone');
    await expect
      .poll(async () => (await telephone.fill('622102030'), await telephone.blur(), telephone.inputValue()), { timeout: 30_000 })
      .toBe('622\u00a010\u00a020\u00a030');
  } finally {
    await autre.fermer();
  }
});

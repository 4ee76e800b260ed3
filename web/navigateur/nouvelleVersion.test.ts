// The installable application in Chromium, against the company's real server serving a copy of the
// product's build (web/dist): the manifest and the page's head, the files the service worker keeps, the
// application opening with the server gone while the API and the synchronisation stream never get the
// page, then a second build published in the same folder: found, announced, and taken on "Recharger" (a
// tab it no longer waits for simply reloads, a first opening no worker controls reloads once it took over),
// while a tab still on the first version keeps the database file until it closes, each version's lot
// reaching the server once.
import { cpSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { construireLeServiceWorker, listeDuPrecache } from '../outils/serviceWorker';
import { capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { seConnecter } from './connexion';
import { demarrerLeServeur, MOT_DE_PASSE, MOT_DE_PASSE_DEFINITIF, type ServeurDEssai, TELEPHONE } from './serveur';

const CODE = '1234';
const DEUXIEME_CONSTRUCTION = '<!-- deuxième construction -->';
const NOUVELLE_VERSION = "Une nouvelle version d'Ambrelune est prête.";

let dossier: string;
let serveur: ServeurDEssai;
let navigateur: NavigateurOuvert;
let page: Page;
let origine: string;
beforeAll(async () => {
  dossier = mkdtempSync(join(tmpdir(), 'ambrelune-page-'));
  cpSync(fileURLToPath(new URL('../dist', import.meta.url)), dossier, { recursive: true });
  serveur = await demarrerLeServeur(null, [], { pages: dossier });
  origine = serveur.surLocalhost();
  navigateur = await ouvrirLeNavigateur();
  page = await navigateur.ouvrirUnOnglet(`${origine}/connexion`);
  await page.getByRole('heading', { name: 'Connexion' }).waitFor();
});
afterAll(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
  rmSync(dossier, { recursive: true, force: true });
});

/** What a request of the page gets: the application's page, something else, or no answer. */
function reponseA(onglet: Page, adresse: string): Promise<'la page' | 'autre chose' | 'aucune'> {
  return onglet.evaluate(
    (a) =>
      fetch(a).then(
        async (r) => ((await r.text()).includes('<div id="racine">') ? 'la page' : 'autre chose'),
        () => 'aucune' as const,
      ),
    adresse,
  );
}

describe('the installable application', () => {
  it('serves the manifest and declares it in the page', async () => {
    const manifeste = await (await fetch(`${origine}/manifest.webmanifest`)).json();
    expect(manifeste).toEqual({
      name: 'Ambrelune',
      short_name: 'Ambrelune',
      description: 'La gestion de la distribution de carburant. Fonctionne sans réseau.',
      start_url: '/',
      display: 'standalone',
      background_color: '#f6f8f9',
      theme_color: '#0a5c6b',
      lang: 'fr',
      scope: '/',
      id: '/',
      icons: [
        { src: 'icone.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' },
        { src: 'icone-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
        { src: 'icone-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
        { src: 'icone-masquable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
      ],
    });
    for (const { src, type } of manifeste.icons as Array<{ src: string; type: string }>) {
      const icone = await fetch(`${origine}/${src}`);
      expect(icone.headers.get('content-type'), src).toBe(type);
    }
    const tete = await page.evaluate(() => {
      const attribut = (selecteur: string, nom: string) => document.querySelector(selecteur)?.getAttribute(nom);
      return {
        langue: document.documentElement.lang,
        titre: document.title,
        description: attribut('meta[name=description]', 'content'),
        couleur: attribut('meta[name=theme-color]', 'content'),
        fenetre: attribut('meta[name=viewport]', 'content'),
        icone: attribut('link[rel=icon]', 'href'),
        manifeste: attribut('link[rel=manifest]', 'href'),
      };
    });
    expect(tete).toEqual({
      langue: 'fr',
      titre: 'Ambrelune',
      description: 'Ambrelune : la gestion de la distribution de carburant. Fonctionne sans réseau.',
      couleur: '#0a5c6b',
      fenetre: 'width=device-width, initial-scale=1, viewport-fit=cover',
      icone: '/icone.svg',
      manifeste: '/manifest.webmanifest',
    });
  });

  it('keeps every file of the build but the source maps and the worker, and takes the page at its next opening', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    const gardes = await page.evaluate(async () => {
      const adresses: string[] = [];
      for (const nom of await caches.keys()) {
        for (const requete of await (await caches.open(nom)).keys()) adresses.push(requete.url);
      }
      return adresses;
    });
    const attendues = listeDuPrecache(dossier).map(
      ({ url, revision }) => `${origine}/${url}${revision ? `?__WB_REVISION__=${revision}` : ''}`,
    );
    expect(gardes.sort()).toEqual(attendues.sort());
    expect(attendues).toContain(`${origine}/index.html?__WB_REVISION__=${listeDuPrecache(dossier).find((e) => e.url === 'index.html')?.revision}`);
    // No worker claims a page it did not open: the next opening is its.
    expect(await page.evaluate(() => navigator.serviceWorker.controller)).toBeNull();
    await page.reload();
    expect(await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL)).toBe(`${origine}/sw.js`);
  });

  it('opens without the server, and never answers the API or the synchronisation stream with the page', async () => {
    await serveur.arreter();
    try {
      for (const adresse of ['/marketeur/bons-de-livraison', '/apiculture']) {
        await page.goto(`${origine}${adresse}`);
        await page.getByRole('heading', { name: 'Connexion' }).waitFor();
      }
      expect(await reponseA(page, '/api/auth/abonne')).toBe('aucune');
      const onglet = await navigateur.ouvrirUnOnglet('about:blank');
      await onglet.goto(`${origine}/synchro/x`).catch(() => {});
      expect(await onglet.locator('#racine').count()).toBe(0);
      await onglet.close();
    } finally {
      await serveur.relancer();
    }
    // Online, the API answers for itself.
    expect(await reponseA(page, '/api/auth/abonne')).toBe('autre chose');
  });
});

describe('a second build published on the server', () => {
  /** A tab of the same origin signed in on the first version, beside `page`. */
  let voisin: Page;
  /**
   * A very first opening on another origin: its worker keeps the first version without controlling it,
   * while a second tab opened after it is controlled, so that a newer version waits.
   */
  let premiere: Page;
  let controlee: Page;
  beforeAll(async () => {
    await seConnecter(page, TELEPHONE, MOT_DE_PASSE, MOT_DE_PASSE_DEFINITIF, CODE);
    await menuDuMarketeur(page);
    voisin = await navigateur.ouvrirUnOnglet(`${origine}/marketeur`);
    await deverrouiller(voisin);
    premiere = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost('essai')}/connexion`);
    await seConnecter(premiere, TELEPHONE, MOT_DE_PASSE_DEFINITIF, undefined, CODE);
    await menuDuMarketeur(premiere);
    await premiere.evaluate(() => navigator.serviceWorker.ready);
    controlee = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost('essai')}/marketeur`);
    await controlee.getByLabel('Code à quatre chiffres').waitFor();
    expect(await controlee.evaluate(() => navigator.serviceWorker.controller?.scriptURL)).toBe(`${serveur.surLocalhost('essai')}/sw.js`);
  });

  it('is found when the network returns, announced, and taken on "Recharger"; an older tab keeps the database until it closes', async () => {
    await publierUneDeuxiemeConstruction();
    await page.evaluate(() => dispatchEvent(new Event('online')));
    const bandeau = page.getByRole('status').filter({ hasText: NOUVELLE_VERSION });
    await bandeau.waitFor({ timeout: 30_000 });
    await capturer(page, 'nouvelle-version');
    // A tab opened meanwhile still gets the version its worker keeps, and shares the first database worker.
    const ancienne = await navigateur.ouvrirUnOnglet(`${origine}/marketeur`);
    await ancienne.getByLabel('Code à quatre chiffres').waitFor();
    for (const onglet of [page, ancienne, voisin]) expect(await enTete(onglet)).not.toContain(DEUXIEME_CONSTRUCTION);

    await Promise.all([page.waitForEvent('load'), bandeau.getByRole('button', { name: 'Recharger' }).click()]);
    expect(await enTete(page)).toContain(DEUXIEME_CONSTRUCTION);
    // The tab beside it was told too; the new version already runs, so its "Recharger" simply reloads.
    const bandeauVoisin = voisin.getByRole('status').filter({ hasText: NOUVELLE_VERSION });
    await Promise.all([voisin.waitForEvent('load'), bandeauVoisin.getByRole('button', { name: 'Recharger' }).click()]);
    expect(await enTete(voisin)).toContain(DEUXIEME_CONSTRUCTION);
    // The new version's database worker waits for the file the older tab's worker still holds.
    await expect.poll(() => verrousDeLaBase(page), { timeout: 15_000 }).toEqual({ tenus: 1, attendus: 1 });

    // A setting saved on each version, one after the other: each lot reaches the server once.
    const decidesAvant = lotsDecides();
    await deverrouiller(ancienne);
    await enregistrerLEcart(ancienne, '50');
    await expect.poll(() => ecartSurLeServeur(), { timeout: 20_000 }).toBe(50);
    await ancienne.close();
    await expect.poll(() => verrousDeLaBase(page), { timeout: 15_000 }).toEqual({ tenus: 1, attendus: 0 });
    await deverrouiller(page);
    expect(await page.getByText(NOUVELLE_VERSION).count()).toBe(0);
    await enregistrerLEcart(page, '60');
    await expect.poll(() => ecartSurLeServeur(), { timeout: 20_000 }).toBe(60);
    const decides = lotsDecides().slice(decidesAvant.length);
    expect(decides.map((l) => l.accepte)).toEqual([1, 1]);
    expect(new Set(decides.map((l) => l.lot_id)).size).toBe(2);
    expect(lotsDecides().length).toBe(decidesAvant.length + 2);
  });

  it('on a very first opening, with no worker in control, reloads once the new version has taken over', async () => {
    expect(await premiere.evaluate(() => navigator.serviceWorker.controller)).toBeNull();
    await premiere.evaluate(() => dispatchEvent(new Event('online')));
    const bandeau = premiere.getByRole('status').filter({ hasText: NOUVELLE_VERSION });
    await bandeau.waitFor({ timeout: 30_000 });
    await Promise.all([premiere.waitForEvent('load'), bandeau.getByRole('button', { name: 'Recharger' }).click()]);
    expect(await enTete(premiere)).toContain(DEUXIEME_CONSTRUCTION);
    expect(await premiere.evaluate(() => navigator.serviceWorker.controller?.scriptURL)).toBe(`${serveur.surLocalhost('essai')}/sw.js`);
    await controlee.close();
  });

  const menuDuMarketeur = (onglet: Page) =>
    onglet.getByRole('navigation', { name: 'Menu du marketeur' }).waitFor({ timeout: 30_000 });
  async function deverrouiller(onglet: Page): Promise<void> {
    await onglet.getByLabel('Code à quatre chiffres').fill(CODE);
    await menuDuMarketeur(onglet);
  }
  /** Saves the gap with the SGP in the settings, from the screen. */
  async function enregistrerLEcart(onglet: Page, litres: string): Promise<void> {
    await onglet.getByRole('navigation', { name: 'Menu du marketeur' }).getByRole('link', { name: 'Réglages' }).click();
    const seuils = onglet.locator('section').filter({ has: onglet.getByRole('heading', { name: "Seuils d'alerte", exact: true }) });
    await onglet.getByLabel('Écart avec la SGP').fill(litres);
    await seuils.getByRole('button', { name: 'Enregistrer' }).click();
    await seuils.getByRole('status').filter({ hasText: 'Réglages enregistrés.' }).waitFor({ timeout: 20_000 });
  }
  const ecartSurLeServeur = () => serveur.lire('essai', 'SELECT seuil_ecart_sgp_litres AS n FROM reglages_marketeur')[0]?.n;
  const lotsDecides = () =>
    serveur.lire('essai', 'SELECT lot_id, accepte FROM serveur_lots_decides ORDER BY decide_le, lot_id') as Array<{ lot_id: string; accepte: number }>;
});

/**
 * Publishes a second build in the served folder, as a new release replaces the old one: the page's bundle
 * and its database worker under new names, the page's head marked, and the service worker written again.
 */
async function publierUneDeuxiemeConstruction(): Promise<void> {
  const assets = join(dossier, 'assets');
  const script = (debut: string) => readdirSync(assets).find((f) => f.startsWith(debut) && f.endsWith('.js'))!;
  const renomme = (nom: string) => nom.replace(/\.js$/, '-2.js');
  const travailleur = script('travailleur-');
  const bundle = script('index-');
  renameSync(join(assets, travailleur), join(assets, renomme(travailleur)));
  writeFileSync(join(assets, renomme(bundle)), readFileSync(join(assets, bundle), 'utf8').replaceAll(travailleur, renomme(travailleur)));
  rmSync(join(assets, bundle));
  const index = join(dossier, 'index.html');
  const page = readFileSync(index, 'utf8').replace(bundle, renomme(bundle)).replace('</head>', `  ${DEUXIEME_CONSTRUCTION}\n  </head>`);
  writeFileSync(index, page);
  await construireLeServiceWorker(dossier);
}

const enTete = (onglet: Page) => onglet.evaluate(() => document.head.innerHTML);

/** How many holders and waiters the database file's lock has, in the whole origin. */
function verrousDeLaBase(onglet: Page): Promise<{ tenus: number; attendus: number }> {
  return onglet.evaluate(async () => {
    const { held = [], pending = [] } = await navigator.locks.query();
    const deLaBase = (verrous: LockInfo[]) => verrous.filter((v) => v.name?.startsWith('ambrelune-base:')).length;
    return { tenus: deLaBase(held), attendus: deLaBase(pending) };
  });
}

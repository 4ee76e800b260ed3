// Serves the built page (web/dist) on loopback and opens it in Debian's Chromium, headless, with a fresh
// profile and none of the background traffic this closed network would refuse.
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, type BrowserContext, type Page } from 'playwright-core';
import { preview, type PreviewServer } from 'vite';
import { vi } from 'vitest';

export interface NavigateurOuvert {
  /** A new tab at that path (the browser's first, blank one the first time). */
  ouvrirUnOnglet(chemin: string): Promise<Page>;
  /** Uncaught page errors and console errors seen so far, in every tab. */
  erreurs: string[];
  /** The memory of the browser's processes, in bytes of their shared part: the pages' and their workers'
   * (Chromium's renderers but the one of its own interface) and the whole (with the browser's own, its
   * network and storage). */
  memoire(): MemoireDuNavigateur;
  fermer(): Promise<void>;
}

export interface PageOuverte extends NavigateurOuvert {
  page: Page;
}

export interface MemoireDuNavigateur {
  pages: number;
  tout: number;
}

export const CHROMIUM = '/usr/bin/chromium';
/** No sandbox (root), and none of the background traffic this closed network would refuse. */
export const OPTIONS_DE_CHROMIUM = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

/** `essais`: the test build (vite.essais.config.ts) rather than the product's. */
export async function ouvrirLeNavigateur({ essais = false } = {}): Promise<NavigateurOuvert> {
  const serveur: PreviewServer = await preview({
    configFile: essais ? 'vite.essais.config.ts' : undefined,
    preview: { host: '127.0.0.1', port: 0 },
    logLevel: 'silent',
  });
  const adresse = serveur.resolvedUrls?.local[0];
  if (!adresse) throw new Error('le serveur de la page ne donne pas son adresse');
  const profil = mkdtempSync(join(tmpdir(), 'ambrelune-chromium-'));
  const navigateur: BrowserContext = await chromium.launchPersistentContext(profil, {
    executablePath: CHROMIUM,
    headless: true,
    args: OPTIONS_DE_CHROMIUM,
  });
  const erreurs: string[] = [];
  let vierge = navigateur.pages()[0];
  return {
    async ouvrirUnOnglet(chemin) {
      const onglet = vierge ?? (await navigateur.newPage());
      vierge = undefined;
      onglet.on('pageerror', (e) => erreurs.push(e.message));
      onglet.on('console', (m) => {
        if (m.type() === 'error') erreurs.push(m.text());
      });
      await onglet.goto(new URL(chemin, adresse).href);
      return onglet;
    },
    erreurs,
    memoire: () => memoireDesProcessus(profil),
    async fermer() {
      await navigateur.close();
      await serveur.close();
      rmSync(profil, { recursive: true, force: true });
    },
  };
}

/** The renderer of Chromium's own interface (some 70 MB), which holds none of our pages. */
const INTERFACE_DE_CHROMIUM = '--top-chrome-webui';

/**
 * The proportional set size of the browser started on that profile and of every process under it, read
 * from /proc (each shared page counted once over the processes that share it); the renderers apart.
 */
function memoireDesProcessus(profil: string): MemoireDuNavigateur {
  const processus = readdirSync('/proc').filter((nom) => /^\d+$/.test(nom));
  const parent = new Map<string, string>();
  const surLeProfil = new Set<string>();
  for (const pid of processus) {
    try {
      const etat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      parent.set(pid, etat.slice(etat.lastIndexOf(')') + 2).split(' ')[1]!);
      if (readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(`--user-data-dir=${profil}`)) surLeProfil.add(pid);
    } catch {
      // The process ended meanwhile.
    }
  }
  // Some of its children name the profile too, and process numbers wrap around: the browser is the one whose
  // parent does not name it.
  const racine = [...surLeProfil].find((pid) => !surLeProfil.has(parent.get(pid) ?? ''));
  if (!racine) return { pages: 0, tout: 0 };
  const descend = (pid: string): boolean => pid === racine || (parent.has(pid) && pid !== '1' && descend(parent.get(pid)!));
  const memoire = { pages: 0, tout: 0 };
  for (const pid of processus.filter(descend)) {
    try {
      const pss = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
      const octets = Number(pss?.[1] ?? 0) * 1024;
      memoire.tout += octets;
      const ligne = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (ligne.includes('--type=renderer') && !ligne.includes(INTERFACE_DE_CHROMIUM)) memoire.pages += octets;
    } catch {
      // The process ended meanwhile.
    }
  }
  return memoire;
}

/** The browser, opened on one page. */
export async function ouvrirLaPage(chemin: string, options: { essais?: boolean } = {}): Promise<PageOuverte> {
  const navigateur = await ouvrirLeNavigateur(options);
  return { ...navigateur, page: await navigateur.ouvrirUnOnglet(chemin) };
}

/** From its next load, the tab is a phone to the page: a coarse pointer on a 390 by 844 screen. */
export async function emulerUnTelephone(onglet: Page): Promise<void> {
  await onglet.setViewportSize({ width: 390, height: 844 });
  await onglet.addInitScript(() => {
    const sansGrossier = matchMedia.bind(window);
    window.matchMedia = (requete: string) =>
      requete === '(pointer: coarse)' ? ({ ...sansGrossier(requete), matches: true } as MediaQueryList) : sansGrossier(requete);
    Object.defineProperty(screen, 'width', { value: 390 });
    Object.defineProperty(screen, 'height', { value: 844 });
  });
}

/** Where screenshots and printed pages go. */
export const CAPTURES = fileURLToPath(new URL('../../build/captures/', import.meta.url));

/** Whole-page screenshots at the workstation's and the phone's sizes, under build/captures/; back to the first. */
export async function capturer(page: Page, nom: string): Promise<void> {
  for (const [largeur, hauteur] of [[1366, 768], [390, 844]] as const) await capturerALaTaille(page, nom, largeur, hauteur);
  await page.setViewportSize({ width: 1366, height: 768 });
}

/** One screenshot of the whole page at that size, as `capturer` names it; the page keeps that size. */
export async function capturerALaTaille(page: Page, nom: string, largeur: number, hauteur: number): Promise<void> {
  mkdirSync(CAPTURES, { recursive: true });
  await page.setViewportSize({ width: largeur, height: hauteur });
  // The whole page, the blocks a screen lays out only near the view included, each kept to its own box as it is.
  const dessines = await page.evaluate(() => {
    const blocs = [...document.querySelectorAll<HTMLElement>('*')].filter((e) => getComputedStyle(e).contentVisibility === 'auto');
    for (const bloc of blocs) {
      bloc.style.setProperty('content-visibility', 'visible');
      bloc.style.setProperty('contain', 'layout style paint');
    }
    return blocs.length;
  });
  await page.screenshot({ path: `${CAPTURES}${nom}-${largeur}x${hauteur}.png`, fullPage: true });
  if (dessines > 0) {
    await page.evaluate(() => {
      for (const bloc of document.querySelectorAll<HTMLElement>('[style*="content-visibility"]')) {
        bloc.style.removeProperty('content-visibility');
        bloc.style.removeProperty('contain');
      }
    });
  }
}

/** The phone's touch target, in pixels. */
const CIBLE = 48;

/**
 * The visible controls whose target is smaller than the phone's in either direction: a field, a button, a
 * link; a box input counts by its label when it stands in one.
 */
export function petitesCibles(page: Page): Promise<string[]> {
  return page.evaluate((cible) => {
    const controles = document.querySelectorAll<HTMLElement>('a[href], button, input:not([type="hidden"]), select, textarea, [tabindex="0"]');
    return Array.from(controles).flatMap((controle) => {
      if (controle.closest('[inert]') || controle.getClientRects().length === 0) return [];
      const mesurer = () => (controle.closest('label') ?? controle).getBoundingClientRect();
      let boite = mesurer();
      // A link read by screen readers only until it takes the focus (the link past the menu): as focused.
      if (boite.width <= 1 || boite.height <= 1) {
        controle.focus({ preventScroll: true });
        boite = mesurer();
        controle.blur();
      }
      if (boite.width >= cible - 0.5 && boite.height >= cible - 0.5) return [];
      const nom = controle.getAttribute('aria-label') ?? controle.textContent?.trim() ?? '';
      return [`${controle.tagName.toLowerCase()} « ${nom.slice(0, 40)} » ${Math.round(boite.width)}×${Math.round(boite.height)}`];
    });
  }, CIBLE);
}

/**
 * Until the page's asynchronous check answers true. Playwright's `waitForFunction` cannot do this: it takes the
 * promise an async check returns for a true answer and does not wait at all.
 */
export async function attendreQue<A extends string | number | null>(
  page: Page,
  verifier: (arg: A) => Promise<unknown>,
  arg: A,
  delai = 20_000,
): Promise<void> {
  await vi.waitFor(
    async () => {
      // The check's argument is a plain value: it reaches the page as it is.
      if (!(await page.evaluate(verifier as (arg: unknown) => Promise<unknown>, arg as unknown))) throw new Error('la page ne répond pas encore oui');
    },
    { interval: 100, timeout: delai },
  );
}

/**
 * Leaves the screen for the address `ailleurs` and waits until another screen's title shows there. The router
 * draws only the last of two addresses set in a row: coming straight back would keep the screen as it was
 * left rather than draw it afresh.
 */
export async function quitterLEcran(page: Page, ailleurs: string): Promise<void> {
  const vers = ailleurs.startsWith('#') ? ailleurs : `#${ailleurs}`;
  const titre = await page.evaluate((v) => {
    if (location.hash === v) return undefined;
    const avant = document.querySelector('h1')?.textContent ?? null;
    location.hash = v;
    return avant;
  }, vers);
  if (titre === undefined) return;
  await page.waitForFunction((avant) => {
    const h1 = document.querySelector('h1');
    return h1 !== null && h1.textContent !== avant;
  }, titre);
}

// The style sheet and the display components in a real Chromium: the tokens, the focus ring, the typefaces
// served from the application, icons inside their grid, the step trail's lines, a call on a touch device,
// a link that does not reload the page; and the screenshots at desktop and phone sizes.
import { mkdirSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { ouvrirLeNavigateur, type NavigateurOuvert } from './chromium';

const CAPTURES = fileURLToPath(new URL('../../build/captures/', import.meta.url));
const POLICES_CONSTRUITES = fileURLToPath(new URL('../dist/assets/', import.meta.url));
const NBSP = '\u00a0';
const ACCENT = 'rgb(10, 92, 107)';

let navigateur: NavigateurOuvert;
let page: Page;

beforeAll(async () => {
  mkdirSync(CAPTURES, { recursive: true });
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet('/navigateur/pages/design.html');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.getByRole('navigation', { name: 'Étapes du bon de livraison' }).waitFor();
});
afterAll(async () => {
  await navigateur?.fermer();
});

describe('tokens and base', () => {
  it('defines exactly the 72 tokens on the root, with their values', async () => {
    const jetons = await page.evaluate(() => {
      const noms = new Set<string>();
      for (const feuille of document.styleSheets)
        for (const regle of feuille.cssRules)
          if (regle instanceof CSSStyleRule && regle.selectorText === ':root')
            for (const propriete of regle.style) if (propriete.startsWith('--')) noms.add(propriete);
      const calcule = getComputedStyle(document.documentElement);
      return Object.fromEntries([...noms].map((nom) => [nom, calcule.getPropertyValue(nom).trim()]));
    });
    expect(Object.keys(jetons)).toHaveLength(72);
    expect(jetons['--accent']).toBe('#0a5c6b');
    expect(jetons['--cible-telephone']).toBe('48px');
    expect(jetons['--police-mono']).toBe('"Geist Mono Variable", "Geist Mono", ui-monospace, monospace');
    expect(jetons['--halo']).toBe('0 0 0 3px #dcedf0');
    expect(Object.entries(jetons).filter(([, valeur]) => valeur === '')).toEqual([]);
  });

  it('rings a button under keyboard focus, and shows a focused field by its border and halo', async () => {
    await page.keyboard.press('Tab');
    const bouton = await page.evaluate(() => {
      const actif = document.activeElement as HTMLElement;
      const style = getComputedStyle(actif);
      return { id: actif.id, style: [style.outlineStyle, style.outlineWidth, style.outlineColor, style.outlineOffset] };
    });
    expect(bouton).toEqual({ id: 'premier-bouton', style: ['solid', '2px', ACCENT, '2px'] });

    await page.getByLabel('Immatriculation').focus();
    const champ = await page.getByLabel('Immatriculation').evaluate((e) => {
      const style = getComputedStyle(e);
      return [style.outlineStyle, style.borderColor, style.boxShadow];
    });
    expect(champ).toEqual(['none', ACCENT, 'rgb(220, 237, 240) 0px 0px 0px 3px']);
    await page.getByLabel('Immatriculation').blur();
  });

  it('sets the page in Inter and codes in Geist Mono, both served by the application', async () => {
    const polices = await page.evaluate(async () => {
      await document.fonts.ready;
      const mono = document.querySelector('.mono')!;
      await document.fonts.load('500 14px "Geist Mono Variable"', 'KVR');
      return {
        texte: getComputedStyle(document.body).fontFamily,
        code: getComputedStyle(mono).fontFamily,
        inter: document.fonts.check('600 14px "Inter Variable"', 'Bon'),
        geist: document.fonts.check('500 14px "Geist Mono Variable"', 'KVR'),
        faces: [...document.fonts].map((f) => `${f.family} ${f.weight} ${f.style} ${f.display}`),
        ailleurs: performance
          .getEntriesByType('resource')
          .map((r) => r.name)
          .filter((adresse) => new URL(adresse).origin !== location.origin),
      };
    });
    expect(polices).toEqual({
      texte: '"Inter Variable", Inter, system-ui, -apple-system, sans-serif',
      code: '"Geist Mono Variable", "Geist Mono", ui-monospace, monospace',
      inter: true,
      geist: true,
      faces: [
        ...Array<string>(7).fill('Inter Variable 100 900 normal swap'),
        ...Array<string>(6).fill('Geist Mono Variable 100 900 normal swap'),
      ],
      ailleurs: [],
    });
  });

  it('bundles the 13 font files of the named ranges and no other', () => {
    const polices = readdirSync(POLICES_CONSTRUITES).filter((fichier) => fichier.endsWith('.woff2'));
    expect(polices.filter((f) => f.startsWith('inter-')).map((f) => f.replace(/-wght-normal-.*/, '')).sort()).toEqual(
      ['inter-cyrillic', 'inter-cyrillic-ext', 'inter-greek', 'inter-greek-ext', 'inter-latin', 'inter-latin-ext', 'inter-vietnamese'],
    );
    expect(polices.filter((f) => f.startsWith('geist-mono-')).map((f) => f.replace(/-wght-normal-.*/, '')).sort()).toEqual([
      'geist-mono-cyrillic',
      'geist-mono-cyrillic-ext',
      'geist-mono-latin',
      'geist-mono-latin-ext',
      'geist-mono-symbols2',
      'geist-mono-vietnamese',
    ]);
    expect(polices).toHaveLength(13);
  });
});

describe('components', () => {
  it('draws every icon inside its 24 grid', async () => {
    const debordent = await page.evaluate(() =>
      [...document.querySelectorAll<SVGSVGElement>('section[aria-label="Icônes"] li svg')].flatMap((svg) => {
        const { x, y, width, height } = svg.getBBox();
        const dedans = x >= 0 && y >= 0 && x + width <= 24 && y + height <= 24;
        return dedans ? [] : [svg.nextElementSibling?.textContent];
      }),
    );
    expect(debordent).toEqual([]);
    expect(await page.locator('section[aria-label="Icônes"] li svg').count()).toBe(60);
    expect(await page.getByRole('img', { name: 'Alertes' }).count()).toBe(1);
  });

  it('joins a step to the previous one in green only after a done step', async () => {
    const lignes = await page.getByRole('navigation', { name: 'Étapes du bon de livraison' }).evaluate((fil) =>
      [...fil.querySelectorAll('li')].map((li) => {
        const ligne = getComputedStyle(li, '::before');
        return ligne.content === 'none' ? null : ligne.backgroundColor;
      }),
    );
    const vert = 'rgb(24, 112, 60)';
    const gris = 'rgb(203, 213, 218)';
    expect(lignes).toEqual([null, vert, gris, gris, gris]);
  });

  it('writes a number out on a fine pointer and dials it on a coarse one, following the pointer', async () => {
    const appel = page.locator('#appel-complet');
    expect(await appel.textContent()).toBe(`Appeler le chauffeur Mamadou Diallo · 655${NBSP}10${NBSP}20${NBSP}30`);
    expect(await page.locator('#appel-sans-numero').textContent()).toBe('Appeler le gérant Fanta Camara · numéro pas connu');

    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await appel.getByRole('link').waitFor();
    expect(await appel.getByRole('link').getAttribute('href')).toBe('tel:655102030');
    expect(await appel.getByRole('link').textContent()).toBe('Appeler le chauffeur');
    expect(await page.locator('#appel-sans-numero a').count()).toBe(0);

    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: false });
    await appel.getByRole('link').waitFor({ state: 'detached' });
    await cdp.detach();
  });

  it('names the call button of a list line, and shows none without a digit', async () => {
    const appels = page.locator('#appels-sur-la-ligne a');
    expect(await appels.evaluateAll((liens) => liens.map((a) => [a.getAttribute('aria-label'), a.getAttribute('href')]))).toEqual([
      [`Appeler Mamadou Diallo, 655${NBSP}10${NBSP}20${NBSP}30`, 'tel:655102030'],
      [`Appeler le 622${NBSP}10${NBSP}20${NBSP}30`, 'tel:622102030'],
    ]);
  });

  it('moves to another address inside the page history without reloading the page', async () => {
    await page.evaluate(() => Object.assign(window, { pasRecharge: true }));
    await page.getByRole('link', { name: 'Aller ailleurs sans recharger' }).click();
    await page.waitForURL(/\/ailleurs$/);
    expect(await page.evaluate(() => 'pasRecharge' in window)).toBe(true);
    await page.goBack();
  });
});

describe('screenshots', () => {
  it('shows every component at 1366x768 and inside the phone scope at 390x844', async () => {
    await page.screenshot({ path: `${CAPTURES}design-1366x768.png`, fullPage: true });
    await page.screenshot({ path: `${CAPTURES}design-1366x768-ecran.png` });

    const telephone = await navigateur.ouvrirUnOnglet('/navigateur/pages/design.html?tel');
    await telephone.setViewportSize({ width: 390, height: 844 });
    await telephone.getByRole('navigation', { name: 'Étapes du bon de livraison' }).waitFor();
    await telephone.evaluate(() => document.fonts.ready);
    const dimensions = await telephone.evaluate(() => ({
      champ: document.querySelector('#quantite')!.getBoundingClientRect().height,
      largeur: document.documentElement.scrollWidth,
    }));
    expect(dimensions).toEqual({ champ: 52, largeur: 390 });
    await telephone.screenshot({ path: `${CAPTURES}design-390x844.png`, fullPage: true });
    await telephone.close();
    expect(navigateur.erreurs).toEqual([]);
  });
});

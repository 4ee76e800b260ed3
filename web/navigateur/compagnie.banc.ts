// The marketer's screens at a real company's size in Chromium (make bench; figures, no threshold; DIVISEUR
// divides the company, 1 by default): a new device receives the company through its download stream up to a
// home whose menu counts, and then its dashboard; then the note list opened, a search keystroke, a tab change
// and the next page (medians and slowest of twenty, from the input to the frame that shows the list's answer,
// and as the driver sees it; the keystrokes type a client's name and erase it), the order list, a note's card,
// an order's card, the new order form, the situations of the month then of the whole time, and a write seen
// in the open list; for each step the page's long tasks (count and longest) and the memory of the pages with
// their workers (the worker's WebAssembly memory apart: it never shrinks, so it shows the peak of the worker's
// computations so far, and what of it is resident, the pages its computations touched), then of the whole
// browser. Then each step is tried up to twenty times in all: nineteen
// more writes seen in the open list, and every screen opened again nineteen times, each from the one before.
// The floors, measured in the same page: the list's first 50 matching rows as SQL in the worker, its six tab
// counters as SQL, and a plain JavaScript filter over as many objects as there are notes.
import { readdirSync, readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { afterAll, it } from 'vitest';
import { type MemoireDuNavigateur, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { SESSION_DE_LA_COMPAGNIE, type ServeurDeLaCompagnie, servirLaCompagnie } from './compagnie';

const PAGE = '/navigateur/pages/listesMarketeur.html';
const DIVISEUR = Number(process.env.DIVISEUR ?? 1);
const ESSAIS = 20;
const LONGTEMPS = 900_000;
/** The list's card, busy while its answer to a new choice is read. */
const LA_LISTE = '.liste-a-onglets section.card[aria-busy]';
const RECHERCHE_DES_BONS = 'Chercher par numéro de bon de livraison ou par client';
const PREMIERE_PAGE = `SELECT * FROM bons_livraison WHERE annule_le IS NULL AND client_nom LIKE ? ORDER BY annee DESC, numero DESC LIMIT 50`;
const COMPTES_DES_ONGLETS = `SELECT count(*) AS tous,
  sum(imprime_le IS NULL) AS a_imprimer, sum(imprime_le IS NOT NULL AND charge_le IS NULL) AS au_depot,
  sum(charge_le IS NOT NULL AND livre_signe_le IS NULL) AS en_route, sum(livre_signe_le IS NOT NULL AND retour_recu_le IS NULL) AS retour,
  sum(retour_recu_le IS NOT NULL) AS termines FROM bons_livraison WHERE annule_le IS NULL`;

let navigateur: NavigateurOuvert | undefined;
let compagnie: ServeurDeLaCompagnie | undefined;
afterAll(async () => {
  await navigateur?.fermer();
  await compagnie?.fermer();
});

const mediane = (durees: number[]) => [...durees].sort((a, b) => a - b)[Math.floor((durees.length - 1) / 2)]!;
const ms = (duree: number) => `${duree.toFixed(0)} ms`;
const mo = (octets: number) => `${(octets / 1_048_576).toFixed(0)} Mo`;
const memoire = ({ pages, tout }: MemoireDuNavigateur, travailleur: number) =>
  `${mo(pages)} (module du travailleur ${mo(travailleur)}, dont ${mo(residentDuModule(travailleur))} résidents), ${mo(tout)}`;

/**
 * What the renderers hold resident of a WebAssembly memory of that size: the memory grows a fifth of its size at a
 * time, and the pages it never touched are not resident. Read from /proc, where the memory is the one writable
 * mapping of exactly its size.
 */
function residentDuModule(taille: number): number {
  let resident = 0;
  for (const pid of readdirSync('/proc').filter((nom) => /^\d+$/.test(nom))) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) continue;
      let dansLeModule = false;
      for (const ligne of readFileSync(`/proc/${pid}/smaps`, 'utf8').split('\n')) {
        const entete = /^([0-9a-f]+)-([0-9a-f]+) rw/.exec(ligne);
        if (entete) dansLeModule = parseInt(entete[2]!, 16) - parseInt(entete[1]!, 16) === taille;
        else if (dansLeModule && ligne.startsWith('Pss:')) resident += Number(/\d+/.exec(ligne)![0]) * 1024;
        else if (/^[0-9a-f]+-[0-9a-f]+ /.test(ligne)) dansLeModule = false;
      }
    } catch {
      // The process ended meanwhile.
    }
  }
  return resident;
}

/** The page's long tasks since the last call: how many, and the longest. */
async function tachesLongues(page: Page): Promise<{ nombre: number; plusLongue: number }> {
  return page.evaluate(() => {
    const w = window as unknown as { tachesLongues?: number[] };
    const durees = w.tachesLongues ?? [];
    w.tachesLongues = [];
    return { nombre: durees.length, plusLongue: Math.max(0, ...durees) };
  });
}

async function suivreLesTachesLongues(page: Page): Promise<void> {
  await page.evaluate(() => {
    const w = window as unknown as { tachesLongues: number[] };
    w.tachesLongues = [];
    new PerformanceObserver((liste) => liste.getEntries().forEach((e) => w.tachesLongues.push(e.duration))).observe({ type: 'longtask', buffered: true });
  });
}

/** A step timed in the page and by the driver. */
interface Durees {
  page: number;
  pilote: number;
}

/**
 * How long the page takes from the user's input (the click or the keystroke) to the frame that
 * shows the list's answer (its card busy, then no longer), measured in the page; and how long the driver
 * took to act and see it (its checks before a click and its round trips add some 40 ms).
 */
async function chronometrerDansLaPage(page: Page, agir: () => Promise<unknown>): Promise<Durees> {
  await page.evaluate((selecteur) => {
    const w = window as unknown as { mesure?: Promise<number> };
    w.mesure = new Promise((resolve) => {
      let debut = -1;
      let occupee = false;
      // A letter off the keyboard's layout comes as typed text alone.
      const entrees = ['click', 'keydown', 'input'];
      const entree = (e: Event) => {
        if (debut < 0) debut = e.timeStamp;
      };
      for (const type of entrees) document.addEventListener(type, entree, true);
      const observateur = new MutationObserver(() => {
        const busy = document.querySelector(selecteur)?.getAttribute('aria-busy');
        occupee ||= busy === 'true';
        if (debut < 0 || !occupee || busy !== 'false') return;
        observateur.disconnect();
        for (const type of entrees) document.removeEventListener(type, entree, true);
        requestAnimationFrame(() => resolve(performance.now() - debut));
      });
      observateur.observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['aria-busy'] });
    });
  }, LA_LISTE);
  const debut = performance.now();
  await agir();
  const dansLaPage = await page.evaluate(() => (window as unknown as { mesure: Promise<number> }).mesure);
  return { page: dansLaPage, pilote: performance.now() - debut };
}

/** The medians and slowest of the page's and the driver's durations. */
function medianesDe(durees: Durees[]): string {
  const deux = (l: number[]) => `${ms(mediane(l))}, ${ms(Math.max(...l))}`;
  return `${deux(durees.map((d) => d.page))} (pilote : ${deux(durees.map((d) => d.pilote))})`;
}

/** How long `attendre` takes to hold once `agir` ran. */
async function chronometrer(agir: () => Promise<unknown>, attendre: () => Promise<unknown>): Promise<number> {
  const debut = performance.now();
  await agir();
  await attendre();
  return performance.now() - debut;
}

it(`the marketer's screens at 1/${DIVISEUR} of a real company`, { timeout: 2 * LONGTEMPS }, async () => {
  const servie = (compagnie = await servirLaCompagnie(DIVISEUR));
  navigateur = await ouvrirLeNavigateur({ essais: true });
  const page = await navigateur.ouvrirUnOnglet(PAGE);
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiListesBons !== undefined);
  await suivreLesTachesLongues(page);
  const lignes: string[] = [];
  const etape = async (nom: string, duree: string, plancher = '', taches?: { nombre: number; plusLongue: number }) => {
    const { nombre, plusLongue } = taches ?? (await tachesLongues(page));
    const travailleur = await page.evaluate(() => window.essaiListesBons.memoireDuTravailleur());
    lignes.push(`| ${nom} | ${duree} | ${plancher} | ${nombre}, la plus longue ${ms(plusLongue)} | ${memoire(navigateur!.memoire(), travailleur)} |`);
    // Each step as it ends too: a company too large for this machine still shows how far it went.
    console.log(lignes.at(-1));
  };
  // Every wait is seen from the page at each frame: Playwright's own waits poll from outside at growing
  // intervals (up to half a second), which would count in the figures.
  const paraitre = (selecteur: string, texte = '') =>
    page.waitForFunction(([s, t]) => [...document.querySelectorAll(s)].some((e) => (e.textContent ?? '').includes(t)), [selecteur, texte] as const, {
      timeout: LONGTEMPS,
    });
  const RANGEES = 'table tbody tr';
  const aller = (adresse: string) => page.evaluate((a) => (location.hash = a), adresse);

  // A new device: the session, then the stream up to a menu that counts the notes to move on, on the home address.
  await page.evaluate(() => (location.hash = '/marketeur'));
  const debutDeLAccueil = performance.now();
  const accueil = await chronometrer(
    async () => {
      await page.evaluate((s) => window.essaiListesBons.preparer('compagnie.db', s), SESSION_DE_LA_COMPAGNIE);
      await page.evaluate((a) => window.essaiListesBons.synchroniser(a), servie.acces);
    },
    () => paraitre('.coque-menu .ni .c'),
  );
  // The home's own dashboard comes with its read, after the menu's counters: how much later. Its linked tiles,
  // not the first-use page's, which the empty file showed before the download.
  const tableauDeBord = paraitre('.tuiles-de-l-accueil .card.kpi').then(() => performance.now() - debutDeLAccueil);
  await etape('accueil utilisable sur un nouvel appareil', ms(accueil));
  await etape('tableau de bord de l’accueil montré (depuis le même départ)', ms(await tableauDeBord));

  const liste = await chronometrer(
    () => aller('/marketeur/bons-de-livraison'),
    () => paraitre(RANGEES),
  );
  // The floors below make their own long tasks in the page (a hundred thousand objects): not the list's.
  const tachesDeLaListe = await tachesLongues(page);
  const nombreDeBons = ((await page.evaluate(() => window.essaiListesBons.lire('SELECT count(*) AS n FROM bons_livraison')))[0]!.n as number);
  const planchers = await page.evaluate(
    async ([premiere, comptes, n]) => {
      const temps = async (f: () => Promise<unknown> | unknown) => {
        const debut = performance.now();
        await f();
        return performance.now() - debut;
      };
      const objets = Array.from({ length: n }, (_, i) => ({ id: String(i), client_nom: `Client ${i % 300}`, numero: i }));
      return {
        page: await temps(() => window.essaiListesBons.lire(premiere, ['%Client 1%'])),
        onglets: await temps(() => window.essaiListesBons.lire(comptes)),
        filtre: await temps(() => objets.filter((o) => o.client_nom.includes('Client 1')).slice(0, 50)),
      };
    },
    [PREMIERE_PAGE, COMPTES_DES_ONGLETS, nombreDeBons] as const,
  );
  await tachesLongues(page);
  await etape(
    `liste des bons ouverte (${nombreDeBons} bons)`,
    ms(liste),
    `50 rangées en SQL ${ms(planchers.page)}, six comptes ${ms(planchers.onglets)}`,
    tachesDeLaListe,
  );

  const champ = page.getByLabel(RECHERCHE_DES_BONS);
  const [{ client_nom }] = (await page.evaluate(() =>
    window.essaiListesBons.lire('SELECT client_nom FROM bons_livraison WHERE numero IS NOT NULL LIMIT 1'),
  )) as [{ client_nom: string }];
  // Keystrokes as a user types the client's name and erases it: each letter a new search, each erased one
  // a search made on the way.
  const lettres = [...client_nom].slice(0, ESSAIS / 2);
  await champ.focus();
  const frappes: Durees[] = [];
  for (const lettre of lettres) frappes.push(await chronometrerDansLaPage(page, () => page.keyboard.type(lettre)));
  for (const _ of lettres) frappes.push(await chronometrerDansLaPage(page, () => page.keyboard.press('Backspace')));
  await etape('frappe dans la recherche (médiane, pire)', medianesDe(frappes), `filtre JavaScript de ${nombreDeBons} objets ${ms(planchers.filtre)}`);

  const onglets: Durees[] = [];
  const tabs = page.getByRole('tab');
  for (let i = 0; i < ESSAIS; i++) onglets.push(await chronometrerDansLaPage(page, () => tabs.nth(i % 2 === 0 ? 1 : 0).click()));
  await etape('changement d’onglet (médiane, pire)', medianesDe(onglets));

  const suivantes: Durees[] = [];
  const pages = page.getByRole('navigation', { name: 'Pages de la liste' });
  for (let i = 0; i < ESSAIS; i++) {
    const bouton = pages.getByRole('button', { name: i % 2 === 0 ? 'Suivante' : 'Précédente' });
    suivantes.push(await chronometrerDansLaPage(page, () => bouton.click()));
  }
  await etape('page suivante (médiane, pire)', medianesDe(suivantes));

  const commandes = await chronometrer(
    () => aller('/marketeur/bons-de-commande'),
    async () => {
      await paraitre('h1', 'Bons de commande');
      await paraitre(RANGEES);
    },
  );
  await etape('liste des bons de commande ouverte', ms(commandes));

  const [bon] = await page.evaluate(() => window.essaiListesBons.lire('SELECT id FROM bons_livraison WHERE numero IS NOT NULL ORDER BY annee DESC, numero DESC LIMIT 1'));
  const fiche = await chronometrer(
    () => aller(`/marketeur/bons-de-livraison/${String(bon!.id)}`),
    () => paraitre('.numero-de-la-fiche'),
  );
  await etape('fiche d’un bon de livraison', ms(fiche));

  const [commandeServie] = await page.evaluate(() =>
    window.essaiListesBons.lire('SELECT bon_commande_id AS id FROM bons_livraison WHERE bon_commande_id IS NOT NULL AND sommier_id IS NOT NULL LIMIT 1'),
  );
  const ficheDeCommande = await chronometrer(
    () => aller(`/marketeur/bons-de-commande/${String(commandeServie!.id)}`),
    () => paraitre('.entete-commande h1'),
  );
  await etape('fiche d’un bon de commande', ms(ficheDeCommande));

  const formulaire = await chronometrer(
    () => aller('/marketeur/bons-de-commande/nouveau'),
    () => page.getByLabel('Client', { exact: true }).waitFor({ timeout: LONGTEMPS }),
  );
  await etape('nouveau bon de commande', ms(formulaire));

  // The situations: every note, invoice and settlement read and computed in the worker, then another period.
  const situations = await chronometrer(
    () => aller('/marketeur/situations'),
    () => paraitre('table[aria-label="Situation du mois"]'),
  );
  await etape('situations du mois ouvertes', ms(situations));
  const toutes = await chronometrer(
    async () => {
      await page.getByRole('button', { name: /^Période : / }).click();
      await page.getByRole('dialog', { name: 'Choisir la période' }).getByRole('button', { name: /^Toute la période/ }).click();
    },
    () => paraitre('table[aria-label="Situation globale"]'),
  );
  await etape('situations, toute la période', ms(toutes));

  await aller('/marketeur/bons-de-commande');
  await paraitre(RANGEES);
  await page.getByLabel('Chercher par numéro de bon de commande ou par client').fill('à venir');
  const [modele] = await page.evaluate(() => window.essaiListesBons.lire('SELECT * FROM bons_commande WHERE annule_le IS NULL AND clos_le IS NULL LIMIT 1'));
  // A new order to come, a copy of that one under the id given, written from the page; answered once stored.
  const ecrireUneCommande = (id: string) =>
    page.evaluate(
      ([m, s, id]) => {
        const { id: _, ...donnees } = m as Record<string, unknown>;
        return window.essaiListesBons.ecrire(
          [{ table: 'bons_commande', operation: 'PUT', id, donnees: { ...donnees, numero: null, recu_le_client: '2026-11-20' } }],
          { abonneId: s.abonne.id, utilisateurId: null, appareilId: s.appareil.id, emetteur: true, maintenant: '2026-11-20T10:00:00.000Z' },
        );
      },
      [modele!, SESSION_DE_LA_COMPAGNIE, id] as const,
    );
  // The list shows the write when its re-run comes, before the write is answered (which waits for every
  // live query of every tab): the step ends with the row, and the write is awaited after.
  let ecrite: Promise<unknown> = Promise.resolve();
  const ecriture = await chronometrer(
    async () => {
      ecrite = ecrireUneCommande('e9000000-0000-4000-8000-000000000002');
    },
    () => paraitre(RANGEES, 'à venir'),
  );
  const ecriteEtRepondue = await chronometrer(() => ecrite, () => Promise.resolve());
  await etape('écriture vue dans la liste ouverte (même onglet), puis sa réponse', `${ms(ecriture)}, ${ms(ecriture + ecriteEtRepondue)}`);

  // Each step tried ESSAIS times in all: the writes go on in the open list, each a new order it shows; then the
  // screens are opened again one after the other, each from the one before.
  const rangeesAVenir = (n: number) =>
    page.waitForFunction((n) => [...document.querySelectorAll('table tbody tr')].filter((tr) => (tr.textContent ?? '').includes('à venir')).length >= n, n, {
      timeout: LONGTEMPS,
    });
  const ecritures: number[] = [];
  for (let i = 1; i < ESSAIS; i++) {
    ecritures.push(
      await chronometrer(
        () => ecrireUneCommande(`e9000000-0000-4000-8000-${String(1000 + i).padStart(12, '0')}`),
        () => rangeesAVenir(i + 1),
      ),
    );
  }
  await etape(`${ESSAIS - 1} écritures de plus vues dans la liste, chacune répondue (médiane, pire)`, `${ms(mediane(ecritures))}, ${ms(Math.max(...ecritures))}`);

  const ecrans: Array<[string, () => Promise<unknown>, () => Promise<unknown>]> = [
    ['liste des bons', () => aller('/marketeur/bons-de-livraison'), () => paraitre('.liste-a-onglets table tbody tr')],
    ['liste des bons de commande', () => aller('/marketeur/bons-de-commande'), async () => {
      await paraitre('h1', 'Bons de commande');
      await paraitre(RANGEES);
    }],
    ['fiche d’un bon', () => aller(`/marketeur/bons-de-livraison/${String(bon!.id)}`), () => paraitre('.numero-de-la-fiche')],
    ['fiche d’une commande', () => aller(`/marketeur/bons-de-commande/${String(commandeServie!.id)}`), () => paraitre('.entete-commande h1')],
    ['nouveau bon de commande', () => aller('/marketeur/bons-de-commande/nouveau'), () => page.getByLabel('Client', { exact: true }).waitFor({ timeout: LONGTEMPS })],
    ['situations', () => aller('/marketeur/situations'), () => paraitre('table[aria-label^="Situation"]')],
  ];
  const rouvertures = ecrans.map((): number[] => []);
  for (let i = 1; i < ESSAIS; i++) {
    for (const [rang, [, agir, attendre]] of ecrans.entries()) rouvertures[rang]!.push(await chronometrer(agir, attendre));
  }
  await etape(
    `écrans rouverts ${ESSAIS - 1} fois chacun, l’un après l’autre (médiane, pire)`,
    ecrans.map(([nom], rang) => `${nom} ${ms(mediane(rouvertures[rang]!))}, ${ms(Math.max(...rouvertures[rang]!))}`).join(' ; '),
  );

  console.log(
    [
      `Écrans du marketeur à 1/${DIVISEUR} de la compagnie (${nombreDeBons} bons de livraison)`,
      '| étape | durée | plancher dans la même page | tâches longues de la page | mémoire des pages et de leurs travailleurs (dont le module WebAssembly du travailleur, et ce qui en est résident), du navigateur entier |',
      '|---|---|---|---|---|',
      ...lignes,
      `erreurs de la page : ${navigateur.erreurs.length === 0 ? 'aucune' : navigateur.erreurs.slice(0, 5).join(' ; ')}`,
    ].join('\n'),
  );
});

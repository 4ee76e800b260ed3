// The haulier's home, alert list and search in Chromium over the worker's real database
// (navigateur/pages/accueilTransport.tsx), filled by the real server with the national reference data: first
// nothing at all, then a marketer, its station in Coyah, the company's truck with an expired paper and an oil
// change past, its driver, a trip on the road and one awaiting its return slip, then a second one awaiting it
// and six notes of a marketer whose name holds "&" and "#". The page's clock is 9 November 2026. Screenshots
// at the workstation's size, and of the alert list and the search in the phone shell.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur, petitesCibles } from './chromium';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/accueilTransport.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const MARKETEUR = id(1);
const STATION = id(2);
const CAMION = id(3);
const PAPIER = id(4);
const CHAUFFEUR = id(5);
const AUTRE_MARKETEUR = id(6);
const AUTRE_STATION = id(7);
const EN_ROUTE = id(11);
const RETOUR_ATTENDU = id(12);
const SECOND_RETOUR = id(13);
const QUERY = 'A&B #1';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiAccueilTransport.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiAccueilTransport.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiAccueilTransport.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const patch = (ligneId: string, donnees: Ligne): Ecriture => ({ table: 'voyages', operation: 'PATCH', id: ligneId, donnees });
const voyage = (ligneId: string, numero: string, dateBon: string, marketeur = MARKETEUR, station = STATION) =>
  voyageDEssai(creer, ligneId, numero, dateBon, { marketeur, station, destination, camion: CAMION, chauffeur: CHAUFFEUR });
const livre = (jour: string) => ({ charge_litres: 33000, charge_le: jour, depote_litres: 33000, depote_le: jour, bon_signe: 1 });
async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
}

const tuile = (libelle: string) => page.locator('.kpi').filter({ has: page.getByText(libelle, { exact: true }) });
const carte = (nom: string) => page.getByRole('region', { name: nom });
const hash = () => page.evaluate(() => location.hash);
const lead = () => page.locator('.titre-ecran p').textContent();
const cloche = () => page.getByRole('link', { name: /^Alertes : / }).getAttribute('aria-label');

/** In the phone shell at 390×844: a screenshot, nothing wider than the screen, every control a thumb's size. */
async function surLeTelephone(nom: string, titre: string): Promise<void> {
  await page.evaluate(() => window.essaiAccueilTransport.montrer('telephone'));
  await page.setViewportSize({ width: 390, height: 844 });
  await page.getByRole('heading', { level: 1, name: titre }).waitFor();
  await capturerALaTaille(page, nom, 390, 844);
  expect(await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth), nom).toBe(false);
  expect(await petitesCibles(page), nom).toEqual([]);
  await page.evaluate(() => window.essaiAccueilTransport.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.getByRole('heading', { level: 1, name: titre }).waitFor();
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('3f8fad5b-d9cb-469f-a165-70867728950f');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiAccueilTransport !== undefined);
  await page.evaluate((s) => window.essaiAccueilTransport.preparer('essai-accueil-transport.db', s as never), session);
  await page.evaluate((a) => window.essaiAccueilTransport.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM destinations');
  await arrive('SELECT id FROM reglages_transport');
  destination = (await lire('SELECT id, depot_id, nom, tarif FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await aller('/transport');
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe("the haulier's home", () => {
  it('says when there is nothing to do and no paper to settle', async () => {
    await carte("À faire aujourd'hui").getByText("Rien à faire aujourd'hui.").waitFor();
    expect(await carte('Papiers et entretiens').getByText('Papiers et entretiens à jour.').count()).toBe(1);
    expect(await lead()).toBe(
      'Lundi 9 novembre 2026 · vos voyages, vos bons de livraison à retourner et à facturer, et les papiers de vos camions.',
    );
  });

  it('leads straight to the one trip awaiting its return slip, then to the filtered list once there are two', async () => {
    await ecrire([
      marketeurDEssai(creer, MARKETEUR, 'Kaloum Pétrole'),
      stationLivreeDEssai(creer, STATION, 'Station de Coyah', MARKETEUR, 'Coyah'),
      ...flotteDEssai(creer, { camion: CAMION, papier: PAPIER, chauffeur: CHAUFFEUR }),
    ]);
    await ecrire([voyage(EN_ROUTE, 'KVR/26/101', '2026-11-05'), voyage(RETOUR_ATTENDU, 'KVR/26/090', '2026-10-20')]);
    await ecrire([patch(EN_ROUTE, { charge_litres: 33000, charge_le: '2026-11-06' }), patch(RETOUR_ATTENDU, livre('2026-10-22'))]);
    const aRetourner = tuile('Bons de livraison à retourner');
    await expect.poll(() => aRetourner.getAttribute('href')).toBe(`#/transport/voyages/${RETOUR_ATTENDU}`);
    expect(await aRetourner.locator('.sub').textContent()).toBe('KVR/26/090, livré le 22/10, 18 jours');
    const lignes = carte("À faire aujourd'hui").locator('li');
    expect(await lignes.count()).toBe(2);
    expect(await lignes.nth(1).getByRole('link').allTextContents()).toEqual(['Noter le bon de retour remis', 'Nouvelle facture']);
    expect(await carte('Papiers et entretiens').locator('li').count()).toBe(2);
    await capturerALaTaille(page, 'accueil-transport', 1366, 768);
    await ecrire([voyage(SECOND_RETOUR, 'KVR/26/095', '2026-10-25')]);
    await ecrire([patch(SECOND_RETOUR, livre('2026-10-26'))]);
    await expect.poll(() => aRetourner.getAttribute('href')).toBe('#/transport/voyages?onglet=a_retourner');
  });
});

describe('the alert list', () => {
  it('sets an alert aside for the signed-in person: gone from the list, the bell and the home, the notice says when it returns', async () => {
    await aller('/transport/alertes');
    const aTraiter = carte('À traiter').locator('li');
    // The expired paper, the oil change past, the two late return slips.
    await expect.poll(() => aTraiter.count()).toBe(4);
    expect(await cloche()).toBe('Alertes : 4');
    await capturerALaTaille(page, 'alertes-transport', 1366, 768);
    const premiere = aTraiter.first();
    expect(await premiere.getByRole('button', { name: 'Renouvellement en cours' }).count()).toBe(1);
    await premiere.getByRole('button', { name: 'Rappeler dans 7 jours' }).click();
    await expect.poll(() => aTraiter.count()).toBe(3);
    await expect.poll(cloche).toBe('Alertes : 3');
    expect(await page.locator('.note').textContent()).toMatch(/ 1 alerte rappelée : la première revient le 16\/11\.$/);
    await surLeTelephone('alertes-transport', 'Alertes');
    await aller('/transport');
    await expect.poll(() => carte('Papiers et entretiens').locator('li').count()).toBe(1);
  });
});

describe('the search', () => {
  it('says when nothing matches, counts one match, and hands a query with & and # to the trip list unchanged', async () => {
    await aller(`/transport/recherche?${new URLSearchParams({ q: 'zzz' })}`);
    await page.getByText('Rien ne correspond à « zzz », sur toute la période.').waitFor();
    expect(await page.getByRole('link', { name: 'Voir les voyages' }).getAttribute('href')).toBe('#/transport/voyages');
    await page.getByLabel('Chercher un voyage, un camion, un chauffeur, une station, un marketeur ou une facture').fill('kvr/26/101');
    await expect.poll(lead).toBe('Un résultat, sur toute la période, rangés par nature.');
    await ecrire([
      marketeurDEssai(creer, AUTRE_MARKETEUR, `${QUERY} Distribution`),
      stationLivreeDEssai(creer, AUTRE_STATION, 'Station de Kindia', AUTRE_MARKETEUR),
      ...Array.from({ length: 6 }, (_, n) => voyage(id(20 + n), `KVR/26/11${n}`, '2026-11-07', AUTRE_MARKETEUR, AUTRE_STATION)),
    ]);
    await aller(`/transport/recherche?${new URLSearchParams({ q: QUERY })}`);
    const voir = page.getByRole('link', { name: 'Voir les 6 dans la liste' });
    await voir.waitFor();
    expect(await page.getByRole('heading', { level: 1 }).textContent()).toBe(`Résultats pour « ${QUERY} »`);
    expect(await carte('Voyages').locator('li').count()).toBe(5);
    await capturerALaTaille(page, 'recherche-transport', 1366, 768);
    await surLeTelephone('recherche-transport', `Résultats pour « ${QUERY} »`);
    await voir.click();
    await expect.poll(async () => (await hash()).split('?')[0]).toBe('#/transport/voyages');
    const parametres = new URLSearchParams((await hash()).split('?')[1]);
    expect([parametres.get('q'), parametres.get('periode')]).toEqual([QUERY, 'tout']);
    const recherche = page.getByLabel('Chercher un voyage par son numéro, son marketeur, sa station, son camion ou son chauffeur');
    await expect.poll(() => recherche.inputValue()).toBe(QUERY);
  });
});

// The haulier's marketers and stations in Chromium over the worker's real database, the national rows and the
// settings row brought down by the real server, then offline so that each write waits in the upload queue
// where the test reads it: the list with no station of the company's own, stations by their short name; the
// card of a marketer without invoices whose two notes wait for their unloading, and of one whose note is
// ready; its form filled with the network's price, refusing a price in decimals, then storing the price; a
// new station from the marketer's card, saved as the company's own; the card of a station without locality.
// Screenshots at 1366×768 and in the phone shell at 390×844.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur, petitesCibles } from './chromium';
import { type Changement, changementsEnAttente } from './fileDEnvois';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import { accesDeSynchro, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/marketeursEtStations.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9200000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const TOTAL = id(1);
const KALOUM = id(2);
const BEL_AIR = id(3);
const COYAH = id(4);
const KINDIA = id(5);
const CAMION = id(6);
const PAPIER = id(7);
const CHAUFFEUR = id(8);
const V036 = id(9);
const V038 = id(10);
const V041 = id(11);
const SURCHARGE = id(12);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiMarketeursEtStations.lire(s), sql);
const contexte = (): ContexteEcriture => ({ abonneId: session.abonne.id, utilisateurId: null, appareilId: session.appareil.id, emetteur: true, maintenant: MAINTENANT });
const ecrire = (ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiMarketeursEtStations.ecrire(e, c), [ecritures, contexte()] as const);
const creer = (table: string, ligne: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligne, donnees);
const patch = (table: string, ligne: string, donnees: Ligne): Ecriture => ({ table, operation: 'PATCH', id: ligne, donnees });
const aller = (adresse: string) => page.evaluate((a) => (location.hash = a), `#${adresse}`);
const titre = (texte: string) => page.getByRole('heading', { name: texte, level: 1 });
const chiffre = (libelle: string) => page.locator('.kpi').filter({ hasText: libelle });
const arrive = (sql: string) =>
  vi.waitFor(
    async () => {
      if ((await lire(sql)).length === 0) throw new Error(`rien encore pour ${sql}`);
    },
    { interval: 100, timeout: 20_000 },
  );
const enAttente = () => changementsEnAttente(lire);
const depuis = async (avant: number): Promise<Changement[]> => (await enAttente()).slice(avant);

/** The screen at 1366×768, then in the phone shell at 390×844, neither squeezed nor cut, then back on the workstation. */
async function capturer(nom: string, texte: string, cibles = true): Promise<void> {
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiMarketeursEtStations.montrer('telephone'));
  await page.setViewportSize({ width: 390, height: 844 });
  await titre(texte).waitFor();
  await capturerALaTaille(page, nom, 390, 844);
  expect(await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth), nom).toBe(false);
  if (cibles) expect(await petitesCibles(page), nom).toEqual([]);
  await page.evaluate(() => window.essaiMarketeursEtStations.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await titre(texte).waitFor();
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('8c2e3d4f-5061-4b72-9c83-ad94e5f6071a');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiMarketeursEtStations !== undefined);
  await page.evaluate((s) => window.essaiMarketeursEtStations.preparer('essai-marketeurs-et-stations.db', s as never), session);
  await page.evaluate((a) => window.essaiMarketeursEtStations.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM reglages_transport');
  await arrive('SELECT id FROM structures_prix');
  await page.evaluate(() => window.essaiMarketeursEtStations.deconnecter());
  const [structure] = await lire(
    "SELECT id FROM structures_prix WHERE regime_id = 'ttc-reseau' AND produit_id = 'essence' AND en_vigueur_le <= '2026-11-09' ORDER BY en_vigueur_le DESC LIMIT 1",
  );
  const destination = (await lire('SELECT id, depot_id, tarif FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await ecrire([
    creer('structures_prix_abonne', SURCHARGE, { structure_id: structure!.id, prix_vente_detaillant: 1170000 }),
    patch('reglages_transport', session.abonne.id, { cle_tva: 1 }),
    marketeurDEssai(creer, TOTAL, 'Total'),
    marketeurDEssai(creer, KALOUM, 'Kaloum Pétrole'),
    stationLivreeDEssai(creer, BEL_AIR, 'Station du Bel Air', TOTAL),
    stationLivreeDEssai(creer, COYAH, 'Station de Coyah', TOTAL, 'Coyah'),
    stationLivreeDEssai(creer, KINDIA, 'Station de Kindia', KALOUM, 'Kindia'),
    ...flotteDEssai(creer, { camion: CAMION, papier: PAPIER, chauffeur: CHAUFFEUR }),
  ]);
  const parties = (marketeur: string, station: string) => ({ marketeur, station, destination, camion: CAMION, chauffeur: CHAUFFEUR });
  await ecrire([
    voyageDEssai(creer, V036, 'KVR/26/036', '2026-11-02', parties(TOTAL, BEL_AIR)),
    voyageDEssai(creer, V038, 'KVR/26/038', '2026-11-04', parties(TOTAL, COYAH)),
    voyageDEssai(creer, V041, 'KVR/26/041', '2026-11-03', parties(KALOUM, KINDIA)),
  ]);
  await ecrire([
    patch('voyages', V036, { charge_litres: 33000, charge_le: '2026-11-08' }),
    patch('voyages', V038, { charge_litres: 33000, charge_le: '2026-11-08' }),
    patch('voyages', V041, { charge_litres: 33000, charge_le: '2026-11-03', depote_litres: 33000, depote_le: '2026-11-04', bon_signe: 1 }),
  ]);
  await aller('/transport/marketeurs-et-stations');
  await titre('Marketeurs et stations').waitFor();
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the list of marketers and stations', () => {
  it('says no station is the company own and sorts the stations by their short name', async () => {
    const stations = page.getByRole('region', { name: /^Stations/ });
    await expect.poll(() => stations.locator('.sh p').innerText()).toBe("Les stations où vos citernes dépotent ; aucune n'est à vous");
    const table = page.getByRole('table', { name: /^Stations/ });
    expect(await table.locator('tbody tr td:first-child a').allInnerTexts()).toEqual(['Station du Bel Air', 'Station de Coyah', 'Station de Kindia']);
    expect(await table.locator('tbody tr').first().innerText()).toContain('cliente de Total');
    expect(await table.locator('tbody tr').nth(1).innerText()).toContain('KVR/26/038 : connu au dépotage');
    await capturer('marketeurs-et-stations', 'Marketeurs et stations');
  });
});

describe('the marketer card', () => {
  it('of a marketer without invoices: nothing to receive, nothing blocked, its two notes waiting for their unloading', async () => {
    await page.getByRole('link', { name: 'Total', exact: true }).click();
    await titre('Total').waitFor();
    await expect.poll(() => chiffre('À recevoir').innerText()).toContain('rien à recevoir');
    expect(await chiffre('Bloqué').innerText()).toContain('aucune facture bloquée');
    expect(await chiffre('Retenue de TVA').innerText()).toContain("gardée sur chaque facture, pour l'État");
    const factures = page.getByRole('region', { name: 'Vos factures' });
    expect(await factures.locator('.ligne-de-fiche').last().innerText()).toContain('les KVR/26/036 et KVR/26/038 dès leur dépotage');
    await capturer('marketeur-fiche', 'Total');
  });

  it('opens "Nouvelle station" with the marketer chosen', async () => {
    await page.getByRole('link', { name: 'Nouvelle station' }).click();
    await titre('Nouvelle station').waitFor();
    await expect.poll(() => page.getByLabel('Cliente de').inputValue()).toBe(TOTAL);
    await capturer('station-nouvelle', 'Nouvelle station');
  });

  it('saves a station of the company own with no marketer, and no manager named with no gerante', async () => {
    const avant = (await enAttente()).length;
    await page.getByLabel('Nom', { exact: true }).fill('  Dépôt de Matoto ');
    await page.getByRole('group', { name: 'Gérant ou gérante' }).getByRole('button', { name: 'Gérante' }).click();
    await page.getByLabel('Cette station est à vous').check();
    expect(await page.getByLabel('Cliente de').isDisabled()).toBe(true);
    await page.getByRole('button', { name: 'Enregistrer la station' }).click();
    await vi.waitFor(async () => expect((await depuis(avant)).length).toBe(1), { timeout: 10_000 });
    expect((await depuis(avant))[0]).toMatchObject({
      op: 'PUT',
      type: 'stations_livrees',
      data: { nom: 'Dépôt de Matoto', marketeur_client_id: null, a_nous: 1, gerant: null, gerante: null, actif: 1 },
    });
    await titre('Dépôt de Matoto').waitFor();
  });

  it('of a marketer with a note ready reads it in its last invoice row', async () => {
    await aller(`/transport/marketeurs-et-stations/${KALOUM}`);
    await titre('Kaloum Pétrole').waitFor();
    const factures = page.getByRole('region', { name: 'Vos factures' });
    await expect.poll(() => factures.locator('.ligne-de-fiche').last().innerText()).toContain('le KVR/26/041 est prêt');
  });
});

describe('the marketer form', () => {
  it('shows the network price of a marketer without one, refuses a price in decimals, then stores the price', async () => {
    await aller(`/transport/marketeurs-et-stations/${TOTAL}/modifier`);
    await titre('Modifier la fiche').waitFor();
    const prix = page.getByLabel('Prix du contre-plein');
    await expect.poll(() => prix.inputValue()).toBe('11700');
    const avant = (await enAttente()).length;
    await prix.fill('11 700,5');
    await page.getByRole('button', { name: 'Enregistrer le marketeur' }).click();
    await expect.poll(() => page.locator('#marketeur-prix-ligne').innerText()).toBe('Écrivez le prix du litre en francs.');
    expect(await depuis(avant)).toEqual([]);
    await capturer('marketeur-formulaire', 'Modifier la fiche');
    await page.getByLabel('Prix du contre-plein').fill('11700');
    await page.getByRole('button', { name: 'Enregistrer le marketeur' }).click();
    await vi.waitFor(async () => expect((await depuis(avant)).length).toBe(1), { timeout: 10_000 });
    expect((await depuis(avant))[0]).toEqual({
      op: 'PATCH',
      type: 'marketeurs_clients',
      id: TOTAL,
      // Only what changed leaves: the estimate, now the record's.
      data: { prix_contre_plein: 1170000 },
    });
    await titre('Total').waitFor();
  });
});

describe('the station card', () => {
  it('of a station without locality opens on its marketer, a link to its card', async () => {
    await aller(`/transport/marketeurs-et-stations/stations/${BEL_AIR}`);
    await titre('Station du Bel Air').waitFor();
    const lead = page.locator('.tete-de-fiche .titre-ecran > p');
    await expect.poll(() => lead.innerText()).toBe('cliente de Total');
    expect(await lead.getByRole('link', { name: 'Total' }).getAttribute('href')).toBe(`#/transport/marketeurs-et-stations/${TOTAL}`);
    await capturer('station-fiche', 'Station du Bel Air');
  });
});

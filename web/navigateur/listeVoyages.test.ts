// The trip list in Chromium over the worker's real database (navigateur/pages/listeVoyages.tsx), filled by
// the real server with the national reference data: a marketer, its station in Coyah, the company's truck
// and driver, and four trips: one on the road, one to load, one awaiting its return slip, one of May done.
// The page's clock is 9 November 2026. Then a database of its own with no trip at all. A screenshot at the
// workstation's size.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { MARQUE_A_ENVOYER } from '../src/socle/envois/MarqueDEnvoi';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/listeVoyages.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e8000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const MARKETEUR = id(1);
const STATION = id(2);
const CAMION = id(3);
const PAPIER = id(4);
const CHAUFFEUR = id(5);
const EN_ROUTE = id(11);
const A_CHARGER = id(12);
const RETOUR_ATTENDU = id(13);
const DE_MAI = id(14);
const DEUXIEME_EN_ROUTE = id(15);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiListeVoyages.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListeVoyages.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiListeVoyages.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const patch = (ligneId: string, donnees: Ligne): Ecriture => ({ table: 'voyages', operation: 'PATCH', id: ligneId, donnees });
const voyage = (ligneId: string, numero: string, dateBon: string) =>
  voyageDEssai(creer, ligneId, numero, dateBon, { marketeur: MARKETEUR, station: STATION, destination, camion: CAMION, chauffeur: CHAUFFEUR });
async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
}

const tuile = (libelle: string) => page.locator('.kpi').filter({ has: page.getByText(libelle, { exact: true }) });
const onglet = (nom: RegExp) => page.getByRole('tab', { name: nom });
const rangees = () => page.getByRole('table').locator('tbody tr');
const numeros = () => rangees().locator('td:first-child .mono').allTextContents();
const recherche = () => page.getByLabel('Chercher un voyage par son numéro, son marketeur, sa station, son camion ou son chauffeur');
const hash = () => page.evaluate(() => location.hash);

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('3f8fad5b-d9cb-469f-a165-70867728950f');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiListeVoyages !== undefined);
  await page.evaluate((s) => window.essaiListeVoyages.preparer('essai-liste-voyages.db', s as never), session);
  await page.evaluate((a) => window.essaiListeVoyages.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM destinations');
  destination = (await lire('SELECT id, depot_id, nom, tarif FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await ecrire([
    marketeurDEssai(creer, MARKETEUR, 'Kaloum Pétrole'),
    stationLivreeDEssai(creer, STATION, 'Station de Coyah', MARKETEUR, 'Coyah'),
    ...flotteDEssai(creer, { camion: CAMION, papier: PAPIER, chauffeur: CHAUFFEUR }),
  ]);
  await ecrire([
    voyage(EN_ROUTE, 'KVR/26/101', '2026-11-05'),
    voyage(A_CHARGER, 'KVR/26/102', '2026-11-06'),
    voyage(RETOUR_ATTENDU, 'KVR/26/090', '2026-10-20'),
    voyage(DE_MAI, 'KVR/26/050', '2026-05-10'),
  ]);
  await ecrire([
    patch(EN_ROUTE, { charge_litres: 33000, charge_le: '2026-11-06' }),
    patch(RETOUR_ATTENDU, { charge_litres: 33000, charge_le: '2026-10-21', depote_litres: 32700, depote_le: '2026-10-22', bon_signe: 1 }),
    patch(DE_MAI, { charge_litres: 33000, charge_le: '2026-05-11', depote_litres: 33000, depote_le: '2026-05-12', bon_signe: 1, retour_remis_le: '2026-05-20' }),
  ]);
  await arrive('SELECT 1 WHERE (SELECT count(*) FROM file_envois) = 0');
  await page.evaluate(() => window.essaiListeVoyages.deconnecter());
  await aller('/transport/voyages');
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the trip list', () => {
  it('opens the only trip on the road from its tile, then the tab once a second one leaves', async () => {
    await expect.poll(() => tuile('En route').getAttribute('href')).toBe(`#/transport/voyages/${EN_ROUTE}`);
    expect(await tuile('Pas encore chargé').getAttribute('href')).toBe(`#/transport/voyages/${A_CHARGER}`);
    expect(await tuile('Bon de retour attendu').locator('.sub').textContent()).toBe('KVR/26/090, attendu depuis 18 jours');
    expect(await numeros()).toEqual(['KVR/26/102', 'KVR/26/101', 'KVR/26/090']);
    // Desktop only: on a phone the trips have their own list.
    await capturerALaTaille(page, 'liste-voyages', 1366, 768);
    // Written on this device and not sent: the row shows its mark.
    await ecrire([voyage(DEUXIEME_EN_ROUTE, 'KVR/26/103', '2026-11-07'), patch(DEUXIEME_EN_ROUTE, { charge_litres: 33000, charge_le: '2026-11-08' })]);
    await expect.poll(() => tuile('En route').getAttribute('href')).toBe('#/transport/voyages?onglet=en_cours');
    expect(await rangees().first().locator('.envoi').textContent()).toBe(MARQUE_A_ENVOYER);
  });

  it('keeps the tab, the search and the filters in the address, and highlights the row opened on return', async () => {
    await aller('/transport/voyages');
    await onglet(/^En cours/).click();
    await recherche().fill('coyah');
    await page.getByRole('button', { name: /^Camion/ }).click();
    await page.getByRole('option', { name: 'RC 4521 AE' }).click();
    await expect.poll(numeros).toEqual(['KVR/26/103', 'KVR/26/102', 'KVR/26/101']);
    expect(await hash()).toBe(`#/transport/voyages?onglet=en_cours&q=coyah&camion=${CAMION}`);
    await rangees().nth(2).click();
    await expect.poll(hash).toBe(`#/transport/voyages/${EN_ROUTE}`);
    await page.goBack();
    // Drawn again from its address, as after a reload.
    await page.evaluate(() => window.essaiListeVoyages.montrer('poste'));
    await expect.poll(numeros).toEqual(['KVR/26/103', 'KVR/26/102', 'KVR/26/101']);
    expect(await onglet(/^En cours/).getAttribute('aria-selected')).toBe('true');
    expect(await recherche().inputValue()).toBe('coyah');
    expect(await rangees().nth(2).getAttribute('class')).toContain('ouverte');
  });

  it('says no trip matches a search, and offers the whole period when one matches outside it', async () => {
    await aller('/transport/voyages?q=zzz');
    await page.getByText('Aucun voyage ne correspond à « zzz ».').waitFor();
    await aller('/transport/voyages?q=050');
    await page.getByText('Aucun voyage ne correspond à « 050 » dans la période affichée ; un voyage y correspond en dehors.').waitFor();
    await page.getByRole('button', { name: 'Chercher sur toute la période' }).click();
    await expect.poll(numeros).toEqual(['KVR/26/050']);
    expect(await onglet(/^Terminés/).textContent()).toBe('Terminés1');
  });
});

describe('with no trip at all', () => {
  let seul: Page;

  beforeAll(async () => {
    seul = await navigateur.ouvrirUnOnglet(PAGE);
    await seul.setViewportSize({ width: 1366, height: 768 });
    await seul.waitForFunction(() => window.essaiListeVoyages !== undefined);
    await seul.evaluate((s) => window.essaiListeVoyages.preparer('essai-liste-voyages-vide.db', s as never), session);
    await seul.evaluate(() => {
      location.hash = '/transport/voyages';
    });
  });

  it('says how a trip is born and offers a new one only to a profile that may enter one', async () => {
    const vide = seul.locator('.vide');
    await vide.getByText('Aucun voyage pour le moment : chaque bon de livraison chargé fait un voyage.').waitFor();
    expect(await vide.getByRole('link', { name: 'Nouveau voyage' }).getAttribute('href')).toBe('#/transport/voyages/nouveau');
    await seul.evaluate(() => window.essaiListeVoyages.poserLesZones({ voyages: 'lecture' }));
    await expect.poll(() => seul.getByRole('link', { name: 'Nouveau voyage' }).count()).toBe(0);
    await vide.getByText('Aucun voyage pour le moment : chaque bon de livraison chargé fait un voyage.').waitFor();
  });
});

// The haulier module in the shells, in Chromium over the worker's real database. A company synchronised
// with the real server (national reference data included) gets a small fleet and four trips written on
// the device: the menu shows its groups in order with the trips to follow, the trips to invoice and the
// papers to settle; the bell counts the day's alerts less one set aside; the phone shows its five tabs.
// Then a database of its own, without the settings row: no alert until the row arrives.
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import { accesDeSynchro, demarrerLeServeur, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/transport.html';
const CAPTURES = fileURLToPath(new URL('../../build/captures/', import.meta.url));
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e7000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const MARKETEUR = id(1);
const STATION = id(2);
const STATION_DE_LA_SOCIETE = id(3);
const CAMION = id(4);
const PAPIER = id(5);
const CHAUFFEUR = id(6);
const A_CHARGER = id(11);
const EN_ROUTE = id(12);
const REFACTURABLE = id(13);
const DE_LA_SOCIETE = id(14);
const FACTURE = id(21);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const contexte = (): ContexteEcriture => ({
  abonneId: session.abonne.id,
  utilisateurId: session.utilisateur.id,
  appareilId: session.appareil.id,
  emetteur: session.appareil.emetteur,
  maintenant: MAINTENANT,
});
const ecrireSur = (onglet: Page, ...ecritures: Ecriture[]) =>
  onglet.evaluate(([e, c]) => window.essaiTransport.ecrire(e, c), [ecritures, contexte()] as const);
const lire = (sql: string) => page.evaluate((s) => window.essaiTransport.lire(s), sql);
const put = (table: string, ligne: string, donnees: Ligne): Ecriture => ({
  table,
  operation: 'PUT',
  id: ligne,
  donnees: { abonne_id: session.abonne.id, cree_le: MAINTENANT, ...donnees },
});
const patch = (table: string, ligne: string, donnees: Ligne): Ecriture => ({ table, operation: 'PATCH', id: ligne, donnees });

const flotte = () => flotteDEssai(put, { camion: CAMION, papier: PAPIER, chauffeur: CHAUFFEUR });

/** Four trips: one to load, one on the road, two delivered and signed (one of the company's own marketer). */
async function voyages(): Promise<void> {
  const [destination] = await lire('SELECT id, depot_id, tarif FROM destinations ORDER BY ordre LIMIT 1');
  const [propre] = await lire('SELECT id FROM marketeurs_clients WHERE propre = 1');
  await ecrireSur(page, marketeurDEssai(put, MARKETEUR, 'Kaloum Pétrole'));
  await ecrireSur(page, stationLivreeDEssai(put, STATION, 'Station de Coyah', MARKETEUR));
  await ecrireSur(page, stationLivreeDEssai(put, STATION_DE_LA_SOCIETE, 'Station de Kindia', propre!.id));
  for (const ecriture of flotte()) await ecrireSur(page, ecriture);
  const voyage = (ligne: string, numero: string, marketeur: unknown, station: string) =>
    voyageDEssai(put, ligne, numero, '2026-10-18', { marketeur, station, destination: destination!, camion: CAMION, chauffeur: CHAUFFEUR });
  const charge = { charge_litres: 33000, charge_le: '2026-10-19' };
  const livre = { depote_litres: 32950, depote_le: '2026-10-20', contre_plein_litres: 50, bon_signe: 1 };
  await ecrireSur(page, voyage(A_CHARGER, 'KVR/26/101', MARKETEUR, STATION));
  await ecrireSur(page, voyage(EN_ROUTE, 'KVR/26/102', MARKETEUR, STATION));
  await ecrireSur(page, patch('voyages', EN_ROUTE, charge));
  for (const [ligne, numero, marketeur, stationId] of [
    [REFACTURABLE, 'KVR/26/103', MARKETEUR, STATION],
    [DE_LA_SOCIETE, 'KVR/26/104', propre!.id, STATION_DE_LA_SOCIETE],
  ] as const) {
    await ecrireSur(page, voyage(ligne, numero, marketeur, stationId));
    await ecrireSur(page, patch('voyages', ligne, charge));
    await ecrireSur(page, patch('voyages', ligne, livre));
  }
  // An invoice of the third trip, cancelled: the trip is to invoice again.
  await ecrireSur(page, put('factures_transport', FACTURE, { marketeur_client_id: MARKETEUR, datee_du: '2026-11-05', remise_le: null, annule_le: null, annule_motif: null }));
  await ecrireSur(page, put('lignes_facture_transport', id(22), { facture_id: FACTURE, voyage_id: REFACTURABLE, retiree_le: null }));
  await ecrireSur(page, patch('factures_transport', FACTURE, { annule_le: '2026-11-06T09:00:00.000Z', annule_motif: 'Mauvais marketeur' }));
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('0f8fad5b-d9cb-469f-a165-70867728951a');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiTransport !== undefined);
  await page.evaluate(([s, a]) => window.essaiTransport.preparer('essai-transport.db', s as never, a), [session, accesDeSynchro(serveur, session)] as const);
  await page.waitForFunction(() => window.essaiTransport.etat().premiereDescenteFaite, undefined, { timeout: 20_000 });
  await voyages();
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

const alertesDuJour = (onglet: Page) => onglet.getByLabel('Alertes du jour').textContent();
const cloche = (onglet: Page) => onglet.locator('.cloche').getAttribute('aria-label');

describe('the desktop shell of the haulier', () => {
  const menu = () => page.getByRole('navigation', { name: 'Menu du transport' });

  it('shows the groups and entries in order, with the trips to follow, to invoice and the papers to settle', async () => {
    await expect
      .poll(() => menu().locator('.ng, .ni').allTextContents())
      .toEqual([
        'Accueil', 'Le travail', 'Voyages2', 'Factures1', 'Rentabilité par voyage', 'Fiches', 'Marketeurs et stations', 'Chauffeurs',
        'Camions et citernes1', 'Réglages', 'Frais de voyage', 'Réglages',
      ]);
    expect(await menu().locator('.ni', { hasText: 'Camions et citernes' }).locator('.c').getAttribute('class')).toBe('c er');
    expect(await menu().locator('.ni', { hasText: 'Voyages' }).locator('.c').getAttribute('class')).toBe('c pe');
    expect(await page.getByRole('link', { name: 'Nouveau voyage' }).getAttribute('href')).toBe('#/transport/voyages/nouveau');
    expect(await page.getByRole('searchbox', { name: 'Chercher un voyage, un bon de livraison, un camion' }).getAttribute('placeholder')).toBe('Voyage ou camion');
  });

  it('rings the alerts of the day less the one the person set aside', async () => {
    // The expired paper, the oil change passed and the two return slips late since 20 October.
    await expect.poll(() => alertesDuJour(page)).toBe('4');
    expect(await cloche(page)).toBe('Alertes : 4');
    await ecrireSur(page, put('rappels_alertes', id(31), { utilisateur_id: session.utilisateur.id, signature: `papier_expire:${PAPIER}`, jusquau: '2026-11-16' }));
    await expect.poll(() => cloche(page)).toBe('Alertes : 3');
    expect(await alertesDuJour(page)).toBe('4');
    expect(await menu().locator('.ni', { hasText: 'Camions et citernes' }).textContent()).toBe('Camions et citernes1');
    await capturer(page, 'transport-coque');
  });

  it('says a trip this device does not have is missing, with a link back to the trips', async () => {
    await page.evaluate(() => {
      location.hash = '/transport/voyages/inconnu';
    });
    await page.getByRole('heading', { name: 'Voyage introuvable' }).waitFor();
    await page.getByText('Ce voyage est introuvable sur cet appareil.').waitFor();
    expect(await page.getByRole('navigation', { name: "Fil d'Ariane" }).textContent()).toBe('VoyagesVoyage introuvable');
    expect(await page.getByRole('link', { name: 'Voir les voyages' }).getAttribute('href')).toBe('#/transport/voyages');
  });
});

describe('the phone shell of the haulier', () => {
  const onglets = () => page.getByRole('navigation', { name: 'Onglets' }).getByRole('link').allTextContents();

  beforeAll(async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.evaluate(() => {
      location.hash = '/transport';
      window.essaiTransport.montrer('telephone');
    });
  });

  it('shows the five tabs and the day under the company name', async () => {
    await expect.poll(onglets).toEqual(['Accueil', 'Voyages', 'Factures', 'Camions', 'Menu']);
    await page.getByText('Lundi 09/11').waitFor();
    await page.screenshot({ path: `${CAPTURES}transport-telephone-390x844.png` });
  });

  it('leaves out the invoices for a profile without them, in the tabs and the menu', async () => {
    await page.evaluate(() =>
      window.essaiTransport.poserLesZones({ voyages: 'saisie', factures: 'aucun', rentabilite: 'lecture', marketeurs_et_stations: 'lecture', chauffeurs: 'lecture', camions: 'saisie', frais_de_voyage: 'lecture', reglages_transport: 'aucun' }),
    );
    await expect.poll(onglets).toEqual(['Accueil', 'Voyages', 'Camions', 'Menu']);
    await page.evaluate(() => {
      location.hash = '/transport/menu';
    });
    const menu = page.getByRole('region', { name: 'Menu' });
    await menu.getByRole('link', { name: /Voyages/ }).waitFor();
    expect(await menu.getByRole('link', { name: /^Factures/ }).count()).toBe(0);
    await page.screenshot({ path: `${CAPTURES}transport-telephone-menu-390x844.png`, fullPage: true });
  });
});

describe('without the settings row', () => {
  let seul: Page;

  beforeAll(async () => {
    seul = await navigateur.ouvrirUnOnglet(PAGE);
    await seul.setViewportSize({ width: 1366, height: 768 });
    await seul.waitForFunction(() => window.essaiTransport !== undefined);
    await seul.evaluate((s) => window.essaiTransport.preparer('essai-transport-seul.db', s as never, null), session);
    for (const ecriture of flotte()) await ecrireSur(seul, ecriture);
  });

  it('gives no alert until the row arrives, then the expired paper', async () => {
    await seul.getByRole('heading', { name: 'Écran /transport' }).waitFor();
    expect(await alertesDuJour(seul)).toBe('pas encore lues');
    expect(await cloche(seul)).toBe('Alertes : 0');
    await ecrireSur(seul, {
      table: 'reglages_transport',
      operation: 'PUT',
      id: session.abonne.id,
      donnees: {
        abonne_id: session.abonne.id, prefixe_factures: 'ESS', nom_court: null, cle_tva: 0, forfait_par: 'destination', frais_au: 'forfait',
        adresse: null, telephone: null, rccm: null, nif: null, banque: null, compte_bancaire: null, prix_litre_bons_carburant: 0,
        alerte_papier_jours: 30, alerte_vidange_km: 1000, retour_en_retard_jours: 7,
      },
    });
    // The expired paper and the oil change passed.
    await expect.poll(() => alertesDuJour(seul)).toBe('2');
    expect(await cloche(seul)).toBe('Alertes : 2');
    expect(await seul.getByRole('navigation', { name: 'Menu du transport' }).locator('.ni', { hasText: 'Camions et citernes' }).textContent()).toBe('Camions et citernes1');
  });
});

// The haulier's settings and profitability in Chromium over the worker's real database
// (navigateur/pages/reglagesTransport.tsx), connected to the real server with the national reference data:
// the marketer Kaloum Pétrole and its station, the truck RC 4521 AE and its driver, and three trips of
// 33 000 L: KVR/26/201 delivered with a bonus above its transport, KVR/26/202 delivered, KVR/26/203 on the
// road. The page's clock is 9 November 2026. Screenshots at 1366×768 and in the phone shell at 390×844.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur, petitesCibles } from './chromium';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/reglagesTransport.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9200000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const MARKETEUR = id(1);
const STATION = id(2);
const CAMION = id(3);
const PAPIER = id(4);
const CHAUFFEUR = id(5);
const A_PERTE = id(11);
const LIVRE = id(12);
const EN_ROUTE = id(13);
const SECOND_EN_ROUTE = id(14);
const FACTURE = id(21);
const nb = '\u202F';
const nbsp = '\u00A0';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiReglagesTransport.lire(s), sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiReglagesTransport.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const modifier = (table: string, ligneId: string, donnees: Ligne): Ecriture => ({ table, operation: 'PATCH', id: ligneId, donnees });
const voyage = (ligneId: string, numero: string, dateBon: string, prime = 0) => {
  const v = voyageDEssai(creer, ligneId, numero, dateBon, { marketeur: MARKETEUR, station: STATION, destination, camion: CAMION, chauffeur: CHAUFFEUR });
  return { ...v, donnees: { ...v.donnees, prime } };
};
const livre = { charge_litres: 33000, charge_le: '2026-11-03', depote_litres: 33000, depote_le: '2026-11-04', contre_plein_litres: 0, bon_signe: 1 };
/** To `adresse`, leaving what was typed. */
async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
  const quitter = page.getByRole('button', { name: 'Quitter sans enregistrer', exact: true });
  if (await quitter.isVisible()) await quitter.click();
}
const section = (titre: string) => page.locator('section.card').filter({ has: page.getByRole('heading', { level: 2, name: titre, exact: true }) });
const enregistrer = (titre: string) => section(titre).getByRole('button', { name: 'Enregistrer' });
const champ = (libelle: string) => page.getByLabel(libelle, { exact: true });
const duServeur = (sql: string) => serveur.lire('essai', sql);

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('5f8fad5b-d9cb-469f-a165-70867728950c');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiReglagesTransport !== undefined);
  await page.evaluate((s) => window.essaiReglagesTransport.preparer('essai-reglages-transport.db', s as never), session);
  await page.evaluate((a) => window.essaiReglagesTransport.synchroniser(a), accesDeSynchro(serveur, session));
  await attendreQue(page, async () => (await window.essaiReglagesTransport.lire('SELECT id FROM reglages_transport')).length > 0, null);
  await attendreQue(page, async () => (await window.essaiReglagesTransport.lire('SELECT id FROM destinations')).length > 0, null);
  destination = (await lire('SELECT id, depot_id, nom, tarif FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await ecrire([
    marketeurDEssai(creer, MARKETEUR, 'Kaloum Pétrole'),
    stationLivreeDEssai(creer, STATION, 'Station de Coyah', MARKETEUR, 'Coyah'),
    ...flotteDEssai(creer, { camion: CAMION, papier: PAPIER, chauffeur: CHAUFFEUR }),
    modifier('reglages_transport', session.abonne.id, { alerte_vidange_km: 12000 }),
  ]);
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the settings', () => {
  it('writes the voucher price in centimes, keeps a threshold retyped unchanged, and refuses a negative one', async () => {
    await aller('/transport/reglages');
    await champ('Préfixe des factures').fill('abc');
    expect(await champ('Préfixe des factures').inputValue()).toBe('ABC');
    await page.getByText('La première facture : ABC-1').waitFor();
    await champ('Préfixe des factures').fill('');
    await page.getByText('La première facture : VQM-1').waitFor();

    await champ('Prix du litre des bons carburant').fill('650');
    await enregistrer('Les bons carburant').click();
    await section('Les bons carburant').getByRole('status').getByText('Réglages enregistrés.').waitFor();
    await vi.waitFor(() => expect(duServeur('SELECT prix_litre_bons_carburant FROM reglages_transport')).toEqual([{ prix_litre_bons_carburant: 65000 }]), {
      timeout: 20_000,
      interval: 100,
    });

    expect(await champ('Avant un kilométrage').inputValue()).toBe(`12${nb}000`);
    await champ('Avant un kilométrage').fill('12000');
    expect(await enregistrer("Seuils d'alerte").isDisabled()).toBe(true);
    const avant = await lire('SELECT alerte_papier_jours FROM reglages_transport');
    await champ('Avant une date').fill('-5');
    await enregistrer("Seuils d'alerte").click();
    await section("Seuils d'alerte").getByRole('alert').getByText('Écrivez un nombre de jours, de 1 à 365.').waitFor();
    expect(await lire('SELECT alerte_papier_jours FROM reglages_transport')).toEqual(avant);
    expect(duServeur('SELECT alerte_papier_jours FROM reglages_transport')).toEqual(avant);
    await capturerALaTaille(page, 'reglages-transport', 1366, 768);
  });

  it('freezes the prefix and the VAT key once an invoice exists, and shows every field switched off to a reading profile', async () => {
    await ecrire([
      voyage(LIVRE, 'KVR/26/202', '2026-11-02'),
      modifier('voyages', LIVRE, livre),
      creer('factures_transport', FACTURE, { marketeur_client_id: MARKETEUR, datee_du: '2026-11-05', remise_le: null, annule_le: null, annule_motif: null }),
      creer('lignes_facture_transport', id(22), { facture_id: FACTURE, voyage_id: LIVRE, retiree_le: null }),
    ]);
    // The trip list shown first: two addresses set in a row would keep the settings as they were drawn.
    await aller('/transport/voyages');
    await page.getByRole('heading', { name: 'Voyages', level: 1 }).waitFor();
    await aller('/transport/reglages');
    await page.getByText('Des factures le portent déjà : il ne change plus').waitFor();
    await page.getByText('Vos factures sont faites avec elle : elle ne change plus').waitFor();
    expect(await champ('Préfixe des factures').getAttribute('aria-disabled')).toBe('true');
    expect(await page.getByLabel('Vous avez la clé TVA').getAttribute('aria-disabled')).toBe('true');

    await page.evaluate(() => window.essaiReglagesTransport.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await page.getByText('Des factures le portent déjà : il ne change plus').waitFor();
    await capturerALaTaille(page, 'reglages-transport', 390, 844);
    expect(await petitesCibles(page)).toEqual([]);
    await page.evaluate(() => window.essaiReglagesTransport.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });

    await page.evaluate(() => window.essaiReglagesTransport.poserLesZones({ reglages_transport: 'lecture' }));
    await aller('/transport/voyages');
    await page.getByRole('heading', { name: 'Voyages', level: 1 }).waitFor();
    await aller('/transport/reglages#utilisateurs');
    await page.getByText('Des factures le portent déjà : il ne change plus').waitFor();
    const champs = page.locator('.page-reglages form').locator('input');
    expect(await champs.count()).toBeGreaterThan(0);
    for (const c of await champs.all()) expect(await c.isDisabled()).toBe(true);
    expect(await page.locator('.page-reglages form').getByRole('button', { name: 'Enregistrer' }).count()).toBe(0);
    // Below the three sections and the lock, the users card is scrolled into view.
    await expect.poll(() => page.locator('#utilisateurs').evaluate((carte) => document.scrollingElement!.scrollTop > 0 && carte.getBoundingClientRect().top < innerHeight)).toBe(true);
    await page.evaluate(() => window.essaiReglagesTransport.poserLesZones({ reglages_transport: 'saisie' }));
  });
});

describe('the profitability', () => {
  const tuile = (libelle: string) => page.locator('.kpi').filter({ hasText: libelle });
  const note = () => page.locator('.ecran-de-la-rentabilite .note-de-liste');

  it('shows the trip at a loss as the least profitable, and counts the trips on the road as planned', async () => {
    await ecrire([voyage(A_PERTE, 'KVR/26/201', '2026-11-01', 90_000_000), voyage(EN_ROUTE, 'KVR/26/203', '2026-11-06')]);
    await ecrire([modifier('voyages', A_PERTE, livre), modifier('voyages', EN_ROUTE, { charge_litres: 33000, charge_le: '2026-11-06' })]);
    await aller('/transport/rentabilite');
    const moins = tuile('Le moins rentable');
    await moins.getByText(`KVR/26/201 : 33${nb}000${nbsp}L pour ${destination.nom as string}, à perte`).waitFor();
    expect(await moins.locator('.val').textContent()).toMatch(/^\u2212\d/);
    expect(await moins.getAttribute('href')).toBe(`#/transport/voyages/${A_PERTE}`);
    await expect.poll(() => note().textContent()).toMatch(/ ; le KVR\/26\/203 est compté pour ce qu'il est prévu de rapporter\.$/);
    await capturerALaTaille(page, 'rentabilite', 1366, 768);

    await ecrire([voyage(SECOND_EN_ROUTE, 'KVR/26/204', '2026-11-07')]);
    await expect.poll(() => note().textContent()).toMatch(/ ; le KVR\/26\/204 et le KVR\/26\/203 sont comptés pour ce qu'il est prévu de rapporter\.$/);
    await page.getByRole('button', { name: 'Camion', exact: true }).click();
    await page.getByRole('cell', { name: /^RC 4521 AE · 4 voyages · ce qui reste après la prime et le forfait, hors entretien du camion : fait / }).waitFor();

    await page.evaluate(() => window.essaiReglagesTransport.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await tuile('Le moins rentable').waitFor();
    await capturerALaTaille(page, 'rentabilite', 390, 844);
    expect(await petitesCibles(page)).toEqual([]);
    await page.evaluate(() => window.essaiReglagesTransport.montrer('poste'));
  });
});

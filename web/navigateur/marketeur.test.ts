// The marketer module in its shells, in Chromium over the worker's real database (navigateur/pages/
// marketeur.tsx) holding the server's national reference data: the main gesture off without sommier,
// the menu's live counters with their titles, the bell's count of the day's alerts less those set aside,
// the take-over entry until the first printed note, a zone the profile does not open; screenshots of the
// menu and the phone tabs at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/marketeur.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e2000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const CLIENT = id(1);
const STATION = id(2);
const RECEPTION = id(3);
const DOSSIER = id(4);
const SOMMIER = id(5);
const BON = id(6);
const commande = (n: number) => id(100 + n);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
/** What the fixture's rows point to: a destination of the demonstration's depot and the company's own carrier. */
let destination: Ligne;
let transporteur: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiMarketeur.lire(s), sql);
const contexte = () => contexteDuPosteEmetteur(session, MAINTENANT);
const ecrire = (ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiMarketeur.ecrire(e, c), [ecritures, contexte()] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('0f8fad5b-d9cb-469f-a165-70867728950e');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiMarketeur !== undefined);
  await page.evaluate((s) => window.essaiMarketeur.preparer('essai-marketeur.db', s as never), session);
  await page.evaluate((a) => window.essaiMarketeur.synchroniser(a), accesDeSynchro(serveur, session));
  const arrive = (sql: string) =>
    attendreQue(page, async (q) => (await window.essaiMarketeur.lire(q)).length > 0, sql);
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  await arrive('SELECT id FROM destinations');
  // The fixture's lots wait in the queue: the test reads what this device shows.
  await page.evaluate(() => window.essaiMarketeur.deconnecter());
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

const menu = () => page.getByRole('navigation', { name: 'Menu du marketeur' });
const compteurDe = (entree: string) => menu().getByRole('link', { name: new RegExp(`^${entree}`) }).locator('.c');
async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
  await page.getByRole('heading', { name: `Écran ${adresse}` }).waitFor();
}

function laCommande(n: number): Ecriture {
  return creer('bons_commande', commande(n), {
    numero: null,
    recu_le_client: '2026-11-09',
    client_id: CLIENT,
    station_id: STATION,
    produit_id: 'essence',
    quantite_litres: 40000,
    destination_id: destination.id,
    transporteur_id: null,
    proprietaire_gerant: null,
    telephone: null,
    annule_le: null,
    annule_motif: null,
    clos_le: null,
    clos_motif: null,
    saisi_par: null,
  });
}

describe('the marketer module in the desktop shell', () => {
  it('switches the main gesture off while the company has no sommier, and says why', async () => {
    const eteint = page.getByRole('button', { name: 'Nouveau bon de livraison' });
    await expect.poll(() => eteint.isDisabled()).toBe(true);
    expect(await eteint.getAttribute('title')).toBe(
      "Sans sommier, aucun bon de livraison ne peut sortir : saisissez d'abord la première réception et ses sommiers.",
    );
  });

  it('counts the orders to serve, with their title in the singular for one', async () => {
    await ecrire([
      creer('clients', CLIENT, { nom: 'Station Kaloum', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
      creer('stations_client', STATION, {
        client_id: CLIENT,
        nom: 'Station de Kaloum',
        destination_id: destination.id,
        adresse: null,
        gerant: null,
        gerante: null,
        telephone_gerant: null,
        remise_essence: 0,
        remise_gasoil: 0,
        apporteur_id: null,
        apporteur_par_litre: null,
        actif: 1,
      }),
    ]);
    await ecrire([laCommande(1)]);
    await expect.poll(() => compteurDe('Bons de commande').textContent()).toBe('1');
    expect(await compteurDe('Bons de commande').getAttribute('title')).toBe('1 bon de commande à servir');
    expect(await menu().getByRole('link', { name: 'Reprise des données' }).count()).toBe(1);
  });

  it('counts two orders to process and one partly served, and lights the main gesture once a sommier exists', async () => {
    await ecrire([laCommande(2)]);
    await ecrire([
      creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-11-01', depot_id: null }),
      creer('dossiers_reception', DOSSIER, {
        produit_id: 'essence',
        demande_id: null,
        pretention_tonnes: 750,
        pretention_le: '2026-09-20',
        validee_tonnes: 750,
        validee_le: '2026-10-01',
      }),
      creer('sommiers', SOMMIER, {
        reception_id: RECEPTION,
        dossier_id: DOSSIER,
        produit_id: 'essence',
        code: '4521',
        reference_sgp: null,
        ouvert_le: '2026-11-01',
        quantite_litres: 1_000_000,
        ferme_le: null,
        ferme_motif: null,
        ferme_reste_litres: null,
      }),
    ]);
    await ecrire([laCommande(3)]);
    await ecrire([
      creer('bons_livraison', BON, {
        numero: 1,
        annee: 2026,
        date_bon: '2026-11-09',
        bon_commande_id: commande(3),
        client_id: CLIENT,
        client_nom: 'Station Kaloum',
        station_nom: 'Station de Kaloum',
        destination_id: destination.id,
        destination_nom: destination.nom,
        produit_id: 'essence',
        quantite_litres: 10000,
        transporteur_id: transporteur.id,
        transporteur_nom: transporteur.nom,
        regime_id: 'ttc-reseau',
        depot_id: destination.depot_id,
        sommier_id: SOMMIER,
        prix_vente: 1_200_000,
        tarif_destination: 45000,
        perequation: 12000,
        prefixe: 'KVR',
        imprime_le: null,
        reimpressions: 0,
        contre_plein_regle_sur_place: 0,
        cree_par: null,
      }),
    ]);
    await expect.poll(() => compteurDe('Bons de commande').textContent()).toBe('3');
    expect(await compteurDe('Bons de commande').getAttribute('title')).toBe('3 bons de commande à servir');
    expect(await compteurDe('Bons de livraison').getAttribute('title')).toBe('1 bon de livraison à faire avancer');
    await page.getByRole('link', { name: 'Nouveau bon de livraison' }).waitFor();
    await capturer(page, 'marketeur-menu');
  });

  it('rings the alerts of the day less those set aside, and counts the sommiers in alert only under "Sommiers"', async () => {
    const cloche = page.getByRole('link', { name: /^Alertes : / });
    // The print calibration is not set: one alert, and no sommier in alert.
    await expect.poll(() => cloche.getAttribute('aria-label')).toBe('Alertes : 1');
    expect(await compteurDe('Sommiers').count()).toBe(0);
    const reglages = { table: 'reglages_marketeur', operation: 'PATCH', id: session.abonne.id, donnees: { seuil_bas_essence_litres: 2_000_000 } } as const;
    await ecrire([reglages]);
    await expect.poll(() => compteurDe('Sommiers').textContent()).toBe('1');
    expect(await compteurDe('Sommiers').getAttribute('title')).toBe('1 sommier en alerte');
    await expect.poll(() => cloche.getAttribute('aria-label')).toBe('Alertes : 2');
    await ecrire([
      creer('rappels_alertes', id(7), {
        utilisateur_id: session.utilisateur.id,
        signature: 'impression_a_regler:impression',
        jusquau: '2026-11-16',
      }),
    ]);
    await expect.poll(() => cloche.getAttribute('aria-label')).toBe('Alertes : 1');
    expect(await compteurDe('Sommiers').textContent()).toBe('1');
  });

  it('takes the take-over out of the menu after the first printed note, and lights the settings on its address', async () => {
    await ecrire([{ table: 'bons_livraison', operation: 'PATCH', id: BON, donnees: { imprime_le: MAINTENANT } }]);
    await expect.poll(() => menu().getByRole('link', { name: 'Reprise des données' }).count()).toBe(0);
    await aller('/marketeur/reprise-des-donnees');
    expect(await menu().locator('[aria-current="page"]').textContent()).toBe('Réglages');
  });

  it('leaves out the entry of a zone the profile does not open', async () => {
    await page.evaluate(() => window.essaiMarketeur.poserLesZones({ factures_recues: 'aucun', bons_commande: 'aucun' }));
    await expect.poll(() => menu().getByRole('link', { name: 'Factures reçues' }).count()).toBe(0);
    expect(await menu().getByRole('link', { name: /^Bons de commande/ }).count()).toBe(0);
    expect(await menu().getByRole('link', { name: 'Factures des transporteurs' }).count()).toBe(1);
    await page.evaluate(() => window.essaiMarketeur.poserLesZones({}));
  });
});

describe('the marketer module in the phone shell', () => {
  beforeAll(async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.evaluate(() => window.essaiMarketeur.montrer('telephone'));
  });

  it('shows its five tabs, and the same menu with its counters', async () => {
    await aller('/marketeur');
    const onglets = page.getByRole('navigation', { name: 'Onglets' });
    await expect.poll(() => onglets.getByRole('link').allTextContents()).toEqual([
      'Accueil',
      'Bons de livraison',
      'Sommiers',
      'Argent',
      'Menu',
    ]);
    await capturer(page, 'marketeur-onglets');
    await page.evaluate(() => {
      location.hash = '/marketeur/menu';
    });
    await page.getByRole('link', { name: /Bons de commande/ }).getByText('3 bons de commande à servir').waitFor();
    await capturer(page, 'marketeur-menu-telephone');
  });
});

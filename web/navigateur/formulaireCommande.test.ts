// The purchase order form in Chromium, over the worker's real database filled by the real server
// (navigateur/pages/formulaireCommande.tsx, the module's real routes): the bar of what is missing, a
// client without active station, the serving note of an order larger than any sommier, a new order
// landing on its first note then changed before the server numbers it, the client's last numbered order
// offered again, and an order partly served whose change writes only what it may. Screenshots of the filled form at both sizes.
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur, quitterLEcran } from './chromium';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/formulaireCommande.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e6800000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const STATION_KALOUM = id(2);
const SANS_STATION = id(3);
const RECEPTION = id(4);
const DOSSIER_ESSENCE = id(5);
const DOSSIER_GASOIL = id(6);
const SOMMIER_ESSENCE = id(7);
const SOMMIER_GASOIL = id(8);
const NOUVELLE = '#/marketeur/bons-de-commande/nouveau';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;

const lire = (sql: string, parametres: unknown[] = []) =>
  page.evaluate(([s, p]) => window.essaiFormulaireCommande.lire(s, p), [sql, parametres] as const);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiFormulaireCommande.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const aller = (adresse: string) =>
  page.evaluate((a) => {
    location.hash = a;
  }, adresse);
const adresse = () => page.evaluate(() => location.hash);
const champ = (libelle: string) => page.getByLabel(libelle, { exact: true });
const bouton = (nom: string) => page.getByRole('button', { name: nom, exact: true });
const barre = () => page.locator('.barre-saisie [role="status"]');
/** The help or error line under a labelled field's group. */
const ligneSous = (libelle: string): Locator =>
  champ(libelle).locator('xpath=ancestor::div[contains(concat(" ", @class, " "), " f ")][1]/div[contains(@class, "help")]');

async function choisirLeClient(nom: string): Promise<void> {
  await champ('Client').click();
  await page.keyboard.type(nom);
  await page.getByRole('option', { name: nom }).click();
}

/** An order of gas oil for Station Kaloum, through the order gesture. */
const commandeDeGasoil = (litres: number) =>
  page.evaluate(
    ([client, station, dest, quantite]) =>
      window.essaiFormulaireCommande.actions().creerCommande({
        recu_le_client: '2026-11-09', client_id: client, station_id: station, produit_id: 'gasoil', quantite_litres: quantite,
        destination_id: dest, transporteur_id: null, proprietaire_gerant: null, telephone: null,
      }),
    [KALOUM, STATION_KALOUM, destination.id as string, litres] as const,
  );

async function ouvrirUnNouveauBon(): Promise<void> {
  await quitterLEcran(page, '#/marketeur');
  await aller(NOUVELLE);
  await expect.poll(() => page.getByRole('heading', { level: 1 }).textContent()).toBe('Nouveau bon de commande');
}

const sommier = (ligneId: string, dossier: string, produit: string, code: string, litres: number) =>
  creer('sommiers', ligneId, {
    reception_id: RECEPTION, dossier_id: dossier, produit_id: produit, code, reference_sgp: null, ouvert_le: '2026-11-01',
    quantite_litres: litres, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
  });
const dossier = (ligneId: string, produit: string) =>
  creer('dossiers_reception', ligneId, {
    produit_id: produit, demande_id: null, pretention_tonnes: 750, pretention_le: '2026-09-20', validee_tonnes: 750, validee_le: '2026-10-01',
  });

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('0f8fad5b-d9cb-469f-a165-70867728950e');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiFormulaireCommande !== undefined);
  await page.evaluate((s) => window.essaiFormulaireCommande.preparer('essai-formulaire-commande.db', s as never), session);
  await page.evaluate((a) => window.essaiFormulaireCommande.synchroniser(a), accesDeSynchro(serveur, session));
  for (const sql of ['SELECT id FROM transporteurs WHERE propre = 1', 'SELECT id FROM structures_prix', 'SELECT id FROM destinations']) {
    await attendreQue(page, async (q) => (await window.essaiFormulaireCommande.lire(q)).length > 0, sql);
  }
  // The tests' lots wait in the queue: the server numbers no order.
  await page.evaluate(() => window.essaiFormulaireCommande.deconnecter());
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await ecrire([
    // The demonstration's depot names the destinations of the form.
    { table: 'reglages_marketeur', operation: 'PUT', id: session.abonne.id, donnees: { abonne_id: session.abonne.id, depot_defaut_id: destination.depot_id } },
    creer('clients', KALOUM, { nom: 'Station Kaloum', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('stations_client', STATION_KALOUM, {
      client_id: KALOUM, nom: 'Station de Kaloum', destination_id: destination.id, adresse: 'Boulbinet', gerant: 'Awa Camara', gerante: 1,
      telephone_gerant: '622123456', remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    creer('clients', SANS_STATION, { nom: 'Soguipami', genre: 'industriel', telephone: null, proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-11-01', depot_id: null }),
    dossier(DOSSIER_ESSENCE, 'essence'),
    dossier(DOSSIER_GASOIL, 'gasoil'),
    sommier(SOMMIER_ESSENCE, DOSSIER_ESSENCE, 'essence', '4102', 16_220),
    sommier(SOMMIER_GASOIL, DOSSIER_GASOIL, 'gasoil', '4107', 1_000_000),
  ]);
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('a new purchase order', () => {
  it('names every missing field in the bar, and says under "Station" that a client has no active station', async () => {
    await ouvrirUnNouveauBon();
    await champ('Reçu le').fill('');
    await bouton('Enregistrer le bon de commande').click();
    await expect.poll(() => barre().textContent()).toBe('Il manque : la date, le client, la quantité, la station');
    expect(await ligneSous('Station').textContent()).toBe('Choisissez la station.');

    await choisirLeClient('Soguipami');
    await expect.poll(() => ligneSous('Station').textContent()).toBe("Ce client n'a pas de station active.");
    expect(await lire('SELECT id FROM bons_commande')).toEqual([]);
  });

  it('takes the single station of the client, and says a petrol order larger than any sommier will be served in several notes', async () => {
    await ouvrirUnNouveauBon();
    await choisirLeClient('Station Kaloum');
    await expect.poll(() => champ('Station').inputValue()).toBe('Station de Kaloum');
    expect(await champ('Propriétaire ou gérant').inputValue()).not.toBe('');
    await champ('Quantité').fill('30000');
    await champ('Quantité').press('Tab');
    expect(await champ('Quantité').inputValue()).toBe('30\u202F000');
    const note = page.locator('.avant-d-enregistrer .note');
    await expect
      .poll(() => note.textContent())
      .toBe(
        "Aucun sommier d'essence n'a 30\u202F000 L (le plus grand : 16\u202F220 L). Le bon de commande sera servi en plusieurs bons de livraison, un par sommier : vous les choisirez ensuite.",
      );
    expect(await barre().textContent()).toBe('Tout est rempli');

    await capturerALaTaille(page, 'formulaire-commande', 1366, 768);
    await page.evaluate(() => window.essaiFormulaireCommande.montrer('telephone'));
    await ouvrirUnNouveauBon();
    await choisirLeClient('Station Kaloum');
    await champ('Quantité').fill('30000');
    await expect.poll(() => note.count()).toBe(1);
    await capturerALaTaille(page, 'formulaire-commande', 390, 844);
    await page.evaluate(() => window.essaiFormulaireCommande.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
  });

  it('lands on its first note, and reads "Numéro à venir" until the server numbers it', async () => {
    await ouvrirUnNouveauBon();
    await choisirLeClient('Station Kaloum');
    await champ('Quantité').fill('12000');
    await bouton('Enregistrer et créer le bon de livraison').click();
    await expect.poll(adresse).toMatch(/^#\/marketeur\/bons-de-livraison\/nouveau\?commande=/);
    const commande = new URLSearchParams((await adresse()).split('?')[1]).get('commande')!;
    expect(await lire('SELECT numero, quantite_litres, station_id, produit_id FROM bons_commande WHERE id = ?', [commande])).toEqual([
      { numero: null, quantite_litres: 12000, station_id: STATION_KALOUM, produit_id: 'essence' },
    ]);

    await aller(`#/marketeur/bons-de-commande/${commande}/modifier`);
    await expect.poll(() => page.getByRole('heading', { level: 1 }).textContent()).toBe('Modifier le bon de commande numéro à venir');
    expect(await page.getByRole('navigation', { name: "Fil d'Ariane" }).textContent()).toContain('Numéro à venir');
  });
});

describe("the client's last order", () => {
  it('is offered again under the client, from the client\'s own orders, and fills the form once chosen', async () => {
    const commande = await commandeDeGasoil(33000);
    // Only a numbered order is offered again: the server numbers it, then the tests' lots wait again.
    await page.evaluate((a) => window.essaiFormulaireCommande.synchroniser(a), accesDeSynchro(serveur, session));
    await expect.poll(async () => (await lire('SELECT numero FROM bons_commande WHERE id = ?', [commande]))[0]?.numero ?? null, { timeout: 20_000 }).not.toBeNull();
    await page.evaluate(() => window.essaiFormulaireCommande.deconnecter());
    await ouvrirUnNouveauBon();
    await choisirLeClient('Station Kaloum');
    const commeLaDerniere = page.locator('.comme-la-derniere');
    await expect.poll(() => commeLaDerniere.textContent()).toMatch(/^Comme le n° \d+ : 33\u202F000 L de gasoil/);
    await commeLaDerniere.click();
    expect(await champ('Quantité').inputValue()).toBe('33\u202F000');
  });
});

describe('an order partly served', () => {
  it('locks its client, station and product, and its change writes only the columns it may', async () => {
    const commande = await commandeDeGasoil(30000);
    await page.evaluate(([c, s]) => window.essaiFormulaireCommande.actions().creerBon(c, { quantiteLitres: 10000, sommierId: s }), [commande, SOMMIER_GASOIL] as const);

    await quitterLEcran(page, '#/marketeur');
    await aller(`#/marketeur/bons-de-commande/${commande}/modifier`);
    await expect.poll(() => champ('Quantité').inputValue()).toBe('30\u202F000');
    expect(await champ('Client').isDisabled()).toBe(true);
    expect(await champ('Station').isDisabled()).toBe(true);
    expect(await bouton('Essence').isDisabled()).toBe(true);
    expect(await page.locator('.titre-ecran p').textContent()).toBe(
      'Les changements valent pour les bons de livraison à venir ; un bon de livraison est déjà issu de ce bon de commande.',
    );

    await champ('Quantité').fill('35000');
    await bouton('Enregistrer les changements').click();
    await expect.poll(adresse).toBe(`#/marketeur/bons-de-commande/${commande}`);
    const [dernier] = await lire('SELECT changement FROM file_envois ORDER BY entree DESC LIMIT 1');
    // What leaves for the server: the columns the change really changed, none of the locked ones.
    expect(JSON.parse(dernier!.changement as string)).toMatchObject({ op: 'PATCH', type: 'bons_commande', id: commande, data: { quantite_litres: 35000 } });
    expect(Object.keys(JSON.parse(dernier!.changement as string).data)).toEqual(['quantite_litres']);
    await expect
      .poll(() => page.getByRole('status').filter({ has: page.locator('.note.ok') }).textContent())
      .toBe('Bon de commande modifié : 35\u202F000\u00A0L de gasoil pour Station Kaloum.');
  });
});

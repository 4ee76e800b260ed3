// The charges and result screens in Chromium over the worker's real database (the module's test page
// navigateur/pages/listesMarketeur.tsx, with the real route table), which the real server fills: first
// with no note and no charge, then a note of 3 November brought by a business bringer and delivered, a
// received invoice of October, two monthly charges of October and a cost of November, then an order still
// to serve. The page's clock is 9 November 2026. Screenshots of both screens at both sizes, in both shells.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, type NavigateurOuvert, ouvrirLeNavigateur, quitterLEcran } from './chromium';
import { capturerSurLesDeuxCoques } from './listesDuMarketeur';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/listesMarketeur.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e5000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const STATION = id(2);
const APPORTEUR = id(3);
const COMMANDE = id(4);
const BON = id(5);
const FACTURE = id(6);
const LOYER = id(7);
const GARDIENNAGE = id(8);
const CARBURANT = id(9);
const RECEPTION = id(10);
const DOSSIER = id(11);
const SOMMIER = id(12);
const A_SERVIR = id(13);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;
let transporteur: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
}

const charge = (ligneId: string, genre: string, libelle: string, montant: number, mois: string, chaqueMois: number) =>
  creer('charges', ligneId, {
    genre, libelle, montant, rattachement: 'mois', bon_livraison_id: null, mois, sommier_id: null,
    date_charge: `${mois}-01`, chaque_mois: chaqueMois, annule_le: null, annule_motif: null, annule_par: null,
  });

/** The client, the bringer, a note of 3 November delivered and signed, an invoice and three charges. */
async function ecrireLaSociete(): Promise<void> {
  const le = '2026-11-03T08:00:00.000Z';
  await ecrire([
    creer('clients', KALOUM, { nom: 'Kaloum Pétrole', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('stations_client', STATION, {
      client_id: KALOUM, nom: 'Station de Kaloum', destination_id: destination.id, adresse: null, gerant: null, gerante: null,
      telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-04-01', depot_id: null }),
    creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-03-20', validee_tonnes: 750, validee_le: '2026-03-25' }),
    creer('sommiers', SOMMIER, {
      reception_id: RECEPTION, dossier_id: DOSSIER, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-04-01',
      quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
    creer('apporteurs', APPORTEUR, { nom: 'Alpha Diallo', telephone: null, actif: 1 }),
    creer('bons_commande', COMMANDE, {
      numero: null, recu_le_client: '2026-11-02', client_id: KALOUM, station_id: STATION, produit_id: 'essence', quantite_litres: 10000,
      destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null,
      annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
    }),
    creer('factures_recues', FACTURE, { emetteur: 'Guinée Assurances', numero: 'FA-88', objet: null, datee_du: '2026-10-12', montant: 900_000, delai_jours: 30, dossier_id: null }),
    charge(LOYER, 'frais', 'Loyer', 1_500_000, '2026-10', 1),
    charge(GARDIENNAGE, 'frais', 'Gardiennage', 400_000, '2026-10', 1),
    charge(CARBURANT, 'frais', 'Carburant du groupe', 250_000, '2026-11', 0),
  ]);
  await ecrire([
    creer('bons_livraison', BON, {
      numero: 40, annee: 2026, date_bon: '2026-11-03', bon_commande_id: COMMANDE, client_id: KALOUM, client_nom: 'Kaloum Pétrole',
      station_nom: 'Station de Kaloum', destination_id: destination.id, destination_nom: destination.nom, produit_id: 'essence',
      quantite_litres: 10000, transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, regime_id: 'ttc-reseau', depot_id: destination.depot_id,
      sommier_id: SOMMIER, prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000, apporteur_id: APPORTEUR,
      apporteur_par_litre: 5000, prefixe: 'KVR', imprime_le: le, reimpressions: 0, edite_signe_le: le, douane_le: le,
      declaration_sgp_le: le, liquidation_le: le, sortie_ecor_le: le, charge_le: le, arrivee_saisie_le: le, livre_signe_le: le,
      retour_recu_le: null, charge_litres: 10000, manquant_litres: 0, contre_plein_litres: 0, contre_plein_regle_sur_place: 0, cree_par: null,
    }),
  ]);
}

const tableau = (nom: string) => page.getByRole('table', { name: nom });
const premieresCellules = (nom: string) => tableau(nom).locator('tbody tr td:first-child').allInnerTexts();
const bouton = (groupe: string, nom: string) => page.getByRole('group', { name: groupe, exact: true }).getByRole('button', { name: nom, exact: true });
const offres = () => page.getByRole('region', { name: 'À confirmer pour novembre' }).locator('li');
const ligneDeCharge = (libelle: string) => tableau('Liste des charges').locator('tbody tr').filter({ hasText: libelle });
const combien = async (sql: string) => Number((await lire(sql))[0]!.n);

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('2f8fad5b-d9cb-469f-a165-70867728950e');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiListesBons !== undefined);
  await page.evaluate((s) => window.essaiListesBons.preparer('essai-charges.db', s as never), session);
  await page.evaluate((a) => window.essaiListesBons.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM destinations');
  await arrive('SELECT id FROM reglages_marketeur');
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  await page.evaluate(() => window.essaiListesBons.poserLesGestes(['annuler']));
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('with no note and no charge', () => {
  it('the result lists the current and previous months at 0', async () => {
    await aller('/marketeur/resultat');
    await expect.poll(() => premieresCellules('Résultat par mois')).toEqual(['Novembre 2026\nau 09/11, 10 h', 'Octobre 2026']);
    const mois = tableau('Résultat par mois').locator('tbody tr');
    expect(await mois.nth(1).locator('td').last().innerText()).toBe('0');
    expect(await page.locator('.chiffres-de-liste .kpi').first().innerText()).toContain('0 bon de livraison, moins 0');
    await page.getByText('Aucune opération ne correspond à ces filtres.').waitFor();
  });

  it('stops a charge on a delivery with no numbered note, and a salary moves the attachment to a month', async () => {
    await aller('/marketeur/charges');
    await page.getByLabel('Libellé').fill('Gardien');
    await page.getByLabel('Montant').fill('150 000');
    await bouton('Rattacher à', 'Une livraison').click();
    await page.getByRole('button', { name: 'Enregistrer la charge' }).click();
    await page.getByText('Choisissez la livraison à laquelle rattacher la charge.').waitFor();
    expect(await combien('SELECT count(*) AS n FROM charges')).toBe(0);
    await bouton('Type', 'Salaire').click();
    await expect.poll(() => bouton('Rattacher à', 'Un mois').getAttribute('aria-pressed')).toBe('true');
    expect(await page.getByText('Choisissez la livraison à laquelle rattacher la charge.').count()).toBe(0);
  });
});

describe('with a note, an invoice and charges', () => {
  beforeAll(async () => {
    await ecrireLaSociete();
    await arrive(`SELECT id FROM bons_livraison WHERE id = '${BON}'`);
    await aller('/marketeur/charges');
  });

  it('fills the form from a monthly charge to correct, confirms another for the current month, and stops offering a third', async () => {
    await expect.poll(() => offres().allInnerTexts()).toHaveLength(2);
    await offres().filter({ hasText: 'Gardiennage' }).getByRole('button', { name: 'Corriger' }).click();
    expect(await page.getByLabel('Libellé').inputValue()).toBe('Gardiennage');
    expect(await page.getByLabel('Montant').inputValue()).toBe('400\u202f000');
    expect(await page.getByLabel('Chaque mois').isChecked()).toBe(true);
    expect(await bouton('Type', 'Frais').getAttribute('aria-pressed')).toBe('true');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Nouvelle charge');
    await offres().filter({ hasText: 'Loyer' }).getByRole('button', { name: 'Confirmer' }).click();
    await arrive("SELECT id FROM charges WHERE libelle = 'Loyer' AND mois = '2026-11' AND chaque_mois = 1 AND date_charge = '2026-11-09'");
    await expect.poll(() => offres().allInnerTexts()).toHaveLength(1);
    await offres().filter({ hasText: 'Gardiennage' }).getByRole('button', { name: 'Ne plus proposer' }).click();
    await arrive(`SELECT id FROM charges WHERE id = '${GARDIENNAGE}' AND chaque_mois = 0`);
    await expect.poll(() => page.getByRole('region', { name: 'À confirmer pour novembre' }).count()).toBe(0);
  });

  it('cancels a typed charge with its reason and keeps it struck through; commissions and invoices cannot be', async () => {
    await ligneDeCharge('Carburant du groupe').getByRole('button', { name: 'Annuler la charge' }).click();
    const question = page.getByRole('dialog');
    await question.getByLabel('Motif').fill('saisie deux fois');
    await question.getByRole('button', { name: 'Annuler la charge' }).click();
    await ligneDeCharge('Carburant du groupe').getByText('Annulé le 09/11 : saisie deux fois').waitFor();
    expect(await ligneDeCharge('Carburant du groupe').locator('s').count()).toBe(2);
    expect(await ligneDeCharge('Carburant du groupe').getByRole('button', { name: 'Annuler la charge' }).count()).toBe(0);
    for (const libelle of ['Alpha Diallo', 'Guinée Assurances']) {
      await ligneDeCharge(libelle).waitFor();
      expect(await ligneDeCharge(libelle).getByRole('button', { name: 'Annuler la charge' }).count(), libelle).toBe(0);
    }
    await capturerSurLesDeuxCoques(page, 'charges', () => page.getByRole('heading', { name: 'Charges', level: 1 }));
  });

  it("announces the oldest order's note under the months and at the head of November, unless a search is typed", async () => {
    await ecrire([
      creer('bons_commande', A_SERVIR, {
        numero: null, recu_le_client: '2026-11-08', client_id: KALOUM, station_id: STATION, produit_id: 'essence', quantite_litres: 20000,
        destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null,
        annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
      }),
    ]);
    await aller('/marketeur/resultat');
    const annonce = page.getByRole('region', { name: 'Résultat par mois' }).locator('p').last();
    await expect
      .poll(() => annonce.innerText())
      .toMatch(/^Le bon de livraison du bon de commande .*, à traiter, ajoutera .*GNF au résultat de novembre\. Nouveau bon de livraison$/);
    expect(await annonce.getByRole('link', { name: 'Nouveau bon de livraison' }).getAttribute('href')).toContain(`commande=${A_SERVIR}`);
    const lignes = tableau('Résultat par opération').locator('tbody tr');
    await expect.poll(() => lignes.first().innerText()).toContain('Novembre 2026 · 1 bon de livraison émis et 1 prévu');
    const prevu = lignes.nth(1);
    expect(await prevu.innerText()).toMatch(/\/26\/041\s+prévu, bon de commande /);
    expect(await prevu.getByText('Prévu', { exact: true }).count()).toBe(1);
    expect(await prevu.getByRole('link').count()).toBe(0);
    await page.getByLabel('Chercher une opération').fill('kaloum');
    await expect.poll(() => lignes.first().innerText()).not.toContain('prévu');
    expect(await tableau('Résultat par opération').getByText('Prévu', { exact: true }).count()).toBe(0);
  });

  it('keeps the kind, search and period in the address, and the result starts afresh', async () => {
    await aller('/marketeur/charges?filtre=frais&q=loyer&periode=2026-11');
    // Drawn again from its address, as after a reload.
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await expect.poll(() => bouton('Type de charge', 'Frais').getAttribute('aria-pressed')).toBe('true');
    expect(await page.getByLabel('Chercher une charge').inputValue()).toBe('loyer');
    await expect.poll(() => tableau('Liste des charges').locator('tbody tr').allInnerTexts()).toHaveLength(1);

    await aller('/marketeur/resultat');
    await page.getByLabel('Chercher une opération').fill('zzz');
    await page.getByText('Aucune opération ne correspond à ces filtres.').waitFor();
    await quitterLEcran(page, '/marketeur/charges');
    await aller('/marketeur/resultat');
    await tableau('Résultat par opération').waitFor();
    expect(await page.getByLabel('Chercher une opération').inputValue()).toBe('');
    await capturerSurLesDeuxCoques(page, 'resultat', () => page.getByRole('heading', { name: 'Résultat', level: 1 }));
  });
});

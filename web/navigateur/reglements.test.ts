// The client payments screen in Chromium over the worker's real database (navigateur/pages/listesMarketeur.tsx),
// the server having given the reference data: two clients, three invoices of 120 000 000 GNF each (one paid in
// part by a cheque to cash, one by a transfer, one left to pay by a client whose credit ceiling is 5 000 000
// GNF), then a sale on credit entered in the panel. The page's clock is 9 November 2026. Screenshots in both
// shells.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, petitesCibles } from './chromium';
import { allerDansLesListes, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9900000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const BOKE = id(2);
const STATION_KALOUM = id(3);
const STATION_BOKE = id(4);
const COMMANDE_KALOUM = id(5);
const COMMANDE_BOKE = id(6);
const RECEPTION = id(7);
const DOSSIER = id(8);
const SOMMIER = id(9);
const FACTURE_CHEQUE = id(10);
const FACTURE_VIREMENT = id(11);
const FACTURE_BOKE = id(12);
const CHEQUE = id(13);
const VIREMENT = id(14);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);

const commande = (ligneId: string, clientId: string, stationId: string, destination: Ligne) =>
  creer('bons_commande', ligneId, {
    numero: null, recu_le_client: '2026-11-02', client_id: clientId, station_id: stationId, produit_id: 'essence', quantite_litres: 10000,
    destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
    annule_le: null, annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
  });
/** A printed and delivered note of 10 000 L at 12 000 GNF per litre, the whole of its client's order. */
function bon(ligneId: string, clientId: string, nom: string, numero: number, commandeId: string, destination: Ligne, transporteur: Ligne) {
  const le = '2026-11-03T08:00:00.000Z';
  return creer('bons_livraison', ligneId, {
    numero, annee: 2026, date_bon: '2026-11-03', bon_commande_id: commandeId, client_id: clientId, client_nom: nom, station_nom: null,
    destination_id: destination.id, destination_nom: destination.nom, produit_id: 'essence', quantite_litres: 10000,
    transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, regime_id: 'ttc-reseau', depot_id: destination.depot_id,
    sommier_id: SOMMIER, prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000, apporteur_id: null,
    apporteur_par_litre: null, prefixe: 'KVR', imprime_le: le, reimpressions: 0, edite_signe_le: le, douane_le: le,
    declaration_sgp_le: le, liquidation_le: le, sortie_ecor_le: le, charge_le: le, arrivee_saisie_le: le, livre_signe_le: le,
    retour_recu_le: null, charge_litres: 10000, manquant_litres: 0, contre_plein_litres: 0, contre_plein_regle_sur_place: 0, cree_par: null,
  });
}
const facture = (ligneId: string, clientId: string, nom: string, jour: string) =>
  creer('factures_clients', ligneId, { client_id: clientId, client_nom: nom, numero: null, annee: 2026, datee_du: jour, annule_le: null, annule_motif: null, annule_par: null, cree_par: null });
const reglement = (ligneId: string, factureId: string, genre: string, montant: number, plus: Ligne) =>
  creer('reglements_clients', ligneId, {
    client_id: KALOUM, facture_id: factureId, bon_commande_id: null, genre, sens: 'recu', montant, date_reglement: '2026-11-07',
    cheque_numero: null, banque: null, certifie: 0, echeance_le: null, remis_le: null, encaisse_le: null, annule_le: null,
    annule_motif: null, annule_par: null, ...plus,
  });

async function ecrireLaSociete(): Promise<void> {
  const [destination] = await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1');
  const [transporteur] = await lire('SELECT * FROM transporteurs WHERE propre = 1');
  const station = (ligneId: string, clientId: string, nom: string) =>
    creer('stations_client', ligneId, {
      client_id: clientId, nom, destination_id: destination!.id, adresse: null, gerant: null, gerante: null, telephone_gerant: null,
      remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    });
  await ecrire([
    creer('clients', KALOUM, { nom: 'Kaloum Pétrole', genre: 'station', telephone: null, proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    station(STATION_KALOUM, KALOUM, 'Kaloum Pétrole'),
    creer('clients', BOKE, { nom: 'Mines de Boké', genre: 'industriel', telephone: null, proprietaire: null, transporteur_id: null, plafond_credit: 5_000_000, actif: 1 }),
    station(STATION_BOKE, BOKE, 'Station de Kamsar'),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-04-01', depot_id: null }),
    creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-03-20', validee_tonnes: 750, validee_le: '2026-03-25' }),
    creer('sommiers', SOMMIER, {
      reception_id: RECEPTION, dossier_id: DOSSIER, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-04-01',
      quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
    commande(COMMANDE_KALOUM, KALOUM, STATION_KALOUM, destination!),
    commande(id(15), KALOUM, STATION_KALOUM, destination!),
    commande(COMMANDE_BOKE, BOKE, STATION_BOKE, destination!),
  ]);
  await ecrire([
    bon(id(20), KALOUM, 'Kaloum Pétrole', 40, COMMANDE_KALOUM, destination!, transporteur!),
    bon(id(21), KALOUM, 'Kaloum Pétrole', 41, id(15), destination!, transporteur!),
    bon(id(22), BOKE, 'Mines de Boké', 42, COMMANDE_BOKE, destination!, transporteur!),
  ]);
  await ecrire([
    facture(FACTURE_CHEQUE, KALOUM, 'Kaloum Pétrole', '2026-11-06'),
    creer('lignes_facture_client', id(30), { facture_id: FACTURE_CHEQUE, bon_livraison_id: id(20) }),
    facture(FACTURE_VIREMENT, KALOUM, 'Kaloum Pétrole', '2026-11-05'),
    creer('lignes_facture_client', id(31), { facture_id: FACTURE_VIREMENT, bon_livraison_id: id(21) }),
    facture(FACTURE_BOKE, BOKE, 'Mines de Boké', '2026-11-04'),
    creer('lignes_facture_client', id(32), { facture_id: FACTURE_BOKE, bon_livraison_id: id(22) }),
    reglement(CHEQUE, FACTURE_CHEQUE, 'cheque', 20_000_000, { cheque_numero: '0042', banque: 'BICIGUI' }),
    reglement(VIREMENT, FACTURE_VIREMENT, 'virement', 120_000_000, { banque: 'Ecobank', encaisse_le: '2026-11-07' }),
  ]);
}

const aller = (adresse: string) => allerDansLesListes(page, adresse);
const liste = () => page.getByRole('table', { name: 'Les factures et leurs règlements' });
const clientsDesLignes = () => liste().locator('tbody tr:not(:has(td.grp)) td:nth-child(2) > a').allTextContents();
const tuiles = () => page.locator('.chiffres-de-liste .val').allTextContents();
const panneau = () => page.getByRole('form', { name: 'Enregistrer un chèque' });
const ligneDuCheque = () => liste().locator('li').filter({ hasText: 'Chèque n° 0042' });

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-reglements.db'));
  await arrive('SELECT id FROM destinations');
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  // The test's lots wait in the queue: the screen shows what this device holds.
  await page.evaluate(() => window.essaiListesBons.deconnecter());
  await ecrireLaSociete();
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the client payments screen', () => {
  it("opens from a client's card on that client's invoices with the panel on it, scrolled into view", async () => {
    await page.setViewportSize({ width: 1366, height: 500 });
    await aller(`/marketeur/reglements-des-clients?client=${KALOUM}#eq`);
    await expect.poll(clientsDesLignes).toEqual(['Kaloum Pétrole', 'Kaloum Pétrole']);
    expect(await panneau().getByLabel('Client', { exact: true }).inputValue()).toBe('Kaloum Pétrole');
    await expect.poll(() => panneau().evaluate((e) => e.getBoundingClientRect().top)).toBeLessThan(500);
    expect(await panneau().getByLabel('Pour la facture').locator('option').count()).toBe(2);
    await page.setViewportSize({ width: 1366, height: 768 });
  });

  it('keeps the tiles over the period and client whatever the state filter', async () => {
    await aller('/marketeur/reglements-des-clients');
    await expect.poll(clientsDesLignes).toHaveLength(3);
    const avant = await tuiles();
    expect(avant).toEqual(['120\u202F000\u202F000\u00A0GNF', '20\u202F000\u202F000\u00A0GNF', '220\u202F000\u202F000\u00A0GNF']);
    await page.getByRole('button', { name: 'Payées' }).click();
    await expect.poll(clientsDesLignes).toEqual(['Kaloum Pétrole']);
    expect(await tuiles()).toEqual(avant);
    await page.getByRole('button', { name: 'Toutes' }).click();
    await expect.poll(clientsDesLignes).toHaveLength(3);
    await capturerLesDeuxTailles('reglements');
  });

  it('notes a cheque cashed on a readable day only, and takes it back with "Défaire"', async () => {
    const date = ligneDuCheque().getByLabel("Date de l'encaissement");
    await date.fill('xx');
    await ligneDuCheque().getByRole('button', { name: "Noter l'encaissement" }).click();
    await page.getByRole('alert').getByText('Écrivez la date comme 06/11/2026.').waitFor();
    await date.fill('08/11/2026');
    await ligneDuCheque().getByRole('button', { name: "Noter l'encaissement" }).click();
    await page.getByRole('status').getByText('Encaissement du chèque n° 0042 noté le 08/11/2026.').waitFor();
    await ligneDuCheque().getByText('Encaissé le 08/11').waitFor();
    expect(await lire(`SELECT encaisse_le FROM reglements_clients WHERE id = '${CHEQUE}'`)).toEqual([{ encaisse_le: '2026-11-08' }]);
    await page.getByRole('button', { name: 'Défaire' }).click();
    await ligneDuCheque().getByText('À encaisser', { exact: true }).waitFor();
    expect(await lire(`SELECT encaisse_le FROM reglements_clients WHERE id = '${CHEQUE}'`)).toEqual([{ encaisse_le: null }]);
  });

  it("warns of the client's ceiling on a sale on credit and still saves it", async () => {
    await panneau().getByRole('button', { name: 'Vente à crédit' }).click();
    await panneau().getByLabel('Client', { exact: true }).click();
    await page.getByRole('option', { name: 'Mines de Boké' }).click();
    await panneau().getByText('son plafond est de 5\u202F000\u202F000\u00A0GNF', { exact: false }).waitFor();
    await panneau().getByLabel('Échéance').fill('09/12/2026');
    await panneau().getByRole('button', { name: 'Enregistrer la vente à crédit' }).click();
    await panneau()
      .getByText('Vente à crédit de 120\u202F000\u202F000\u00A0GNF enregistrée pour Mines de Boké, échéance le 09/12/2026.')
      .waitFor();
    const ligneBoke = liste().locator('tbody tr').filter({ hasText: 'Mines de Boké' });
    await ligneBoke.getByText('accordée le 09/11/2026, échéance le 09/12/2026').waitFor();
    expect(await ligneBoke.getAttribute('class')).toContain('nouveau');
  });

  it('keeps the state filter, the period, the client and the grouping on a reload', async () => {
    await aller(`/marketeur/reglements-des-clients?filtre=a_payer&periode=tout&client=${KALOUM}&groupe=client`);
    await expect.poll(clientsDesLignes).toEqual(['Kaloum Pétrole']);
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await expect.poll(clientsDesLignes).toEqual(['Kaloum Pétrole']);
    expect(await page.getByRole('button', { name: 'À payer' }).getAttribute('aria-pressed')).toBe('true');
    expect(await liste().locator('td.grp').first().textContent()).toContain('Kaloum Pétrole');
    expect(await page.getByRole('button', { name: /^Client/ }).textContent()).toContain('Kaloum Pétrole');
  });
});

/** The screen at 1366×768 in the desktop shell, then at 390×844 in the phone shell, with its touch targets. */
async function capturerLesDeuxTailles(nom: string): Promise<void> {
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
  await liste().waitFor();
  await capturerALaTaille(page, `${nom}-telephone`, 390, 844);
  await liste().scrollIntoViewIfNeeded();
  await capturerALaTaille(page, `${nom}-telephone-liste`, 390, 844);
  expect(await petitesCibles(page)).toEqual([]);
  await panneau().scrollIntoViewIfNeeded();
  await capturerALaTaille(page, `${nom}-telephone-saisie`, 390, 844);
  await page.evaluate(() => window.essaiListesBons.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await liste().waitFor();
}

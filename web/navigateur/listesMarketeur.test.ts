// The delivery-note and purchase-order lists in Chromium over the worker's real database
// (navigateur/pages/listesMarketeur.tsx), which the real server fills and numbers: 117 orders before,
// so that the next two are numbered 118 and 119; notes 29, 31 and 102 awaiting their return, a served
// order with notes of 03/11 and 05/11 and a note prepared on a phone, and two notes of May for a client
// found only outside the period. The page's clock is 9 November 2026. Screenshots of both lists
// at both sizes.
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturer, type NavigateurOuvert } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { accesDeSynchro, contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e4000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const STATION_KALOUM = id(2);
const BOKE = id(3);
const STATION_BOKE = id(4);
const RECEPTION = id(5);
const DOSSIER = id(6);
const SOMMIER = id(7);
const SERVIE = id(8);
const RETOURS = id(9);
const DE_MAI = id(10);
const CENT_DIX_HUIT = id(11);
const CENT_DIX_NEUF = id(12);
const A_VENIR = id(13);
const PREPARE = id(20);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;
let transporteur: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const aller = (adresse: string) => allerDansLesListes(page, adresse);

const commande = (ligneId: string, recuLe: string, litres: number, client = KALOUM, annule = false): Ecriture =>
  creer('bons_commande', ligneId, {
    numero: null, recu_le_client: recuLe, client_id: client, station_id: client === KALOUM ? STATION_KALOUM : STATION_BOKE,
    produit_id: 'essence', quantite_litres: litres, destination_id: destination.id, transporteur_id: null,
    proprietaire_gerant: null, telephone: null, annule_le: annule ? '2026-01-06T08:00:00.000Z' : null,
    annule_motif: annule ? 'Doublon' : null, clos_le: null, clos_motif: null, saisi_par: null,
  });

/** A note of `litres` on the order; `etapes`: printed, delivered and signed, returned, or prepared on a phone. */
function bon(ligneId: string, commandeId: string, numero: number | null, jour: string, etapes: 'livre' | 'retour' | 'prepare', client = KALOUM): Ecriture {
  const le = `${jour}T08:00:00.000Z`;
  const imprime = etapes !== 'prepare';
  const franchi = imprime ? le : null;
  return creer('bons_livraison', ligneId, {
    numero, annee: numero === null ? null : 2026, date_bon: jour, bon_commande_id: commandeId, client_id: client,
    client_nom: client === KALOUM ? 'Kaloum Pétrole' : 'Mines de Boké', station_nom: client === KALOUM ? 'Station de Kaloum' : null,
    destination_id: destination.id, destination_nom: destination.nom, produit_id: 'essence', quantite_litres: 10000,
    transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, regime_id: 'ttc-reseau', depot_id: destination.depot_id,
    sommier_id: SOMMIER, prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000, apporteur_id: null,
    apporteur_par_litre: null, prefixe: numero === null ? null : 'KVR', imprime_le: franchi, reimpressions: 0,
    edite_signe_le: franchi, douane_le: franchi, declaration_sgp_le: franchi, liquidation_le: franchi, sortie_ecor_le: franchi,
    charge_le: franchi, arrivee_saisie_le: franchi, livre_signe_le: franchi, retour_recu_le: etapes === 'retour' ? le : null,
    charge_litres: imprime ? 10000 : null, manquant_litres: imprime ? 0 : null, contre_plein_litres: imprime ? 0 : null,
    contre_plein_regle_sur_place: 0, cree_par: null,
  });
}

/**
 * The company as the server numbers it: 114 old cancelled orders, then three served ones (115 to 117):
 * notes 40 and 41 of November and a note prepared on a phone on the first, notes 29, 31 and 102 awaiting
 * their return on the second, two notes of May for Mines de Boké on the third.
 */
async function ecrireLaSociete(): Promise<void> {
  const station = (ligneId: string, client: string, nom: string) =>
    creer('stations_client', ligneId, {
      client_id: client, nom, destination_id: destination.id, adresse: null, gerant: null, gerante: null, telephone_gerant: null,
      remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    });
  const client = (ligneId: string, nom: string, genre: string) =>
    creer('clients', ligneId, { nom, genre, telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 });
  await ecrire([
    client(KALOUM, 'Kaloum Pétrole', 'station'),
    station(STATION_KALOUM, KALOUM, 'Station de Kaloum'),
    client(BOKE, 'Mines de Boké', 'industriel'),
    station(STATION_BOKE, BOKE, 'Mines de Boké'),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-04-01', depot_id: null }),
    creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-03-20', validee_tonnes: 750, validee_le: '2026-03-25' }),
    creer('sommiers', SOMMIER, {
      reception_id: RECEPTION, dossier_id: DOSSIER, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-04-01',
      quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
    ...Array.from({ length: 114 }, (_, n) => commande(id(1000 + n), '2026-01-05', 5000, KALOUM, true)),
    commande(SERVIE, '2026-11-02', 30000),
    commande(RETOURS, '2026-10-01', 30000),
    commande(DE_MAI, '2026-05-01', 20000, BOKE),
  ]);
  await ecrire([
    bon(id(30), SERVIE, 40, '2026-11-03', 'retour'),
    bon(id(31), SERVIE, 41, '2026-11-05', 'retour'),
    bon(id(32), RETOURS, 29, '2026-10-20', 'livre'),
    bon(id(33), RETOURS, 31, '2026-10-21', 'livre'),
    bon(id(34), RETOURS, 102, '2026-10-22', 'livre'),
    bon(id(35), DE_MAI, 12, '2026-05-04', 'retour', BOKE),
    bon(id(36), DE_MAI, 13, '2026-05-05', 'retour', BOKE),
  ]);
  // Prepared on a phone: no number until the issuing desk prints it.
  await ecrire([bon(PREPARE, SERVIE, null, '2026-11-01', 'prepare')], { ...contexteDuPosteEmetteur(session, MAINTENANT), emetteur: false });
}

const puces = () => page.locator('.a-traiter-de-liste .chip').allTextContents();
const chiffre = (libelle: string) => page.locator('.kpi').filter({ has: page.getByText(libelle, { exact: true }) });
const onglet = (nom: RegExp) => page.getByRole('tab', { name: nom });
const rangees = () => page.getByRole('table').locator('tbody tr');
const premiereColonne = async () => (await rangees().locator('td:first-child .mono').allTextContents());
const recherche = (nom: string): Locator => page.getByLabel(nom);

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-listes.db'));
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  await arrive('SELECT id FROM destinations');
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  await ecrireLaSociete();
  await arrive(`SELECT id FROM bons_commande WHERE numero = 117 AND id = '${DE_MAI}'`);
  await arrive('SELECT 1 WHERE (SELECT count(*) FROM file_envois) = 0');
  await page.evaluate(() => window.essaiListesBons.deconnecter());
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the purchase-order list with nothing to handle', () => {
  it('shows no card and says no order waits', async () => {
    await aller('/marketeur/bons-de-commande');
    await chiffre('À traiter').getByText('Aucun bon de commande en attente').waitFor();
    expect(await page.getByRole('region', { name: 'À traiter' }).count()).toBe(0);
  });
});

describe('the delivery-note list', () => {
  beforeAll(async () => {
    await ecrire([commande(CENT_DIX_HUIT, '2026-11-08', 30000)]);
    await aller('/marketeur/bons-de-livraison');
  });

  it('says what waits over all time, with the numbers of the returns awaited', async () => {
    await expect.poll(puces).toEqual(['1 bon de commande à traiter, numéro à venir', '3 bons de livraison à retourner, n° 029, 031, 102']);
    expect(await chiffre('Bons de retour attendus').locator('.val').textContent()).toBe('3');
    await capturer(page, 'liste-bons');
  });

  it('puts the note prepared on a phone last, first from the oldest, and opens it at its first step', async () => {
    await expect.poll(premiereColonne).toEqual(['KVR/26/102', 'KVR/26/041', 'KVR/26/040', 'KVR/26/031', 'KVR/26/029', 'numéro à venir']);
    await page.getByRole('button', { name: /^Trier/ }).click();
    await page.getByRole('option', { name: "Le plus ancien d'abord" }).click();
    await expect.poll(async () => (await premiereColonne())[0]).toBe('numéro à venir');
    await rangees().first().click();
    await expect.poll(() => page.evaluate(() => location.hash)).toBe(`#/marketeur/bons-de-livraison/${PREPARE}/completer`);
  });

  it('keeps tab, search, sort and period in the address, and highlights the row opened on return', async () => {
    await aller('/marketeur/bons-de-livraison?tri=ancien');
    await onglet(/^Retour attendu/).click();
    await recherche('Chercher par numéro de bon de livraison ou par client').fill('kaloum');
    await expect.poll(premiereColonne).toEqual(['KVR/26/029', 'KVR/26/031', 'KVR/26/102']);
    await rangees().nth(1).click();
    await expect.poll(() => page.evaluate(() => location.hash)).toBe(`#/marketeur/bons-de-livraison/${id(33)}`);
    await page.goBack();
    // Drawn again from its address, as after a reload.
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await expect.poll(premiereColonne).toEqual(['KVR/26/029', 'KVR/26/031', 'KVR/26/102']);
    expect(await onglet(/^Retour attendu/).getAttribute('aria-selected')).toBe('true');
    expect(await recherche('Chercher par numéro de bon de livraison ou par client').inputValue()).toBe('kaloum');
    expect(await rangees().nth(1).getAttribute('class')).toContain('ouverte');
  });

  it('says how many notes a search finds outside the period, the counters empty and the figures unchanged', async () => {
    await aller('/marketeur/bons-de-livraison');
    const emis = await chiffre('Bons de livraison émis').textContent();
    await recherche('Chercher par numéro de bon de livraison ou par client').fill('boke');
    await page
      .getByText('Aucun bon de livraison ne correspond dans la période affichée ; 2 bons de livraison trouvés hors de la période affichée.')
      .waitFor();
    expect(await page.getByRole('tab').locator('.tc').allTextContents()).toEqual(['0', '0', '0', '0', '0', '0']);
    expect(await chiffre('Bons de livraison émis').textContent()).toBe(emis);
    await capturer(page, 'liste-bons-hors-periode');
    await page.getByRole('button', { name: 'Chercher sur toute la période' }).click();
    await expect.poll(premiereColonne).toEqual(['KVR/26/013', 'KVR/26/012']);
  });
});

describe('the purchase-order list', () => {
  beforeAll(async () => {
    await ecrire([commande(CENT_DIX_NEUF, '2026-11-09', 20000)]);
    await page.evaluate((a) => window.essaiListesBons.synchroniser(a), accesDeSynchro(serveur, session));
    await arrive(`SELECT id FROM bons_commande WHERE numero = 119 AND id = '${CENT_DIX_NEUF}'`);
    await arrive(`SELECT id FROM bons_commande WHERE numero = 118 AND id = '${CENT_DIX_HUIT}'`);
    await page.evaluate(() => window.essaiListesBons.deconnecter());
    await aller('/marketeur/bons-de-commande');
  }, 60_000);

  it('says the orders to handle with their days, and the served order of November with its service day', async () => {
    await chiffre('À traiter').getByText('N° 118 et n° 119, reçus les 08/11 et 09/11').waitFor();
    expect(await chiffre('Servis en novembre').locator('.val').textContent()).toBe('1');
    const servie = rangees().filter({ hasText: 'KVR/26/040' });
    expect(await servie.getByText('Le 05/11').count()).toBe(1);
    expect(await page.getByRole('region', { name: 'À traiter' }).locator('.row').count()).toBe(2);
    await capturerSurLesDeuxCoques(page, 'liste-commandes', () => page.getByText('N° 118 et n° 119, reçus les 08/11 et 09/11'));
  });

  it('finds an order by its number after "n°", and those not yet numbered by "à venir"', async () => {
    const champ = recherche('Chercher par numéro de bon de commande ou par client');
    await champ.fill('n° 119');
    await expect.poll(premiereColonne).toEqual(['119']);
    await ecrire([commande(A_VENIR, '2026-11-09', 5000)]);
    await champ.fill('à venir');
    await expect.poll(premiereColonne).toEqual(['à venir']);
  });

  it.each(['poste', 'telephone'] as const)('draws the rows of a long period as the user scrolls down to them (%s)', async (coque) => {
    await page.evaluate((g) => window.essaiListesBons.montrer(g), coque);
    await aller('/marketeur/bons-de-commande?periode=tout&onglet=annulee');
    // The last search's rows stay until the tab's come: the cancelled ones come under their heading.
    await rangees().first().getByText(/^Annulées · /).waitFor();
    const avant = await rangees().count();
    // Of the 114 cancelled orders, what a few screens hold: the rest waits for the user to come near.
    expect(avant).toBeLessThan(60);
    // At the end of what is drawn, the next rows come; the group's heading and every order of the tab at last.
    for (let dessinees = avant; dessinees < 115; ) {
      await rangees().last().scrollIntoViewIfNeeded();
      await expect.poll(() => rangees().count()).toBeGreaterThan(dessinees);
      dessinees = await rangees().count();
    }
    expect(await rangees().count()).toBe(115);
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
  });
});

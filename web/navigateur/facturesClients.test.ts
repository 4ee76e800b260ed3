// The new client invoice and the invoice's card in Chromium over the worker's real database
// (navigateur/pages/listesMarketeur.tsx), which the real server fills and whose server numbers the invoice:
// Kaloum Pétrole with two printed notes of 10 000 L at 12 000 GNF, no other note to invoice. The page's
// clock is 9 November 2026. Screenshots of both screens at both sizes and the printed sheet as a PDF.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, petitesCibles } from './chromium';
import { allerDansLesListes, ouvrirLesListes } from './listesDuMarketeur';
import { accesDeSynchro, contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e5000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const STATION_KALOUM = id(2);
const RECEPTION = id(3);
const DOSSIER = id(4);
const SOMMIER = id(5);
const COMMANDE = id(6);
const NOUVELLE = '/marketeur/reglements-des-clients/nouvelle-facture';
const PDF = fileURLToPath(new URL('../../build/captures/', import.meta.url));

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
const titre = () => page.getByRole('heading', { level: 1 }).textContent();

/** The screen at 1366×768 in the desktop shell, then at 390×844 in the phone shell with thumb-sized targets. */
async function surLesDeuxCoques(nom: string, attendu: () => Locator): Promise<void> {
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
  await attendu().waitFor();
  await capturerALaTaille(page, nom, 390, 844);
  expect(await petitesCibles(page)).toEqual([]);
  await page.evaluate(() => window.essaiListesBons.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await attendu().waitFor();
}

/** A printed, delivered note of 10 000 L at 12 000 GNF the litre. */
function bon(ligneId: string, numero: number, jour: string): Ecriture {
  const le = `${jour}T08:00:00.000Z`;
  return creer('bons_livraison', ligneId, {
    numero, annee: 2026, date_bon: jour, bon_commande_id: COMMANDE, client_id: KALOUM, client_nom: 'Kaloum Pétrole',
    station_nom: 'Station de Kaloum', destination_id: destination.id, destination_nom: destination.nom, produit_id: 'essence',
    quantite_litres: 10000, transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, regime_id: 'ttc-reseau',
    depot_id: destination.depot_id, sommier_id: SOMMIER, prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000,
    apporteur_id: null, apporteur_par_litre: null, prefixe: 'KVR', imprime_le: le, reimpressions: 0, edite_signe_le: le, douane_le: le,
    declaration_sgp_le: le, liquidation_le: le, sortie_ecor_le: le, charge_le: le, arrivee_saisie_le: le, livre_signe_le: le,
    retour_recu_le: null, charge_litres: 10000, manquant_litres: 0, contre_plein_litres: 0, contre_plein_regle_sur_place: 0, cree_par: null,
  });
}

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-factures.db'));
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  await arrive('SELECT id FROM destinations');
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  await ecrire([
    creer('clients', KALOUM, { nom: 'Kaloum Pétrole', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('stations_client', STATION_KALOUM, {
      client_id: KALOUM, nom: 'Station de Kaloum', destination_id: destination.id, adresse: null, gerant: null, gerante: null,
      telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-04-01', depot_id: null }),
    creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-03-20', validee_tonnes: 750, validee_le: '2026-03-25' }),
    creer('sommiers', SOMMIER, {
      reception_id: RECEPTION, dossier_id: DOSSIER, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-04-01',
      quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
    creer('bons_commande', COMMANDE, {
      numero: null, recu_le_client: '2026-11-02', client_id: KALOUM, station_id: STATION_KALOUM, produit_id: 'essence',
      quantite_litres: 20000, destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
      annule_le: null, annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
    }),
  ]);
  await arrive(`SELECT id FROM bons_commande WHERE numero IS NOT NULL AND id = '${COMMANDE}'`);
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('a new client invoice', () => {
  it('offers no client while no printed note waits to be invoiced, the save switched off', async () => {
    await allerDansLesListes(page, NOUVELLE);
    const client = page.getByRole('combobox', { name: 'Client' });
    await expect.poll(() => client.getAttribute('placeholder')).toBe('Aucun bon de livraison à facturer');
    expect(await client.isDisabled()).toBe(true);
    expect(await page.getByRole('button', { name: 'Enregistrer la facture' }).isDisabled()).toBe(true);
  });

  it('writes nothing when every note is unticked', async () => {
    await ecrire([bon(id(30), 40, '2026-11-03'), bon(id(31), 41, '2026-11-05')]);
    await page.getByRole('checkbox').nth(1).waitFor();
    expect(await page.getByRole('combobox', { name: 'Client' }).inputValue()).toBe('Kaloum Pétrole');
    await page.getByText('Total : 240 000 000 GNF · 2 bons de livraison').waitFor();
    await surLesDeuxCoques('nouvelle-facture', () => page.getByRole('checkbox').nth(1));
    for (const boite of await page.getByRole('checkbox').all()) await boite.uncheck();
    await page.getByRole('button', { name: 'Enregistrer la facture' }).click();
    await page.getByRole('alert').getByText('Cochez au moins un bon de livraison.').waitFor();
    expect(await lire('SELECT id FROM factures_clients')).toEqual([]);
  });

  it('lands on the card "numéro à venir", then prints once the server has numbered it', async () => {
    await page.evaluate(() => window.essaiListesBons.deconnecter());
    for (const boite of await page.getByRole('checkbox').all()) await boite.check();
    await page.getByRole('button', { name: 'Enregistrer la facture' }).click();
    await page.getByText('Facture enregistrée : 2 bons de livraison, 240 000 000\u00A0GNF pour Kaloum Pétrole.', { exact: true }).waitFor();
    expect(await titre()).toBe('Facture, numéro à venir');
    expect(await page.getByRole('button', { name: 'Imprimer' }).isDisabled()).toBe(true);
    await surLesDeuxCoques('fiche-facture-a-venir', () => page.getByRole('heading', { name: 'Facture, numéro à venir' }));

    await page.evaluate((a) => window.essaiListesBons.synchroniser(a), accesDeSynchro(serveur, session));
    await expect.poll(titre, { timeout: 30_000 }).toBe('Facture ESS/F/26/001');
    expect(await page.getByRole('button', { name: 'Imprimer' }).isDisabled()).toBe(false);
    await surLesDeuxCoques('fiche-facture', () => page.getByRole('heading', { name: 'Facture ESS/F/26/001' }));

    await page.emulateMedia({ media: 'print' });
    const feuille = page.locator('.feuille-facture');
    expect(await feuille.isVisible()).toBe(true);
    expect(await feuille.textContent()).toContain(
      'Arrêtée la présente facture à la somme de deux cent quarante millions de francs guinéens.',
    );
    expect(await page.getByRole('heading', { level: 1 }).isVisible()).toBe(false);
    mkdirSync(PDF, { recursive: true });
    await page.pdf({ path: `${PDF}feuille-facture.pdf`, format: 'A4', printBackground: true });
    await page.emulateMedia({ media: 'screen' });
  }, 60_000);

  it('cancels the invoice with a reason, and its notes can be invoiced again', async () => {
    await page.evaluate(() => window.essaiListesBons.poserLesGestes(['annuler']));
    await page.getByRole('button', { name: 'Annuler la facture' }).click();
    const question = page.getByRole('dialog');
    await question.getByText('Annuler la facture de 240 000 000\u00A0GNF ?', { exact: true }).waitFor();
    await question.getByRole('button', { name: 'Annuler la facture' }).click();
    await question.getByText('Dites pourquoi la facture est annulée.').waitFor();
    await question.getByRole('textbox').fill(' mauvaise date ');
    await question.getByRole('button', { name: 'Annuler la facture' }).click();
    await page.getByText('Annulée le 09/11 : mauvaise date. Ses bons de livraison se facturent de nouveau.', { exact: true }).waitFor();
    expect(await page.getByRole('button', { name: 'Imprimer' }).count()).toBe(0);
    await allerDansLesListes(page, NOUVELLE);
    await page.getByRole('checkbox').nth(1).waitFor();
  });

  it('says an invoice this device does not have', async () => {
    await allerDansLesListes(page, '/marketeur/reglements-des-clients/factures/inconnue');
    await expect.poll(titre).toBe('Facture introuvable');
    await page.getByText("Cette facture n'est pas sur cet appareil.").waitFor();
  });
});

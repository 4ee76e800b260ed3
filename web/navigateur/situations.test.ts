// The situations screen in Chromium over the worker's real database (the marketer's list page, with the
// real route table), which the real server fills: a client, an essence sommier, notes numbered 40 to 42 of
// 20 January, 10 February and 2 March, and a note prepared on another device, not numbered. The page's
// clock is 15 March 2026 at 10 h 42; the company's header name is "KOUROUMA PETROLEUM". The month opens,
// "Depuis janvier" shows its overall column and exports every month, a month without notes shows zeros,
// the sheet prints with its header alone, and a profile without the zone cannot open it.
import { mkdirSync, readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine, type Ecriture, type Ligne, lireXlsx } from '../src/domaine';
import { ZONE_FERMEE } from '../src/socle/session/portes';
import { CAPTURES, capturerALaTaille, petitesCibles } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes, type ListesOuvertes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer } from './serveur';

const MAINTENANT = '2026-03-15T10:42:00.000Z';
const id = (n: number) => `e6000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const STATION = id(2);
const COMMANDE = id(3);
const RECEPTION = id(4);
const DOSSIER = id(5);
const SOMMIER = id(6);
const PREPARE = id(9);

let ouvertes: ListesOuvertes;
let page: Page;
let destination: Ligne;
let transporteur: Ligne;

const ecrire = (ecritures: Ecriture[], emetteur = true) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [
    ecritures,
    { ...contexteDuPosteEmetteur(ouvertes.session, MAINTENANT), emetteur },
  ] as const);
const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(ouvertes.session, MAINTENANT, table, ligneId, donnees);

/** A note of 10 000 L of essence for Kaloum, delivered and signed; without number, prepared and from no sommier. */
function bon(ligneId: string, numero: number | null, jour: string): Ecriture {
  const le = numero === null ? null : `${jour}T08:00:00.000Z`;
  return creer('bons_livraison', ligneId, {
    numero, annee: numero === null ? null : 2026, date_bon: jour, bon_commande_id: COMMANDE, client_id: KALOUM,
    client_nom: 'Kaloum Pétrole', station_nom: 'Station de Kaloum', destination_id: destination.id, destination_nom: destination.nom,
    produit_id: 'essence', quantite_litres: 10000, transporteur_id: transporteur.id, transporteur_nom: transporteur.nom,
    regime_id: 'ttc-reseau', depot_id: destination.depot_id, sommier_id: numero === null ? null : SOMMIER, prix_vente: 1_200_000,
    tarif_destination: 45000, perequation: 55000, apporteur_id: null, apporteur_par_litre: null, prefixe: numero === null ? null : 'KVR',
    imprime_le: le, reimpressions: 0, edite_signe_le: le, douane_le: le, declaration_sgp_le: le, liquidation_le: le, sortie_ecor_le: le,
    charge_le: le, arrivee_saisie_le: le, livre_signe_le: le, retour_recu_le: null, charge_litres: numero === null ? null : 10000,
    manquant_litres: numero === null ? null : 0, contre_plein_litres: numero === null ? null : 0, contre_plein_regle_sur_place: 0, cree_par: null,
  });
}

async function ecrireLaSociete(): Promise<void> {
  await ecrire([
    { table: 'reglages_marketeur', operation: 'PATCH', id: ouvertes.session.abonne.id, donnees: { entete_nom: 'KOUROUMA PETROLEUM' } },
    creer('clients', KALOUM, { nom: 'Kaloum Pétrole', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('stations_client', STATION, {
      client_id: KALOUM, nom: 'Station de Kaloum', destination_id: destination.id, adresse: null, gerant: null, gerante: null,
      telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-01-05', depot_id: null }),
    creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2025-12-20', validee_tonnes: 750, validee_le: '2025-12-25' }),
    creer('sommiers', SOMMIER, {
      reception_id: RECEPTION, dossier_id: DOSSIER, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-01-05',
      quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
    creer('bons_commande', COMMANDE, {
      numero: null, recu_le_client: '2026-01-10', client_id: KALOUM, station_id: STATION, produit_id: 'essence', quantite_litres: 50000,
      destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null,
      annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
    }),
  ]);
  await ecrire([bon(id(10), 40, '2026-01-20'), bon(id(11), 41, '2026-02-10'), bon(id(12), 42, '2026-03-02')]);
  await ecrire([bon(PREPARE, null, '2026-03-05')], false);
}

const tuiles = () => page.locator('.blocs-des-situations > .tuiles-des-situations .kpi').allInnerTexts();
const entetes = (nom: string) => page.getByRole('table', { name: nom }).locator('thead th').allInnerTexts();
async function choisir(periode: RegExp | string, anneePrecedente = false): Promise<void> {
  await page.getByRole('button', { name: /^Période : / }).click();
  const menu = page.getByRole('dialog', { name: 'Choisir la période' });
  if (anneePrecedente) await menu.getByRole('button', { name: 'Année précédente' }).click();
  await menu.getByRole('button', { name: periode, exact: typeof periode === 'string' }).first().click();
}

beforeAll(async () => {
  ouvertes = await ouvrirLesListes('essai-situations.db');
  ({ page } = ouvertes);
  await page.evaluate((m) => window.essaiListesBons.poserLHorloge(m), MAINTENANT);
  await chargerDomaine(readFileSync(new URL('../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  await ecrireLaSociete();
  await allerDansLesListes(page, '/marketeur/situations');
}, 120_000);
afterAll(async () => {
  await ouvertes?.serveur.fermer();
  await ouvertes?.navigateur.fermer();
});

describe('the situations of KOUROUMA PETROLEUM on 15 March 2026', () => {
  it('opens on March: its column, the result beside February, and no note unnumbered in any figure', async () => {
    await page.getByRole('table', { name: 'Situation du mois' }).waitFor();
    expect(await entetes('Situation du mois')).toEqual(['Situation du mois', 'Mars 2026, au 15/03']);
    const [vendu, resultat, , sommiers] = await tuiles();
    expect(vendu).toBe('Vendu, mars\n10\u202f000 L\n1 bon de livraison, 120\u202f000\u202f000 GNF de ventes');
    expect(resultat).toMatch(/^Résultat de mars\n.*\nAu 15\/03 · février : /);
    expect(sommiers).toContain('Essence en sommiers\n970\u202f000 L');
    const pied = page.getByRole('table', { name: 'Situation du mois' }).locator('tfoot');
    expect(await pied.innerText()).toMatch(/^Résultat du mois/);
    expect(await page.getByText('À rendre ou à imputer').count()).toBe(0);
    await capturerSurLesDeuxCoques(page, 'situations', () => page.getByRole('table', { name: 'Situation du mois' }));
    // Drawn once it nears the screen, as the user scrolls to it.
    const historique = page.getByRole('table', { name: 'Historique des bons de livraison par client' });
    await historique.scrollIntoViewIfNeeded();
    await expect.poll(() => historique.locator('tbody').innerText()).toContain('KVR/26/042');
  });

  it('on a phone, the tables scroll sideways and every target is thumb-sized', async () => {
    await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    const historique = page.getByRole('group', { name: 'Historique des bons de livraison par client' });
    await historique.waitFor();
    const { defile, largeur } = await historique.evaluate((e) => ({ defile: e.scrollWidth > e.clientWidth, largeur: e.getBoundingClientRect().right }));
    expect(defile).toBe(true);
    expect(largeur).toBeLessThanOrEqual(390);
    expect(await petitesCibles(page)).toEqual([]);
    for (const [nom, tableau] of [['situation', 'Situation du mois'], ['historique', 'Historique des bons de livraison par client']]) {
      await page.getByRole('table', { name: tableau }).scrollIntoViewIfNeeded();
      await capturerALaTaille(page, `situations-${nom}`, 390, 844);
    }
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
    await page.getByRole('table', { name: 'Situation du mois' }).waitFor();
  });

  it('"Depuis janvier" shows the overall column alone and exports a column for every month', async () => {
    await choisir(/^Depuis janvier/);
    await page.getByRole('table', { name: 'Situation globale' }).waitFor();
    expect(await entetes('Situation globale')).toEqual(['Situation globale', 'Depuis janvier']);
    expect((await tuiles())[0]).toBe('Vendu, janvier à mars\n30\u202f000 L\n3 bons de livraison, 360\u202f000\u202f000 GNF de ventes');
    const [telechargement] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Exporter' }).click()]);
    expect(telechargement.suggestedFilename()).toBe('Situation Depuis janvier.xlsx');
    const [feuille] = await lireXlsx(readFileSync((await telechargement.path())!));
    expect(feuille!.nom).toBe('Situation');
    expect(feuille!.lignes.slice(0, 4)).toEqual([
      ['KOUROUMA PETROLEUM · Situation depuis janvier'],
      ['Imprimée le 15/03/2026, 10 h'],
      [],
      ['', 'Situation globale', 'Janvier 2026', 'Février 2026', 'Mars 2026'],
    ]);
    expect(feuille!.lignes.slice(4).map((l) => l[0])).toEqual([
      'Bons de livraison', 'Litres', 'Ventes (GNF)', 'Achat (GNF)', 'Péréquation (GNF)', 'Résultat des bons de livraison (GNF)',
      'Charges (GNF)', 'Résultat (GNF)',
    ]);
    expect(feuille!.lignes[4]).toEqual(['Bons de livraison', '3', '1', '1', '1']);
    expect(feuille!.lignes[5]).toEqual(['Litres', '30000', '10000', '10000', '10000']);
  });

  it('a month without notes shows zeros and keeps the tables with their headers and footers', async () => {
    await choisir('Décembre 2025', true);
    await page.getByRole('table', { name: 'Situation du mois' }).waitFor();
    await expect.poll(async () => (await tuiles())[0]).toBe('Vendu, décembre\n0 L\n0 bon de livraison, 0 GNF de ventes');
    expect((await tuiles())[1]).toMatch(/^Résultat de décembre\n0 GNF\nMois clos · novembre : 0$/);
    expect(await entetes('Ventes par client')).toEqual(['Client', 'Litres', 'Ventes']);
    expect(await page.getByRole('table', { name: 'Ventes par client' }).locator('tfoot').innerText()).toMatch(/^0 client · 0 bon de livraison/);
    expect(await page.getByRole('table', { name: 'Historique des bons de livraison par client' }).locator('tbody tr').count()).toBe(0);
  });

  it('prints March on its sheet under the header, without the breadcrumb, the lead, the buttons or the period', async () => {
    await choisir('Mars 2026');
    await page.getByRole('table', { name: 'Situation du mois' }).waitFor();
    await page.emulateMedia({ media: 'print' });
    const feuille = page.locator('.feuille-situations');
    expect(await feuille.isVisible()).toBe(true);
    expect((await feuille.innerText()).split('\n').slice(0, 3)).toEqual([
      'KOUROUMA PETROLEUM',
      'Situation mars 2026',
      'Imprimée le 15/03/2026, 10 h',
    ]);
    for (const absent of [page.getByRole('heading', { level: 1 }), page.getByText('Comme dans votre logiciel actuel', { exact: false }).first()]) {
      expect(await absent.isVisible()).toBe(false);
    }
    expect(await feuille.locator('button, a, .pages-de-liste').count()).toBe(0);
    mkdirSync(CAPTURES, { recursive: true });
    await page.pdf({ path: `${CAPTURES}situations.pdf`, format: 'A4', printBackground: true });
    await page.emulateMedia({ media: 'screen' });
  });

  it('stays closed to a profile without the zone', async () => {
    await page.evaluate(() => window.essaiListesBons.poserLesZones({ situations: 'aucun' }));
    await expect.poll(() => page.getByRole('heading', { level: 1 }).innerText()).toBe(ZONE_FERMEE);
    await page.evaluate(() => window.essaiListesBons.poserLesZones({}));
  });
});

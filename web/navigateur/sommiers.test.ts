// The sommier list and the comparison with the SGP position in Chromium over the worker's real database (the
// module's test page navigateur/pages/listesMarketeur.tsx, with the real route table), which the real server
// fills: two ships, three sommiers (one closed by hand), notes loaded on different days (one cancelled, one
// not loaded yet); no correction, which the management alone writes and the test company's administrator is
// not. The page's clock is 9 November 2026. Screenshots of both screens at both sizes, in both shells.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, type NavigateurOuvert } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9600000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const SEA_STAR = id(1);
const OCEAN = id(2);
const DOSSIER_ESSENCE = id(3);
const DOSSIER_GASOIL = id(4);
const ESSENCE = id(10);
const GASOIL = id(11);
const FERME = id(12);
const CLIENT = id(20);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const aller = (adresse: string) => allerDansLesListes(page, adresse);
const combien = async (sql: string) => Number((await lire(sql))[0]!.n);

const chiffre = (libelle: string) => page.locator('.kpi').filter({ has: page.getByText(libelle, { exact: true }) });
const detail = (code: string) => page.getByRole('region', { name: `Détail du sommier ${code}` });
const choix = (groupe: string, nom: string) => page.getByRole('group', { name: groupe, exact: true }).getByRole('button', { name: nom, exact: true });
const soldeSgp = (code: string) => page.getByRole('textbox', { name: `Solde de la SGP pour le sommier ${code}` });
const erreur = () => page.locator('.help.er');
const adresse = () => page.evaluate(() => location.hash);

const sommier = (ligneId: string, reception: string, dossier: string, produit: string, code: string, ouvertLe: string, litres: number) =>
  creer('sommiers', ligneId, {
    reception_id: reception, dossier_id: dossier, produit_id: produit, code, reference_sgp: null, ouvert_le: ouvertLe,
    quantite_litres: litres, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
  });
const COMMANDES: Record<string, string> = { essence: id(21), gasoil: id(23) };
const STATION = id(22);
let destination: Ligne;
let transporteur: Ligne;

/** A note of the order on that sommier, loaded that day (printed and signed then) or only prepared. */
function bon(n: number, sommierId: string, produit: string, litres: number, jour: string, chargeLe: string | null): Ecriture {
  return creer('bons_livraison', id(30 + n), {
    numero: chargeLe ? n : null, annee: chargeLe ? 2026 : null, date_bon: jour, bon_commande_id: COMMANDES[produit]!, client_id: CLIENT,
    client_nom: 'Kaloum Pétrole', station_nom: 'Station de Kaloum', destination_id: destination.id, destination_nom: destination.nom,
    produit_id: produit, quantite_litres: litres, transporteur_id: transporteur.id, transporteur_nom: transporteur.nom,
    regime_id: 'ttc-reseau', depot_id: destination.depot_id, sommier_id: sommierId, prix_vente: 1_200_000, tarif_destination: 45000,
    perequation: 55000, apporteur_id: null, apporteur_par_litre: null, prefixe: chargeLe ? 'KVR' : null, imprime_le: chargeLe,
    reimpressions: 0, edite_signe_le: chargeLe, douane_le: chargeLe, declaration_sgp_le: chargeLe, liquidation_le: chargeLe,
    sortie_ecor_le: chargeLe, charge_le: chargeLe, arrivee_saisie_le: null, livre_signe_le: null, retour_recu_le: null,
    charge_litres: chargeLe ? litres : null, manquant_litres: null, contre_plein_litres: null, contre_plein_regle_sur_place: 0, cree_par: null,
  });
}

/** The text as a person reads it, the no-break spaces of figures as plain spaces. */
const lu = async (texte: Promise<string | null>) => (await texte)?.replace(/\s/g, ' ');

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-sommiers.db'));
  await arrive('SELECT id FROM produits');
  await arrive('SELECT id FROM destinations');
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the sommiers', () => {
  it('names the ships, says there is no SGP position yet and offers no way to it', async () => {
    const dossier = (ligneId: string, produit: string) =>
      creer('dossiers_reception', ligneId, {
        produit_id: produit, demande_id: null, pretention_tonnes: 750, pretention_le: '2026-10-01', validee_tonnes: 750, validee_le: '2026-10-05',
      });
    await ecrire([
      creer('clients', CLIENT, { nom: 'Kaloum Pétrole', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
      creer('stations_client', STATION, {
        client_id: CLIENT, nom: 'Station de Kaloum', destination_id: destination.id, adresse: null, gerant: null, gerante: null,
        telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
      }),
      ...Object.entries(COMMANDES).map(([produit, commande]) =>
        creer('bons_commande', commande, {
          numero: null, recu_le_client: '2026-11-02', client_id: CLIENT, station_id: STATION, produit_id: produit, quantite_litres: 100_000,
          destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null,
          annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
        }),
      ),
      creer('receptions', SEA_STAR, { bateau: 'Sea Star', arrivee_le: '2026-11-02', depot_id: null }),
      creer('receptions', OCEAN, { bateau: 'Ocean', arrivee_le: '2026-10-20', depot_id: null }),
      dossier(DOSSIER_ESSENCE, 'essence'),
      dossier(DOSSIER_GASOIL, 'gasoil'),
      sommier(ESSENCE, SEA_STAR, DOSSIER_ESSENCE, 'essence', '4101', '2026-11-02', 40_000),
      sommier(GASOIL, SEA_STAR, DOSSIER_GASOIL, 'gasoil', '4102', '2026-11-02', 30_000),
      sommier(FERME, OCEAN, DOSSIER_ESSENCE, 'essence', '4103', '2026-10-20', 20_000),
    ]);
    await ecrire([
      bon(1, ESSENCE, 'essence', 9000, '2026-11-03', '2026-11-03T09:00:00.000Z'),
      bon(2, ESSENCE, 'essence', 6000, '2026-11-05', '2026-11-06T09:00:00.000Z'),
      bon(3, ESSENCE, 'essence', 4000, '2026-11-03', '2026-11-03T09:00:00.000Z'),
      bon(4, GASOIL, 'gasoil', 3000, '2026-11-08', null),
    ]);
    await ecrire([
      { table: 'bons_livraison', operation: 'PATCH', id: id(33), donnees: { annule_le: '2026-11-05T09:00:00.000Z' } },
      { table: 'sommiers', operation: 'PATCH', id: FERME, donnees: { ferme_le: '2026-11-07', ferme_motif: 'Soldé par la SGP', ferme_reste_litres: 5000 } },
    ]);
    await arrive('SELECT id FROM bons_livraison WHERE annule_le IS NOT NULL');
    await aller('/marketeur/sommiers');
    await detail('4101').waitFor();
    expect(await chiffre('Situation de la SGP').locator('.val').textContent()).toBe('—');
    expect(await chiffre('Situation de la SGP').locator('.sub').textContent()).toBe('Pas encore de situation de la SGP');
    expect(await lu(chiffre('Reçu en novembre').locator('.sub').textContent())).toBe('Sea Star, 1 sommier d\'essence et 1 sommier de gasoil');
    expect(await page.locator('td.grp').allTextContents()).toEqual([
      'Sea Star · arrivé le 02/11/2026 · essence et gasoil · 2 sommiers',
    ]);
    expect(await detail('4101').getByRole('link', { name: 'Voir la situation de la SGP' }).count()).toBe(0);
    expect(await detail('4101').locator('.bons-du-sommier li').allInnerTexts()).toEqual([
      expect.stringContaining('KVR/26/001'),
      expect.stringContaining('KVR/26/002'),
      expect.stringContaining('Total puisé'),
    ]);
    await choix('État', 'Épuisés').click();
    await detail('4103').waitFor();
    expect(await lu(detail('4103').locator('.note-du-detail').textContent())).toBe('Fermé le 07/11/2026 avec 5 000 L restés : Soldé par la SGP');
  });

  it('keeps the product and the sommier in the address, the state going back to "Ouverts"', async () => {
    await choix('État', 'Ouverts').click();
    await choix('Produit', 'Gasoil').click();
    await page.getByRole('row', { name: /4102/ }).click();
    await detail('4102').waitFor();
    expect(new URLSearchParams((await adresse()).split('?')[1]).get('produit')).toBe('gasoil');
    await choix('État', 'Épuisés').click();
    await page.getByText('Aucun sommier à montrer.').waitFor();
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await detail('4102').waitFor();
    expect(await choix('État', 'Ouverts').getAttribute('aria-pressed')).toBe('true');
    expect(await choix('Produit', 'Gasoil').getAttribute('aria-pressed')).toBe('true');
    expect(await lu(detail('4102').locator('dd .sous').first().textContent())).toBe('enlevé 0 L, réservé 3 000 L, pas encore chargé');
  });

  it('stops a correction to the present balance on the screen and writes nothing', async () => {
    expect(await detail('4102').getByRole('button', { name: 'Corriger le solde' }).count()).toBe(0);
    await page.evaluate(() => window.essaiListesBons.poserLeProfilFourni('direction'));
    await detail('4102').getByRole('button', { name: 'Corriger le solde' }).click();
    await page.getByLabel('Nouveau solde').fill('27 000');
    await page.getByLabel('Pourquoi').fill('situation de la SGP du 06/11');
    await detail('4102').getByRole('button', { name: 'Corriger le solde' }).click();
    await expect.poll(() => lu(erreur().textContent())).toBe('Le solde est déjà celui-là : rien à corriger.');
    expect(await combien('SELECT count(*) AS n FROM corrections_sommier')).toBe(0);
    await detail('4102').getByRole('button', { name: 'Annuler' }).click();
    await page.evaluate(() => window.essaiListesBons.poserLeProfilFourni(null));
    await capturerSurLesDeuxCoques(page, 'sommiers', () => detail('4102'));
  });
});

describe('the comparison with the SGP position', () => {
  it('lists the sommiers open on a past day with that day\'s balances, refuses what does not read, and records the position', async () => {
    await aller('/marketeur/sommiers/situation-sgp');
    await capturerSurLesDeuxCoques(page, 'situation-sgp', () => soldeSgp('4101'));
    await page.getByLabel('Date de la situation').fill('05/11/2026');
    await page.getByRole('heading', { name: /Sommiers ouverts au 05\/11\/2026/ }).waitFor();
    // The note loaded on the 6th and the one cancelled on the 5th leave 4101 at 31 000 L; 4103 was still open.
    const ligne = (code: string) => page.getByRole('row').filter({ has: page.getByText(code, { exact: true }) });
    await expect.poll(() => lu(ligne('4101').locator('td').nth(3).textContent())).toBe('31 000 L');
    expect(await lu(ligne('4103').locator('td').nth(3).textContent())).toBe('20 000 L');
    await page.getByRole('button', { name: 'Enregistrer la situation' }).click();
    await expect.poll(() => lu(erreur().textContent())).toBe('Recopiez au moins un solde de la SGP.');
    await soldeSgp('4101').fill('12,5');
    await page.getByRole('button', { name: 'Enregistrer la situation' }).click();
    await expect.poll(() => lu(erreur().textContent())).toBe('Le solde du sommier 4101 s\'écrit en chiffres, sans virgule.');
    await soldeSgp('4101').fill('12 500');
    await page.getByRole('button', { name: 'Ajouter une ligne' }).click();
    await page.getByLabel('Numéro du sommier que cite la SGP').fill('4102');
    await soldeSgp('4102').last().fill('100');
    await page.getByRole('button', { name: 'Enregistrer la situation' }).click();
    await expect.poll(() => lu(erreur().textContent())).toBe('Ce sommier a déjà son solde dans cette situation.');
    await page.getByLabel('Numéro du sommier que cite la SGP').fill('9999');
    await page.getByText("Inconnu d'Ambrelune").waitFor();
    await page.getByRole('button', { name: 'Enregistrer la situation' }).click();
    const question = page.getByRole('dialog', { name: 'Enregistrer la situation du 05/11/2026 ?' });
    await question.waitFor();
    expect(await lu(question.locator('p').first().textContent())).toBe('2 soldes de sommier, 12 600 L chez la SGP. Une situation enregistrée ne se modifie plus.');
    await question.getByRole('button', { name: 'Enregistrer la situation' }).click();
    await page.getByText(/^Situation de la SGP du 05\/11\/2026 enregistrée : 2 soldes de sommier, 12\s600\sL\.$/).waitFor();
    expect(await lire('SELECT sommier_id, code_sommier, solde_local_litres, solde_sgp_litres FROM lignes_situation_sgp ORDER BY solde_sgp_litres')).toEqual([
      { sommier_id: null, code_sommier: '9999', solde_local_litres: 0, solde_sgp_litres: 100 },
      { sommier_id: ESSENCE, code_sommier: null, solde_local_litres: 31000, solde_sgp_litres: 12500 },
    ]);
    await expect.poll(() => chiffre('Situation de la SGP du 05/11/2026').locator('.val').textContent()).toBe('2 écarts');
  });
});

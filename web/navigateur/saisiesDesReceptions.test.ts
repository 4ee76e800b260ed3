// The request to SONAP and the ship's arrival in Chromium, over the worker's real database filled by the
// real server (navigateur/pages/listesMarketeur.tsx, the module's real routes): a request checked then
// saved; an arrival of a product without request in one lot; a code another ship holds refused at its
// line; the arrival day carrying the lines' dates along; and an arrival read again whose sommier feeds a
// note. The tests' lots wait in the queue. The page's clock is 9 November 2026. Screenshots at both sizes.
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, type NavigateurOuvert } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9400000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const DEMANDE = id(1);
const DOSSIER_DEMANDE = id(2);
const SEA_STAR = id(3);
const DOSSIER_SEA_STAR = id(4);
const SOMMIER_0412 = id(5);
const CLIENT = id(6);
const STATION = id(7);
const COMMANDE = id(8);
const BON = id(9);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let depot: Ligne;

interface Changement {
  op: string;
  type: string;
  id: string;
  data: Record<string, unknown>;
}

const lire = (sql: string, parametres?: unknown[]) => page.evaluate(([s, p]) => window.essaiListesBons.lire(s, p), [sql, parametres] as const);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const aller = (adresse: string) => allerDansLesListes(page, adresse);
const adresse = () => page.evaluate(() => location.hash.slice(1));
const lots = async () => Number((await lire('SELECT COUNT(DISTINCT lot) AS n FROM file_envois'))[0]!.n);
/** The changes of the last lot in the queue. */
const dernierLot = async (): Promise<Changement[]> =>
  (await lire('SELECT changement FROM file_envois WHERE lot = (SELECT lot FROM file_envois ORDER BY entree DESC LIMIT 1) ORDER BY entree')).map(
    (l) => JSON.parse(l.changement as string) as Changement,
  );

const champ = (libelle: string) => page.getByLabel(libelle, { exact: true });
/** The help or error line under a labelled field's group. */
const ligneSous = (libelle: string): Locator =>
  champ(libelle).locator('xpath=ancestor::div[contains(concat(" ", @class, " "), " f ")][1]/div[contains(@class, "help")]');
/** The error line that describes a field (the line stands under the field's row). */
const refusDe = async (libelle: string) => {
  const decrit = await champ(libelle).getAttribute('aria-describedby');
  return decrit === null ? null : page.locator(`[id="${decrit}"]`).textContent();
};
const bouton = (nom: string) => page.getByRole('button', { name: nom, exact: true });
const confirmation = () => page.getByRole('status').filter({ has: page.locator('.note.ok') });
const etat = () => page.locator('.barre-saisie [role="status"]').textContent();

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-saisies-receptions.db'));
  const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
  await arrive('SELECT id FROM produits');
  await arrive('SELECT id FROM depots');
  await arrive('SELECT id FROM destinations');
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  await page.evaluate(() => window.essaiListesBons.deconnecter());
  depot = (await lire('SELECT * FROM depots ORDER BY ordre LIMIT 1'))[0]!;
  const destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  const transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  const le = '2026-11-05T08:00:00.000Z';
  await ecrire([
    creer('dossiers_reception', DOSSIER_DEMANDE, {
      produit_id: 'essence', demande_id: DEMANDE, pretention_tonnes: 500, pretention_le: '2026-10-20', validee_tonnes: 480, validee_le: '2026-10-25',
    }),
    creer('receptions', SEA_STAR, { bateau: 'Sea Star', arrivee_le: '2026-11-02', depot_id: depot.id }),
    creer('dossiers_reception', DOSSIER_SEA_STAR, {
      produit_id: 'gasoil', demande_id: null, pretention_tonnes: 300, pretention_le: '2026-10-01', validee_tonnes: 300, validee_le: '2026-10-05',
    }),
    creer('sommiers', SOMMIER_0412, {
      reception_id: SEA_STAR, dossier_id: DOSSIER_SEA_STAR, produit_id: 'gasoil', code: '0412', reference_sgp: 'R-12', ouvert_le: '2026-11-02',
      quantite_litres: 344_400, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
    creer('clients', CLIENT, { nom: 'Kaloum Pétrole', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('stations_client', STATION, {
      client_id: CLIENT, nom: 'Station de Kaloum', destination_id: destination.id, adresse: null, gerant: null, gerante: null,
      telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    creer('bons_commande', COMMANDE, {
      numero: null, recu_le_client: '2026-11-03', client_id: CLIENT, station_id: STATION, produit_id: 'gasoil', quantite_litres: 10000,
      destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null,
      annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
    }),
  ]);
  await ecrire([
    creer('bons_livraison', BON, {
      numero: 40, annee: 2026, date_bon: '2026-11-05', bon_commande_id: COMMANDE, client_id: CLIENT, client_nom: 'Kaloum Pétrole',
      station_nom: 'Station de Kaloum', destination_id: destination.id, destination_nom: destination.nom, produit_id: 'gasoil',
      quantite_litres: 10000, transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, regime_id: 'ttc-reseau', depot_id: destination.depot_id,
      sommier_id: SOMMIER_0412, prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000, apporteur_id: null,
      apporteur_par_litre: null, prefixe: 'KVR', imprime_le: le, reimpressions: 0, edite_signe_le: null, douane_le: null,
      declaration_sgp_le: null, liquidation_le: null, sortie_ecor_le: null, charge_le: null, arrivee_saisie_le: null, livre_signe_le: null,
      retour_recu_le: null, charge_litres: null, manquant_litres: null, contre_plein_litres: null, contre_plein_regle_sur_place: 0, cree_par: null,
    }),
  ]);
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the request to SONAP', () => {
  it('refuses tonnes not to the kilo, no product and a date that does not exist, then opens one file for diesel alone', async () => {
    await aller('/marketeur/receptions/nouvelle');
    await page.getByRole('heading', { level: 1, name: 'Nouvelle demande à la SONAP' }).waitFor();
    expect(await champ('Envoyée le').inputValue()).toBe('09/11/2026');
    expect(await ligneSous("Tonnes d'essence demandées").textContent()).toMatch(/^1 t d'essence = \d/);
    await bouton('Enregistrer la demande').click();
    await expect.poll(() => ligneSous("Tonnes d'essence demandées").textContent()).toBe("Demandez au moins un produit : des tonnes d'essence ou de gasoil.");
    await champ('Tonnes de gasoil demandées').fill('12,5004');
    await bouton('Enregistrer la demande').click();
    await expect.poll(() => ligneSous('Tonnes de gasoil demandées').textContent()).toBe('La quantité demandée est un nombre de tonnes plus grand que zéro, au kilo près.');
    const dateQuiNExistePas = async () => {
      await champ('Tonnes de gasoil demandées').fill('12,5');
      await champ('Envoyée le').fill('31/02/2026');
      await bouton('Enregistrer la demande').click();
      await expect.poll(() => ligneSous('Envoyée le').textContent()).toBe('Écrivez la date comme 06/11/2026.');
    };
    await dateQuiNExistePas();
    expect(await ligneSous('Tonnes de gasoil demandées').textContent()).toMatch(/ · [^L]+ L demandés$/);
    await capturerSurLesDeuxCoques(page, 'nouvelle-demande', dateQuiNExistePas);
    const avant = await lots();
    await champ('Envoyée le').fill('06/11/2026');
    await bouton('Enregistrer la demande').click();
    await expect.poll(() => confirmation().textContent()).toBe('Demande à la SONAP enregistrée : 12,500\u00a0t de gasoil.');
    const dossiers = await lire("SELECT id, pretention_tonnes, pretention_le FROM dossiers_reception WHERE produit_id = 'gasoil' AND demande_id IS NOT NULL");
    expect(dossiers).toEqual([{ id: expect.any(String), pretention_tonnes: 12.5, pretention_le: '2026-11-06' }]);
    expect(await adresse()).toBe(`/marketeur/receptions/${String(dossiers[0]!.id)}`);
    expect(await lots()).toBe(avant + 1);
  });
});

describe("the ship's arrival", () => {
  it('records a product without request with its file and its sommier in one lot, the code keeping four digits', async () => {
    await aller('/marketeur/receptions/arrivee');
    await page.getByRole('heading', { level: 1, name: 'Arrivée du bateau' }).waitFor();
    expect(await etat()).toBe('Cochez ce que porte le bateau');
    const code = champ('Numéro SGP du premier sommier de gasoil');
    const remplir = async () => {
      await champ('Bateau').fill('Grande Amélie');
      await champ('Dépôt').fill(`  ${String(depot.nom).toUpperCase()} `);
      await page.getByLabel('Gasoil, sans demande saisie').check();
      await code.fill('12-34');
      await champ('Quantité du premier sommier de gasoil, en litres').fill('1 148 000');
      await expect.poll(etat).toBe('1 produit, 1 sommier, tout est rempli');
    };
    await remplir();
    expect(await code.inputValue()).toBe('1234');
    await code.press('End');
    await code.pressSequentially('5');
    expect(await code.inputValue()).toBe('1234');
    expect(await bouton('Retirer le sommier 1234').getAttribute('title')).toBe(
      "Un produit a au moins un sommier : décochez le gasoil plus haut pour ne pas l'ajouter.",
    );
    await capturerSurLesDeuxCoques(page, 'arrivee-nouvelle', remplir);
    const avant = await lots();
    await bouton("Noter l'arrivée et les sommiers").click();
    await expect.poll(() => confirmation().textContent()).toBe('Arrivée notée : un sommier ouvert.');
    expect(await lots()).toBe(avant + 1);
    const lot = await dernierLot();
    expect(lot.map((c) => [c.op, c.type])).toEqual([
      ['PUT', 'receptions'],
      ['PUT', 'dossiers_reception'],
      ['PUT', 'sommiers'],
    ]);
    expect(lot[0]!.data).toMatchObject({ bateau: 'Grande Amélie', arrivee_le: '2026-11-09', depot_id: depot.id });
    expect(lot[1]!.data).toMatchObject({ produit_id: 'gasoil', demande_id: null });
    expect(lot[2]!.data).toMatchObject({ code: '1234', quantite_litres: 1_148_000, dossier_id: lot[1]!.id, ouvert_le: '2026-11-09' });
    expect(await adresse()).toBe(`/marketeur/receptions/${lot[1]!.id}`);
    await page.locator('.titre-ecran').getByText('Dossier incomplet', { exact: true }).waitFor();
  });

  it("refuses a code another ship's sommier holds under its line, writing nothing", async () => {
    await aller(`/marketeur/receptions/arrivee?dossier=${DOSSIER_DEMANDE}`);
    const coche = page.getByLabel(/^Demande du 20\/10 · essence/);
    await coche.waitFor();
    expect(await coche.isChecked()).toBe(true);
    await champ('Bateau').fill('Cap Vert');
    await champ("Numéro SGP du premier sommier d'essence").fill('0412');
    await champ("Quantité du premier sommier d'essence, en litres").fill('600000');
    const avant = await lots();
    await bouton("Noter l'arrivée et les sommiers").click();
    await expect.poll(() => refusDe("Numéro SGP du premier sommier d'essence")).toBe('Le sommier 0412 existe déjà.');
    expect(await champ("Numéro SGP du premier sommier d'essence").getAttribute('aria-invalid')).toBe('true');
    expect(await lots()).toBe(avant);
    expect(await adresse()).toBe(`/marketeur/receptions/arrivee?dossier=${DOSSIER_DEMANDE}`);
  });

  it("moves the dates of the lines not typed when the arrival day changes", async () => {
    await aller(`/marketeur/receptions/arrivee?dossier=${DOSSIER_DEMANDE}`);
    await champ("Date du premier sommier d'essence").waitFor();
    await bouton("Ajouter un sommier d'essence").click();
    await bouton("Ajouter un sommier d'essence").click();
    await champ("Date du deuxième sommier d'essence").fill('05/11/2026');
    await champ("Arrivé le").fill('08/11/2026');
    const dates = () =>
      Promise.all(['premier', 'deuxième', 'troisième'].map((rang) => champ(`Date du ${rang} sommier d'essence`).inputValue()));
    await expect.poll(dates).toEqual(['08/11/2026', '05/11/2026', '08/11/2026']);
  });

  it('reads again an arrival whose sommier feeds a note: its code and litres fixed, its reference changed alone', async () => {
    await aller(`/marketeur/receptions/${DOSSIER_SEA_STAR}/arrivee`);
    const code = champ('Numéro SGP du premier sommier de gasoil');
    await code.waitFor();
    expect(await champ('Bateau').inputValue()).toBe('Sea Star');
    expect(await champ('Dépôt').inputValue()).toBe(depot.nom);
    expect(await code.inputValue()).toBe('0412');
    const fige = "Un bon de livraison puise déjà dans ce sommier : ni son numéro ni sa quantité d'origine ne changent.";
    const quantite = champ('Quantité du premier sommier de gasoil, en litres');
    expect([await code.getAttribute('readonly'), await code.getAttribute('title')]).toEqual(['', fige]);
    expect([await quantite.getAttribute('readonly'), await quantite.getAttribute('title')]).toEqual(['', fige]);
    const retirer = bouton('Retirer le sommier 0412');
    expect([await retirer.getAttribute('aria-disabled'), await retirer.getAttribute('title')]).toEqual([
      'true',
      'Un bon de livraison puise dans ce sommier : il ne se retire pas.',
    ]);
    expect(await page.getByLabel(/^Sea Star · gasoil/).getAttribute('aria-disabled')).toBe('true');
    await capturerSurLesDeuxCoques(page, 'arrivee-relue', () => champ('Numéro SGP du premier sommier de gasoil'));
    await champ('Référence SGP du premier sommier de gasoil').fill('R-77');
    await bouton("Noter l'arrivée et les sommiers").click();
    await expect.poll(() => confirmation().textContent()).toBe('Arrivée notée : les sommiers mis à jour.');
    expect(await dernierLot()).toEqual([{ op: 'PATCH', type: 'sommiers', id: SOMMIER_0412, data: { reference_sgp: 'R-77' } }]);
    expect(await adresse()).toBe(`/marketeur/receptions/${DOSSIER_SEA_STAR}`);
  });
});

// The new trip form in Chromium over the worker's real database (navigateur/pages/nouveauVoyage.tsx),
// filled by the real server with the national reference data: one active marketer with its usual depot
// and its station, whose destination Siguiri has an allowance, the truck RC 4521 AE of 36 000 L whose
// visite technique expired and its driver paid by the bonus. A trip the server refused (another
// workstation sent its number first) waits to be corrected. Then offline, so that each save waits in the
// upload queue where the test reads it. The page's clock is 9 November 2026. Screenshots at 1366×768 and
// in the phone shell at 390×844.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import {
  accesDeSynchro,
  contexteDuPosteEmetteur,
  demarrerLeServeur,
  envoyerDUnAutrePoste,
  ligneACreer,
  type ServeurDEssai,
  type SessionDEssai,
} from './serveur';
import { changementsEnAttente } from './fileDEnvois';

const PAGE = '/navigateur/pages/nouveauVoyage.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const MARKETEUR = id(1);
const STATION = id(2);
const CAMION = id(3);
const PAPIER = id(4);
const CHAUFFEUR = id(5);
const FORFAIT = id(6);
const AUTRE_MARKETEUR = id(7);
const REFUSE = id(11);
const DE_L_AUTRE_POSTE = id(12);
const SIGUIRI = 'sgp-conakry-siguiri';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let depot: Ligne;
let sansForfait: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiNouveauVoyage.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiNouveauVoyage.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiNouveauVoyage.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const aller = (adresse: string) =>
  page.evaluate((a) => {
    location.hash = a;
  }, adresse);
const hash = () => page.evaluate(() => location.hash);

/** The writes waiting in the upload queue, oldest first. */
const enAttente = () => changementsEnAttente(lire);
/** The writes queued since `avant` of them were. */
const depuis = async (avant: number) => (await enAttente()).slice(avant);

const titre = () => page.getByRole('heading', { level: 1, name: 'Nouveau voyage' });
const champ = (libelle: string) => page.getByLabel(libelle, { exact: true });
async function choisir(libelle: string, option: string): Promise<void> {
  await champ(libelle).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}
const bouton = (nom: string | RegExp) => page.getByRole('button', { name: nom });
const enregistrer = () => bouton('Enregistrer le voyage').click();
const question = () => page.getByRole('dialog');
/** The help or error line under a field, found by the field's label. */
const ligneDe = async (libelle: string) => {
  const ligne = await champ(libelle).getAttribute('aria-describedby');
  return ligne ? page.locator(`#${ligne}`).innerText() : null;
};

/** The form afresh at `adresse`, through the trip list (leaving what was typed). */
async function ouvrir(adresse = '/transport/voyages/nouveau'): Promise<void> {
  await aller('/transport/voyages');
  const quitter = bouton('Quitter sans enregistrer');
  const liste = page.getByRole('heading', { level: 1, name: 'Voyages' });
  await liste.or(quitter).first().waitFor();
  if (await quitter.isVisible()) await quitter.click();
  await liste.waitFor();
  await aller(adresse);
  await titre().waitFor();
}

/** A new form with the paper note `numero` of 06/11 to Coyah, of 40 000 L of essence, on the company's truck and driver. */
async function remplir(numero: string): Promise<void> {
  await ouvrir();
  await choisir('Marketeur', 'Kaloum Pétrole');
  await champ('Numéro').fill(numero);
  await champ('Date du bon de livraison').fill('06/11/2026');
  await choisir('Station', 'Station de Coyah, Coyah');
  await choisir('Produit', 'Essence');
  await champ('Quantité').fill('40 000');
  await bouton(/^RC 4521 AE/).click();
  await bouton(/^Mamadou Diallo/).click();
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('4f8fad5b-d9cb-469f-a165-70867728950a');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiNouveauVoyage !== undefined);
  await page.evaluate((s) => window.essaiNouveauVoyage.preparer('essai-nouveau-voyage.db', s as never), session);
  await page.evaluate((a) => window.essaiNouveauVoyage.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM reglages_transport');
  await arrive(`SELECT id FROM destinations WHERE id = '${SIGUIRI}'`);
  depot = (await lire(`SELECT d.id, d.nom FROM depots d JOIN destinations t ON t.depot_id = d.id WHERE t.id = '${SIGUIRI}'`))[0]!;
  sansForfait = (await lire(`SELECT id, nom, depot_id, tarif FROM destinations WHERE depot_id = '${String(depot.id)}' AND id <> '${SIGUIRI}' ORDER BY nom LIMIT 1`))[0]!;
  const siguiri = (await lire(`SELECT id, depot_id, tarif FROM destinations WHERE id = '${SIGUIRI}'`))[0]!;
  const kaloum = marketeurDEssai(creer, MARKETEUR, 'Kaloum Pétrole');
  const coyah = stationLivreeDEssai(creer, STATION, 'Station de Coyah', MARKETEUR, 'Coyah');
  await ecrire([
    { ...kaloum, donnees: { ...kaloum.donnees, depot_id: depot.id } },
    { ...coyah, donnees: { ...coyah.donnees, destination_id: SIGUIRI } },
    ...flotteDEssai(creer, { camion: CAMION, papier: PAPIER, chauffeur: CHAUFFEUR }),
    { table: 'reglages_transport', operation: 'PATCH', id: session.abonne.id, donnees: { prix_litre_bons_carburant: 1200000 } },
    creer('forfaits_voyage', FORFAIT, { destination_id: SIGUIRI, frais_route: 400000, carburant_en: 'bons', prime: 150000, frais_mission: 0 }),
    creer('etapes_forfait', id(8), { forfait_id: FORFAIT, rang: 1, libelle: 'Au départ', lieu: null, station_carburant_id: null, litres: 100 }),
  ]);
  // The company's own record, which the server made, set aside: Kaloum Pétrole is the one active marketer.
  const [propre] = await lire('SELECT id FROM marketeurs_clients WHERE propre = 1');
  await ecrire([{ table: 'marketeurs_clients', operation: 'PATCH', id: String(propre!.id), donnees: { actif: 0 } }]);
  // The trip KVR/26/050, which another workstation sends first: the server refuses this device's.
  const parties = { marketeur: MARKETEUR, station: STATION, destination: siguiri, camion: CAMION, chauffeur: CHAUFFEUR };
  await attendreQue(page, async () => (await window.essaiNouveauVoyage.lire('SELECT 1 FROM file_envois')).length === 0, null);
  await page.evaluate(() => window.essaiNouveauVoyage.deconnecter());
  await ecrire([voyageDEssai(creer, REFUSE, 'KVR/26/050', '2026-11-05', parties)]);
  const autre = await serveur.connecter('0f8fad5b-d9cb-469f-a165-70867728953d');
  if (!(await envoyerDUnAutrePoste(serveur, autre, '1', [voyageDEssai(creer, DE_L_AUTRE_POSTE, 'KVR/26/050', '2026-11-05', parties)]))) {
    throw new Error("l'autre poste n'a pas pu saisir le voyage 050");
  }
  await page.evaluate((a) => window.essaiNouveauVoyage.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM envois_refuses');
  await attendreQue(page, async (v) => (await window.essaiNouveauVoyage.lire(`SELECT id FROM voyages WHERE id = '${v}'`)).length === 0, REFUSE);
  await page.evaluate(() => window.essaiNouveauVoyage.deconnecter());
  await aller('/transport/voyages/nouveau');
  await titre().waitFor();
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the new trip form', () => {
  it('opens with the single active marketer and its usual depot; another marketer clears station, depot and destination', async () => {
    await expect.poll(() => champ('Marketeur').inputValue()).toBe('Kaloum Pétrole');
    expect(await champ('Dépôt').inputValue()).toBe(depot.nom);
    expect(await champ('Départ prévu').inputValue()).toBe('09/11/2026');
    await choisir('Station', 'Station de Coyah, Coyah');
    await expect.poll(() => champ('Destination').inputValue()).toBe('Siguiri');
    expect(await ligneDe('Destination')).toBe('tarif 1\u202F140 le litre');
    await page.getByText('Carburant, forfait Siguiri').waitFor();
    expect(await champ('Prime par voyage').count()).toBe(0);
    await bouton(/^Mamadou Diallo/).click();
    expect(await champ('Prime par voyage').inputValue()).toBe('150\u202F000');

    await ecrire([marketeurDEssai(creer, AUTRE_MARKETEUR, 'Sonoco Guinée')]);
    await choisir('Marketeur', 'Sonoco Guinée');
    expect(await champ('Station').inputValue()).toBe('');
    expect(await champ('Dépôt').inputValue()).toBe('');
    expect(await champ('Destination').inputValue()).toBe('');
    await page.getByText('Choisissez la destination : son forfait vient des frais de voyage.').waitFor();
  });

  it('saves 40 000 L on the 36 000 L truck to a destination without allowance, after the expired-paper question', async () => {
    await remplir('KVR/26/036');
    await choisir('Destination', String(sansForfait.nom));
    await page.getByText(`Pas de forfait pour ${String(sansForfait.nom)} : saisissez-le pour ce voyage.`).waitFor();
    expect(await champ('Étape 1').inputValue()).toBe('Au départ');
    expect(await champ('Litres, Étape 1').inputValue()).toBe('0');
    expect(await ligneDe('Quantité')).toBe('40\u202F000 L dépassent la citerne de RC 4521 AE, 36\u202F000 L.');
    await page.locator('.pill').filter({ hasText: 'Visite technique expirée le 01/11' }).waitFor();
    await capturerALaTaille(page, 'nouveau-voyage', 1366, 768);
    await page.evaluate(() => window.essaiNouveauVoyage.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await titre().waitFor();
    await remplir('KVR/26/036');
    await choisir('Destination', String(sansForfait.nom));
    await champ('Quantité').scrollIntoViewIfNeeded();
    await capturerALaTaille(page, 'nouveau-voyage', 390, 844);
    await page.locator('.voyage-forfait').scrollIntoViewIfNeeded();
    await capturerALaTaille(page, 'nouveau-voyage-forfait', 390, 844);
    await page.evaluate(() => window.essaiNouveauVoyage.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
    await remplir('KVR/26/036');
    await choisir('Destination', String(sansForfait.nom));

    const avant = (await enAttente()).length;
    await enregistrer();
    await question().getByRole('heading', { name: 'Enregistrer le voyage avec un papier expiré ?' }).waitFor();
    expect(await question().innerText()).toContain('Le camion RC 4521 AE : visite technique expirée le 01/11.');
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe('Revenir au voyage');
    await question().getByRole('button', { name: 'Enregistrer le voyage' }).click();
    await page.getByText('Voyage enregistré : bon de livraison KVR/26/036, 40\u202F000\u00A0L.').waitFor();
    const ecrits = await depuis(avant);
    const voyage = ecrits.find((e) => e.type === 'voyages')!;
    expect(await hash()).toBe(`#/transport/voyages/${voyage.id}`);
    expect(voyage).toMatchObject({
      op: 'PUT',
      data: { numero_bon: 'KVR/26/036', date_bon: '2026-11-06', litres_bon: 40000, destination_id: sansForfait.id, forfait_litres: 0, prime: 0, trajet_id: null },
    });
    expect(ecrits.filter((e) => e.type === 'etapes_voyage')).toMatchObject([{ op: 'PUT', data: { voyage_id: voyage.id, libelle: 'Au départ', litres: 0 } }]);
    // Going back does not reopen the filled form.
    await page.goBack();
    expect(await hash()).not.toBe('#/transport/voyages/nouveau');
  });

  it('refuses the same number for the same marketer under "Numéro", and shows every fault of an empty form at once', async () => {
    await remplir('KVR/26/036');
    const avant = (await enAttente()).length;
    await enregistrer();
    await question().getByRole('button', { name: 'Enregistrer le voyage' }).click();
    await expect.poll(() => ligneDe('Numéro')).toContain('Ce bon de livraison est déjà saisi : KVR/26/036, voyage du 06/11.');
    expect(await depuis(avant)).toEqual([]);

    await ouvrir();
    // The cursor waits on the first empty field.
    await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe('voyage-marketeur');
    await enregistrer();
    await expect.poll(() => page.locator('form.nouveau-voyage').getByRole('alert').allInnerTexts()).toEqual([
      'Choisissez le marketeur qui a émis le bon de livraison.',
      "Écrivez le numéro du bon de livraison, tel qu'il est sur le papier.",
      'Écrivez la date comme 06/11/2026.',
      'Choisissez la station où le bon de livraison est livré.',
      'Choisissez le produit du bon de livraison.',
      'La quantité du bon de livraison est un nombre de litres plus grand que zéro.',
      'Choisissez le dépôt où le bon de livraison est chargé.',
      'Choisissez le camion.',
      'Choisissez le chauffeur.',
    ]);
    expect(await depuis(avant)).toEqual([]);
  });

  it('at actual costs asks the advance and writes no voucher stage', async () => {
    await ecrire([{ table: 'reglages_transport', operation: 'PATCH', id: session.abonne.id, donnees: { frais_au: 'frais_reels' } }]);
    await remplir('KVR/26/037');
    await page.getByRole('heading', { name: 'Frais du chauffeur pour ce voyage' }).waitFor();
    await champ('Avance remise au chauffeur').fill('300 000');
    const avant = (await enAttente()).length;
    await enregistrer();
    await question().getByRole('button', { name: 'Enregistrer le voyage' }).click();
    await page.getByText('Voyage enregistré : bon de livraison KVR/26/037, 40\u202F000\u00A0L.').waitFor();
    const ecrits = await depuis(avant);
    expect(ecrits.map((e) => e.type)).toEqual(['voyages']);
    expect(ecrits[0]).toMatchObject({ data: { frais_au: 'frais_reels', avance: 300000, forfait_litres: 0, forfait_frais_route: 0, prime: 150000 } });
    await ecrire([{ table: 'reglages_transport', operation: 'PATCH', id: session.abonne.id, donnees: { frais_au: 'forfait' } }]);
  });

  it('joins the run of a trip still to load, with its marketer, truck and driver; an unknown trip gives the plain form', async () => {
    const [{ id: tete }] = (await lire("SELECT id FROM voyages WHERE numero_bon = 'KVR/26/036'")) as [{ id: string }];
    await ouvrir(`/transport/voyages/nouveau?trajet=${tete}`);
    await page
      .getByText("Sur le même trajet que le bon de livraison KVR/26/036 : même camion, même chauffeur. Le chauffeur ne touche qu'un forfait, le plus élevé du trajet.")
      .waitFor();
    expect(await champ('Marketeur').inputValue()).toBe('Kaloum Pétrole');
    expect(await bouton(/^RC 4521 AE/).getAttribute('aria-pressed')).toBe('true');
    expect(await bouton(/^Mamadou Diallo/).getAttribute('aria-pressed')).toBe('true');
    expect(await ligneDe('Prime par voyage')).toBe('Sur un trajet, le chauffeur ne touche que la prime du bon de livraison qui porte le forfait.');
    await bouton('Annuler').click();
    await expect.poll(hash).toBe(`#/transport/voyages/${tete}`);
    await ouvrir('/transport/voyages/nouveau?trajet=inconnu');
    expect(await page.getByText(/^Sur le même trajet/).count()).toBe(0);
    expect(await bouton(/^RC 4521 AE/).getAttribute('aria-pressed')).toBe('false');
  });

  it('corrects a trip creation the server refused: filled with the refused note and its reason, saved in one lot, the refusal closed', async () => {
    const [{ id: refus }] = (await lire('SELECT id FROM envois_refuses')) as [{ id: string }];
    await ouvrir(`/transport/voyages/nouveau?refus=${refus}`);
    await expect.poll(() => champ('Numéro').inputValue()).toBe('KVR/26/050');
    expect(await champ('Station').inputValue()).toBe('Station de Coyah, Coyah');
    expect(await champ('Quantité').inputValue()).toBe('33\u202F000');
    expect(await page.locator('.note.er').first().innerText()).toContain('KVR/26/050');
    await champ('Numéro').fill('KVR/26/051');
    const avant = (await enAttente()).length;
    await enregistrer();
    await question().getByRole('button', { name: 'Enregistrer le voyage' }).click();
    await page.getByText('Voyage enregistré : bon de livraison KVR/26/051, 33\u202F000\u00A0L.').waitFor();
    const ecrits = await depuis(avant);
    // The trip with its one stage, then the closing of the refusal.
    expect(ecrits.map((e) => [e.type, e.op])).toEqual([
      ['voyages', 'PUT'],
      ['etapes_voyage', 'PUT'],
      ['envois_refuses', 'PATCH'],
    ]);
    expect(ecrits[0]).toMatchObject({ data: { numero_bon: 'KVR/26/051', date_bon: '2026-11-05', litres_bon: 33000, destination_id: SIGUIRI } });
    expect(await lire("SELECT id FROM envois_refuses WHERE COALESCE(corrige_le, '') = ''")).toEqual([]);
    expect(navigateur.erreurs).toEqual([]);
  });
});

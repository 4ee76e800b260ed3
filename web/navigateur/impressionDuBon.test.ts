// A note's second and third steps, the printer-absent screen and the reprint question in Chromium over
// the worker's real database and rules (navigateur/pages/impressionDuBon.tsx), the server having given
// the reference data, with a printer bridge the test drives. First on a second workstation, which only
// verifies; then on the issuing desk, whose notes 1 to 36 were taken over: the sommier offered with its
// balances, the empty choice, a print the rules refuse, a printer that fails then prints the same
// number, and the reprint. Screenshots of the three screens at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { bonRepris } from './pages/bons';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/impressionDuBon.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e3000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const POSTE_DU_BUREAU = id(901);
const SECOND_POSTE = id(902);
const CLIENT = id(1);
const STATION = id(2);
const RECEPTION = id(3);
const RECEPTION_ATTENDUE = id(4);
const DOSSIER = id(5);
const SOMMIER_DU_BON = id(6);
const SOMMIER_ANCIEN = id(7);
const SOMMIER_TROP_PETIT = id(8);
const SOMMIER_EN_ROUTE = id(9);
const ESPACES = /[\s\u00a0\u202f]+/g;

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;
let transporteur: Ligne;

const lire = (sql: string, parametres: unknown[] = []) =>
  page.evaluate(([s, p]) => window.essaiImpression.lire(s, p), [sql, parametres] as const);
const bon = async (bonId: string) => (await lire('SELECT * FROM bons_livraison WHERE id = ?', [bonId]))[0]!;
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiImpression.ecrire(e, c), [ecritures, { ...contexteDuPosteEmetteur(session, MAINTENANT), emetteur: session.appareil.emetteur }] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const geste = (nom: string, ...args: unknown[]) =>
  page.evaluate(([n, a]) => (window.essaiImpression.geste as (n: string, ...a: unknown[]) => Promise<unknown>)(n, ...a), [nom, args] as const);
const imprimante = () => page.evaluate(() => ({ ...window.essaiImpression.imprimante }));
const brancher = (etat: { prete?: boolean; enPanne?: boolean }) =>
  page.evaluate((e) => Object.assign(window.essaiImpression.imprimante, e), etat);
const aller = (adresse: string) =>
  page.evaluate((a) => {
    location.hash = a;
  }, adresse);
const adresse = () => page.evaluate(() => location.hash.slice(1));
const texte = async (selecteur: string) => ((await page.locator(selecteur).first().textContent()) ?? '').replace(ESPACES, ' ').trim();
/** Ctrl P (or Cmd P) on the page, and whether the page's own handling kept it from the browser. */
async function ctrlP(touches = 'Control+p'): Promise<boolean> {
  await page.evaluate(() => {
    addEventListener('keydown', (e) => ((window as unknown as { empeche: boolean }).empeche = e.defaultPrevented), { once: true });
  });
  await page.locator('body').press(touches);
  return page.evaluate(() => (window as unknown as { empeche: boolean }).empeche);
}

const sommier = (sommierId: string, reception: string, code: string, quantite: number, colonnes: Ligne = {}) =>
  creer('sommiers', sommierId, {
    reception_id: reception, dossier_id: DOSSIER, produit_id: 'gasoil', code, reference_sgp: null, ouvert_le: '2026-10-20',
    quantite_litres: quantite, ferme_le: null, ferme_motif: null, ferme_reste_litres: null, ...colonnes,
  });

/** This page's database under the session of that workstation, with the company's records and sommiers. */
async function installer(appareil: string, fichier: string, avant: Ecriture[] = []): Promise<void> {
  session = await serveur.connecter(appareil);
  await page.evaluate(([f, s]) => window.essaiImpression.preparer(f, s as never), [fichier, session] as const);
  await page.evaluate((a) => window.essaiImpression.synchroniser(a), accesDeSynchro(serveur, session));
  for (const sql of ['SELECT id FROM transporteurs WHERE propre = 1', 'SELECT id FROM destinations', 'SELECT id FROM reglages_marketeur']) {
    await attendreQue(page, async (q) => (await window.essaiImpression.lire(q)).length > 0, sql);
  }
  // The test's lots wait in the queue: the screens show what this device holds.
  await page.evaluate(() => window.essaiImpression.deconnecter());
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  await ecrire([
    ...avant,
    creer('clients', CLIENT, { nom: 'Kaloum Pétrole', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('stations_client', STATION, {
      client_id: CLIENT, nom: 'Station de Kaloum Nord', destination_id: destination.id, adresse: null, gerant: null, gerante: null,
      telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    creer('receptions', RECEPTION, { bateau: 'MT Conakry', arrivee_le: '2026-10-20', depot_id: null }),
    creer('receptions', RECEPTION_ATTENDUE, { bateau: 'MT Atlantique', arrivee_le: null, depot_id: null }),
    creer('dossiers_reception', DOSSIER, {
      produit_id: 'gasoil', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-09-20', validee_tonnes: 750, validee_le: '2026-10-01',
    }),
    sommier(SOMMIER_DU_BON, RECEPTION, '4102', 15000),
    sommier(SOMMIER_ANCIEN, RECEPTION, '4101', 40000, { ouvert_le: '2026-09-02', reference_sgp: 'SGP-77' }),
    sommier(SOMMIER_TROP_PETIT, RECEPTION, '4103', 11000),
    sommier(SOMMIER_EN_ROUTE, RECEPTION_ATTENDUE, '4200', 20000),
  ]);
}

/** A note of `litres` from a new order, on `sommierId` or none, with the own carrier or none. */
async function nouveauBon(litres: number, sommierId: string | null, avecTransporteur = true): Promise<string> {
  const commande = (await geste('creerCommande', {
    recu_le_client: '2026-11-09', client_id: CLIENT, station_id: STATION, produit_id: 'gasoil', quantite_litres: litres,
    destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
  })) as string;
  const note = (await geste('creerBon', commande, sommierId ? { sommierId } : {})) as string;
  if (avecTransporteur) {
    await geste('completerBon', note, {
      transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, immatriculation: 'RC 4521 AE', chauffeur_nom: 'Mamadou Diallo', chauffeur_telephone: '622123456',
    });
  }
  return note;
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  // The first workstation to sign in issues the notes.
  await serveur.connecter(POSTE_DU_BUREAU);
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiImpression !== undefined);
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('on a second workstation', () => {
  it('step 3 only verifies: number to come, no printer row, and Ctrl P neither prints nor reaches the browser', async () => {
    await installer(SECOND_POSTE, 'essai-impression-second.db');
    const note = await nouveauBon(12000, SOMMIER_DU_BON);
    await aller(`/marketeur/bons-de-livraison/${note}/imprimer`);
    await page.getByText("Préparé ici, le bon de livraison recevra son numéro au poste du bureau, qui l'imprimera.").waitFor();
    expect(await texte('.etape-numero .val')).toBe('numéro à venir');
    expect(await page.getByRole('img', { name: 'Aperçu du bon de livraison numéro à venir sur la liasse pré-imprimée' }).count()).toBe(1);
    expect(await page.getByText('Imprimante', { exact: true }).count()).toBe(0);
    expect(await page.getByRole('link', { name: 'Terminer : voir le bon de livraison' }).getAttribute('href')).toBe(`#/marketeur/bons-de-livraison/${note}`);
    expect(await ctrlP()).toBe(true);
    expect(await ctrlP('Meta+p')).toBe(true);
    expect((await imprimante()).commandes).toEqual([]);
  });
});

describe('on the issuing desk', () => {
  let note: string;

  beforeAll(async () => {
    await page.reload();
    await page.waitForFunction(() => window.essaiImpression !== undefined);
    await installer(POSTE_DU_BUREAU, 'essai-impression.db');
    await ecrire([
      { table: 'reglages_marketeur', operation: 'PATCH', id: session.abonne.id, donnees: { prefixe_bons: 'KVR', decalage_horizontal: 15, decalage_vertical: -4 } },
      ...Array.from({ length: 36 }, (_, rang) => bonRepris(rang, session.abonne.id, CLIENT)),
    ]);
    note = await nouveauBon(12000, SOMMIER_DU_BON);
  }, 60_000);

  it('offers the note its own sommier with the litres it already holds, the others that cover it, by arrival', async () => {
    await aller(`/marketeur/bons-de-livraison/${note}/sommier`);
    const ligne = page.getByRole('row').filter({ has: page.getByRole('radio', { name: 'Choisir le sommier 4102' }) });
    await ligne.waitFor();
    const cellules = (await ligne.getByRole('cell').allTextContents()).map((t) => t.replace(ESPACES, ' ').trim());
    expect(cellules.slice(2)).toEqual(['MT Conakry', '15 000 L', '3 000 L']);
    expect(await page.getByRole('radio', { name: 'Choisir le sommier 4102' }).isChecked()).toBe(true);
    const groupes = (await page.locator('td.grp').allTextContents()).map((t) => t.replace(ESPACES, ' '));
    expect(groupes).toEqual(['MT Conakry · arrivé le 20/10/2026 · 2 sommiers de gasoil', 'MT Atlantique · 1 sommier de gasoil']);
    expect(await page.getByRole('radio', { name: 'Choisir le sommier 4103' }).count()).toBe(0);
    expect(await page.getByText('réf. SGP SGP-77 · ouvert depuis septembre').count()).toBe(1);
    await capturer(page, 'bon-sommier');
  });

  it('with no sommier to offer, says so and asks for a choice on Continuer', async () => {
    const sansSommier = await nouveauBon(50000, null);
    await aller(`/marketeur/bons-de-livraison/${sansSommier}/sommier`);
    await page.getByText(/^Aucun sommier de gasoil n'a 50.000 L\./).waitFor();
    await page.getByRole('button', { name: 'Continuer : vérifier et imprimer' }).click();
    await page.getByRole('alert').filter({ hasText: 'Choisissez le sommier de ce bon de livraison.' }).waitFor();
    expect((await bon(sansSommier)).sommier_id).toBeNull();
  });

  it('writes the chosen sommier on Continuer and opens step 3', async () => {
    await aller(`/marketeur/bons-de-livraison/${note}/sommier`);
    await page.getByRole('row').filter({ hasText: '4101' }).click();
    await page.getByText('Sommier choisi : 4101').waitFor();
    await page.getByRole('button', { name: 'Continuer : vérifier et imprimer' }).click();
    await attendreQue(page, async (a) => location.hash === `#${a}`, `/marketeur/bons-de-livraison/${note}/imprimer`);
    expect((await bon(note)).sommier_id).toBe(SOMMIER_ANCIEN);
  });

  it('shows the rules’ refusal of the printed mark on step 3 and sends nothing', async () => {
    const sansTransporteur = await nouveauBon(1000, SOMMIER_ANCIEN, false);
    await aller(`/marketeur/bons-de-livraison/${sansTransporteur}/imprimer`);
    await page.getByRole('button', { name: /^Imprimer le bon de livraison/ }).click();
    await page.getByRole('alert').filter({ hasText: "Choisissez le transporteur du bon de livraison avant de l'imprimer." }).waitFor();
    expect(await adresse()).toBe(`/marketeur/bons-de-livraison/${sansTransporteur}/imprimer`);
    expect((await imprimante()).documents).toEqual([]);
  });

  it('keeps the number through a failing printer, says so again, then prints it with Ctrl P', async () => {
    await brancher({ prete: false, enPanne: true });
    await aller(`/marketeur/bons-de-livraison/${note}/imprimer`);
    await page.getByText('Imprimante absente', { exact: true }).waitFor();
    expect(await texte('.etape-numero .val')).toBe('KVR/26/037');
    expect(await page.getByText('2 mm à droite,', { exact: true }).count()).toBe(1);
    expect(await page.getByText('0 mm vers le haut', { exact: true }).count()).toBe(1);
    await capturer(page, 'bon-imprimer');

    await page.getByRole('button', { name: /^Imprimer le bon de livraison/ }).click();
    await page.getByText("L'imprimante n'a pas répondu. Le numéro KVR/26/037 reste réservé à ce bon de livraison.").waitFor();
    expect(await adresse()).toBe(`/marketeur/bons-de-livraison/${note}/imprimante`);
    expect((await bon(note)).imprime_le).toBeNull();
    await capturer(page, 'bon-imprimante');

    expect(await ctrlP()).toBe(true);
    await page.getByText("L'imprimante ne répond toujours pas.").waitFor();

    await brancher({ prete: true, enPanne: false });
    expect(await ctrlP()).toBe(true);
    await attendreQue(page, async (a) => location.hash === `#${a}`, `/marketeur/bons-de-livraison/${note}`);
    expect(await bon(note)).toMatchObject({ numero: 37, prefixe: 'KVR', imprime_le: MAINTENANT });
    expect((await imprimante()).documents).toHaveLength(1);
  });

  it('reprints only with a reason, keeps nothing on Esc, and hands back the confirmation', async () => {
    await aller(`/marketeur/essai-reimpression/${note}?numero=KVR/26/037`);
    const ouvrir = () => page.getByRole('button', { name: 'Réimprimer', exact: true }).click();
    const dialogue = page.getByRole('dialog', { name: 'Réimprimer le bon de livraison KVR/26/037 ?' });
    await ouvrir();
    await dialogue.getByLabel('Motif').fill('   ');
    const commandes = (await imprimante()).commandes.length;
    await dialogue.getByRole('button', { name: 'Réimprimer, même numéro' }).click();
    await dialogue.getByRole('alert').filter({ hasText: 'Dites pourquoi le bon de livraison se réimprime.' }).waitFor();
    expect((await imprimante()).commandes).toHaveLength(commandes);

    await dialogue.getByLabel('Motif').press('Escape');
    await dialogue.waitFor({ state: 'detached' });
    expect((await bon(note)).reimpressions).toBe(0);

    await ouvrir();
    await dialogue.getByLabel('Motif').fill(' Mauvais calage ');
    await dialogue.getByRole('button', { name: 'Réimprimer, même numéro' }).click();
    await page.getByRole('status').filter({ hasText: 'Réimprimé avec le même numéro, KVR/26/037.' }).waitFor();
    await dialogue.waitFor({ state: 'detached' });
    expect(await bon(note)).toMatchObject({ reimpressions: 1, reimprime_motif: 'Mauvais calage' });
    expect((await imprimante()).documents).toHaveLength(2);
  });
});

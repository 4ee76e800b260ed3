// The haulier's travel-costs screen in Chromium over the worker's real database, the national rows and the
// settings row brought down by the real server, then offline so that each write waits in the upload queue
// where the test reads it: the allowance form writing only what changed, a payment to a fuel station and
// its cancellation, the switch to real expenses, and a read-only profile. Screenshots at 1366×768 and in
// the phone shell at 390×844.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { accesDeSynchro, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';
import { changementsEnAttente } from './fileDEnvois';

const PAGE = '/navigateur/pages/frais.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e8000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const STATION = id(1);
const FORFAIT = id(2);
const ETAPE = id(3);
const PAIEMENT = id(4);
const SIGUIRI = 'sgp-conakry-siguiri';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string, parametres: unknown[] = []) => page.evaluate(([s, p]) => window.essaiFrais.lire(s, p), [sql, parametres] as const);
const contexte = (): ContexteEcriture => ({ abonneId: session.abonne.id, utilisateurId: null, appareilId: session.appareil.id, emetteur: true, maintenant: MAINTENANT });
const ecrire = (ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiFrais.ecrire(e, c), [ecritures, contexte()] as const);
const creer = (table: string, ligne: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligne, donnees);
const arrive = (sql: string) =>
  vi.waitFor(
    async () => {
      if ((await lire(sql)).length === 0) throw new Error(`rien encore pour ${sql}`);
    },
    { interval: 100, timeout: 20_000 },
  );

/** The writes waiting in the upload queue, oldest first. */
const enAttente = () => changementsEnAttente(lire);
/** The writes queued since `avant` of them were. */
const depuis = async (avant: number) => (await enAttente()).slice(avant);

const section = (titre: string | RegExp) => page.locator('section').filter({ has: page.getByRole('heading', { name: titre }) });
const stations = () => section('Les stations des bons carburant');
const dialogue = () => page.getByRole('dialog');
const ouvrirLeFormulaire = () => page.getByRole('button', { name: 'Modifier les forfaits' }).click();
const enregistrerLesForfaits = () => page.getByRole('button', { name: 'Enregistrer les forfaits' }).click();

/**
 * The screen at 1366×768, then in the phone shell at 390×844 scrolled to `cible`; `ouvrir` opens what is
 * shown (a form, a dialog) in each shell, since the shells are drawn anew.
 */
async function capturer(nom: string, cible: () => ReturnType<Page['locator']>, ouvrir: () => Promise<void> = async () => undefined): Promise<void> {
  await ouvrir();
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiFrais.montrer('telephone'));
  await page.setViewportSize({ width: 390, height: 844 });
  await page.getByRole('heading', { name: 'Frais de voyage', level: 1 }).waitFor();
  await ouvrir();
  await cible().first().evaluate((e) => e.scrollIntoView({ block: 'start' }));
  await capturerALaTaille(page, nom, 390, 844);
  await page.evaluate(() => window.essaiFrais.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.getByRole('heading', { name: 'Frais de voyage', level: 1 }).waitFor();
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('7b1d2c3e-4f50-4a61-8b72-9c83d4e5f607');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiFrais !== undefined);
  await page.evaluate((s) => window.essaiFrais.preparer('essai-frais.db', s as never), session);
  await page.evaluate((a) => window.essaiFrais.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM reglages_transport');
  await arrive(`SELECT id FROM destinations WHERE id = '${SIGUIRI}'`);
  await page.evaluate(() => window.essaiFrais.deconnecter());
  await ecrire([
    { table: 'reglages_transport', operation: 'PATCH', id: session.abonne.id, donnees: { prix_litre_bons_carburant: 1200000 } },
    creer('stations_carburant', STATION, { nom: 'Total Kouroussa', localite: 'Kouroussa', telephone: '622123456', actif: 1 }),
    creer('forfaits_voyage', FORFAIT, { destination_id: SIGUIRI, frais_route: 400000, carburant_en: 'bons', prime: 150000, frais_mission: 0 }),
    creer('etapes_forfait', ETAPE, { forfait_id: FORFAIT, rang: 1, libelle: 'Au départ', lieu: null, station_carburant_id: STATION, litres: 100 }),
    creer('paiements_stations_carburant', PAIEMENT, {
      station_carburant_id: STATION, date_paiement: '2026-11-02', montant: 500000, note: null, annule_le: null, annule_motif: null,
    }),
  ]);
  await page.getByRole('heading', { name: 'Les forfaits par destination' }).waitFor();
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the allowance form', () => {
  it('shows the allowance of Siguiri, its stage and the figures', async () => {
    const ligne = section('Les forfaits par destination').locator('tbody tr').filter({ hasText: 'Siguiri' });
    await expect.poll(() => ligne.locator('td').allInnerTexts()).toEqual([
      'Siguiri\ntarif de la grille 1\u202F140',
      '100 L\n= 1\u202F200\u202F000 GNF',
      '400\u202F000',
      '1\u202F600\u202F000',
      '150\u202F000',
      'aucun voyage',
    ]);
    await page.getByText('Siguiri : 100 L de bons carburant et 400\u202F000 de frais de route').waitFor();
    await capturer('frais-de-voyage', () => section('Les forfaits par destination'));
  });

  it('saved without change, writes nothing and closes with no key', async () => {
    const avant = (await enAttente()).length;
    await ouvrirLeFormulaire();
    await enregistrerLesForfaits();
    await page.getByRole('button', { name: 'Enregistrer les forfaits' }).waitFor({ state: 'detached' });
    expect(await depuis(avant)).toEqual([]);
    expect(await page.getByText('Les voyages déjà créés gardent leur forfait.').count()).toBe(0);
  });

  it('a bonus that does not read stops the save, naming its line', async () => {
    const avant = (await enAttente()).length;
    await ouvrirLeFormulaire();
    const prime = page.getByLabel('Prime par voyage, Siguiri');
    await prime.fill('abc');
    await enregistrerLesForfaits();
    await page.getByRole('alert').filter({ hasText: 'Siguiri : la prime est un montant en francs, zéro ou plus.' }).waitFor();
    expect(await depuis(avant)).toEqual([]);
    await prime.fill('150000');
  });

  it('a stage from 100 to 120 litres writes that stage alone', async () => {
    const avant = (await enAttente()).length;
    await page.getByLabel('Litres, Siguiri, étape 1').fill('120');
    await enregistrerLesForfaits();
    await page.getByText('Les voyages déjà créés gardent leur forfait.').waitFor();
    const ecrits = await depuis(avant);
    expect(ecrits).toMatchObject([{ op: 'PATCH', type: 'etapes_forfait', id: ETAPE, data: { litres: 120 } }]);
    await section('Les bons carburant, étape par étape').getByText('120 L').first().waitFor();
  });
});

describe('paying a fuel station', () => {
  it('shows a station paid more than its vouchers with a negative amount, the dialog with 0 and an empty amount', async () => {
    const ligne = stations().locator('tbody tr').filter({ hasText: 'Total Kouroussa' });
    await expect.poll(() => ligne.locator('td').nth(3).innerText()).toBe('\u2212500\u202F000');
    await ligne.getByRole('button', { name: 'Noter un paiement' }).click();
    await dialogue().getByRole('heading', { name: 'Noter un paiement à Total Kouroussa' }).waitFor();
    expect(await dialogue().locator('#paiement-explication').innerText()).toBe('À payer : 0 GNF.');
    expect(await dialogue().getByLabel('Montant').inputValue()).toBe('');
    expect(await dialogue().getByLabel('Payé le').inputValue()).toBe('09/11/2026');
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe('Fermer');
  });

  it('refuses an amount of 0 and a date that does not read, each under its field', async () => {
    const avant = (await enAttente()).length;
    await dialogue().getByLabel('Montant').fill('0');
    await dialogue().getByRole('button', { name: 'Noter le paiement' }).click();
    await dialogue().getByRole('alert').filter({ hasText: "Le montant s'écrit en francs, plus grand que zéro." }).waitFor();
    await dialogue().getByLabel('Payé le').fill('31/02/2026');
    await dialogue().getByRole('button', { name: 'Noter le paiement' }).click();
    await dialogue().getByRole('alert').filter({ hasText: 'Écrivez la date comme 06/11/2026.' }).waitFor();
    expect(await depuis(avant)).toEqual([]);
  });

  it('cancels a payment with its reason: it stays listed, struck through, and no longer counts', async () => {
    const avant = (await enAttente()).length;
    await dialogue().getByRole('button', { name: 'Annuler le paiement' }).click();
    await dialogue().getByRole('button', { name: 'Annuler le paiement' }).click();
    await dialogue().getByRole('alert').filter({ hasText: 'Écrivez pourquoi le paiement est annulé.' }).waitFor();
    await dialogue().getByLabel('Motif').fill('  Erreur de station ');
    await dialogue().getByRole('button', { name: 'Annuler le paiement' }).click();
    await dialogue().getByText('Annulé le 09/11 : Erreur de station').waitFor();
    expect(await dialogue().locator('s').innerText()).toBe('Le 02/11 · 500\u202F000 GNF');
    expect(await depuis(avant)).toMatchObject([
      { op: 'PATCH', type: 'paiements_stations_carburant', id: PAIEMENT, data: { annule_le: MAINTENANT, annule_motif: 'Erreur de station' } },
    ]);
    await dialogue().getByRole('button', { name: 'Fermer' }).click();
    await page.getByRole('button', { name: 'Quitter sans enregistrer' }).click();
    await dialogue().waitFor({ state: 'detached' });
    await expect.poll(() => stations().locator('tbody tr').first().locator('td').nth(3).innerText()).toBe('0');
  });
});

describe('the fuel stations', () => {
  it('notes a payment, which then counts in what the station is owed', async () => {
    const avant = (await enAttente()).length;
    await stations().getByRole('button', { name: 'Noter un paiement' }).first().click();
    await dialogue().getByLabel('Montant').fill('250 000');
    await dialogue().getByLabel('Note').fill(' Espèces ');
    await dialogue().getByLabel('Note').press('Control+Enter');
    await dialogue().waitFor({ state: 'detached' });
    expect(await depuis(avant)).toMatchObject([
      { op: 'PUT', type: 'paiements_stations_carburant', data: { station_carburant_id: STATION, date_paiement: '2026-11-09', montant: 250000, note: 'Espèces' } },
    ]);
    await expect.poll(() => stations().locator('tbody tr').first().locator('td').nth(3).innerText()).toBe('\u2212250\u202F000');
  });

  it('creates a station once named, an unreadable phone written as typed for the rule to refuse', async () => {
    const avant = (await enAttente()).length;
    const formulaire = page.getByRole('form', { name: 'Nouvelle station' });
    await formulaire.getByRole('button', { name: 'Enregistrer la station' }).click();
    await formulaire.getByRole('alert').filter({ hasText: 'Écrivez le nom de la station.' }).waitFor();
    await formulaire.getByLabel('Nouvelle station').fill(' Shell Mamou ');
    await formulaire.getByLabel('Téléphone').fill(' voir le gérant ');
    await formulaire.getByRole('button', { name: 'Enregistrer la station' }).click();
    await formulaire.getByRole('alert').filter({ hasText: 'Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030.' }).waitFor();
    expect(await depuis(avant)).toEqual([]);
    await formulaire.getByLabel('Téléphone').fill('622 12 34 57');
    await formulaire.getByRole('button', { name: 'Enregistrer la station' }).click();
    const ligne = stations().locator('tbody tr').filter({ hasText: 'Shell Mamou' });
    await expect.poll(() => ligne.locator('td').allInnerTexts()).toEqual(['Shell Mamou', '', '622\u00A012\u00A034\u00A057', '0', 'Noter un paiement']);
    expect(await depuis(avant)).toMatchObject([
      { op: 'PUT', type: 'stations_carburant', data: { nom: 'Shell Mamou', localite: null, telephone: '622123457', actif: 1 } },
    ]);
    expect(await formulaire.getByLabel('Nouvelle station').inputValue()).toBe('');
    expect(await formulaire.getByLabel('Téléphone').inputValue()).toBe('');
  });
});

describe('on a workstation and a phone', () => {
  it('shows the form and the dialog', async () => {
    await capturer('frais-de-voyage-formulaire', () => page.getByRole('form', { name: 'Modifier les forfaits' }), ouvrirLeFormulaire);
    const ouvrirLePaiement = () => stations().getByRole('button', { name: 'Noter un paiement' }).first().click();
    await capturer('frais-de-voyage-paiement', () => dialogue(), ouvrirLePaiement);
  });
});

describe('the two switches', () => {
  it('with real expenses and a single allowance, says so and hides the figures', async () => {
    const avant = (await enAttente()).length;
    await page.getByRole('button', { name: 'Un seul forfait' }).click();
    await page.getByRole('heading', { name: 'Le forfait de tous les voyages' }).waitFor();
    await page.getByRole('button', { name: 'Frais réels' }).click();
    await page
      .getByText('Ce que vous payez au chauffeur pour chaque voyage, le même quelle que soit la destination : ', { exact: false })
      .waitFor();
    expect(await page.getByText('Prix du litre des bons carburant').count()).toBe(0);
    expect(await page.getByText('Forfaits remis').count()).toBe(0);
    await page.getByRole('heading', { name: 'La prime de tous les voyages' }).waitFor();
    expect(await stations().count()).toBe(1);
    expect(await depuis(avant)).toMatchObject([
      { op: 'PATCH', type: 'reglages_transport', data: { forfait_par: 'unique' } },
      { op: 'PATCH', type: 'reglages_transport', data: { frais_au: 'frais_reels' } },
    ]);
  });

  it('a read-only profile sees the switches disabled and no button', async () => {
    await page.evaluate(() => window.essaiFrais.poserLesZones({ frais_de_voyage: 'lecture' }));
    await expect.poll(() => page.getByRole('button', { name: 'Modifier les forfaits' }).count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Frais réels' }).isDisabled()).toBe(true);
    expect(await page.getByRole('button', { name: 'Un seul forfait' }).isDisabled()).toBe(true);
    expect(await page.getByRole('button', { name: 'Noter un paiement' }).count()).toBe(0);
    expect(await page.getByLabel('Nouvelle station').count()).toBe(0);
    await page.evaluate(() => window.essaiFrais.poserLesZones({ frais_de_voyage: 'saisie' }));
  });
});

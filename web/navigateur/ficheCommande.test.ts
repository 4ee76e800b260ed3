// The purchase order card in Chromium over the worker's real database and rules (navigateur/pages/
// ficheCommande.tsx), the server having given the reference data and numbered a first order: a gas oil
// order one sommier serves whole; a petrol order of 30 000 L served from two sommiers of two ships, note by
// note from the card; an order whose only note was cancelled, then cancelled itself with its reason; the
// reading level; an order served in part whose remainder is closed with its reason. Screenshots of each
// layout at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/ficheCommande.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e3100000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const CLIENT = id(1);
const STATION = id(2);
const KALOUM = id(3);
const BOKE = id(4);
const SOMMIER_KALOUM = id(5);
const SOMMIER_BOKE = id(6);
const SOMMIER_GASOIL = id(7);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;

const lire = (sql: string, parametres: unknown[] = []) =>
  page.evaluate(([s, p]) => window.essaiFicheCommande.lire(s, p), [sql, parametres] as const);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiFicheCommande.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const geste = (nom: string, ...args: unknown[]) =>
  page.evaluate(([n, a]) => (window.essaiFicheCommande.geste as (n: string, ...a: unknown[]) => Promise<unknown>)(n, ...a), [nom, args] as const);

/** A new order of the station, received today. */
const commandeDe = async (produit: string, litres: number) =>
  (await geste('creerCommande', {
    recu_le_client: '2026-11-09', client_id: CLIENT, station_id: STATION, produit_id: produit, quantite_litres: litres,
    destination_id: destination.id, transporteur_id: null, proprietaire_gerant: 'Awa Camara, gérante', telephone: '622123456',
  })) as string;
const bonsDe = (commande: string) => lire('SELECT id, sommier_id, quantite_litres FROM bons_livraison WHERE bon_commande_id = ?', [commande]);

/** Opens the order's card, as a link would, from the orders list so that no other card still shows. */
async function ouvrir(commande: string): Promise<void> {
  const aller = (adresse: string) =>
    page.evaluate((a) => {
      location.hash = a;
    }, adresse);
  await aller('/marketeur/bons-de-commande');
  await fiche().waitFor({ state: 'detached' });
  await aller(`/marketeur/bons-de-commande/${commande}`);
  await fiche().getByRole('heading', { level: 1 }).waitFor();
}
const fiche = () => page.locator('.fiche-commande');
const carte = (titre: string) => page.locator('section').filter({ has: page.getByRole('heading', { name: titre, exact: true }) });
/** The help or error line under the litres field. */
const sousLesLitres = () => page.locator('#litres-du-bon-aide');
const ligneDuSommier = (code: string) => fiche().locator('tr.ligne-choix').filter({ hasText: code });

/** The card in the desktop shell at 1366×768, then in the phone shell at 390×844, and back. */
async function capturer(nom: string): Promise<void> {
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiFicheCommande.montrer('telephone'));
  await fiche().getByRole('heading', { level: 1 }).waitFor();
  await capturerALaTaille(page, nom, 390, 844);
  await page.evaluate(() => window.essaiFicheCommande.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await fiche().getByRole('heading', { level: 1 }).waitFor();
}

/** A reception of that ship, its supply file and its sommier of that product. */
function sommier(reception: string, bateau: string, arrivee: string, sommierId: string, code: string, produit: string, litres: number): Ecriture[] {
  const dossier = `${sommierId.slice(0, -4)}9${sommierId.slice(-3)}`;
  return [
    creer('receptions', reception, { bateau, arrivee_le: arrivee, depot_id: null }),
    creer('dossiers_reception', dossier, {
      produit_id: produit, demande_id: null, pretention_tonnes: 750, pretention_le: '2026-09-20', validee_tonnes: 750, validee_le: '2026-10-01',
    }),
    creer('sommiers', sommierId, {
      reception_id: reception, dossier_id: dossier, produit_id: produit, code, reference_sgp: null, ouvert_le: arrivee,
      quantite_litres: litres, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
  ];
}

let commandeNumerotee: string;

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('0f8fad5b-d9cb-469f-a165-70867728950e');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiFicheCommande !== undefined);
  await page.evaluate((s) => window.essaiFicheCommande.preparer('essai-fiche-commande.db', s as never), session);
  await page.evaluate((a) => window.essaiFicheCommande.synchroniser(a), accesDeSynchro(serveur, session));
  for (const sql of ['SELECT id FROM destinations', 'SELECT id FROM reglages_marketeur', 'SELECT id FROM structures_prix']) {
    await attendreQue(page, async (q) => (await window.essaiFicheCommande.lire(q)).length > 0, sql);
  }
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await ecrire([
    creer('clients', CLIENT, { nom: 'Kaloum Pétrole SARL', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('stations_client', STATION, {
      client_id: CLIENT, nom: 'Station de Kaloum', destination_id: destination.id, adresse: null, gerant: null, gerante: null,
      telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    ...sommier(KALOUM, 'MT Kaloum', '2026-11-01', SOMMIER_KALOUM, '4521', 'essence', 16_220),
    ...sommier(BOKE, 'MT Boké', '2026-11-05', SOMMIER_BOKE, '4522', 'essence', 15_000),
    ...sommier(id(8), 'MT Kaloum', '2026-11-01', SOMMIER_GASOIL, '4610', 'gasoil', 35_000),
  ]);
  // The server numbers the first order; from then on the lots wait in the queue, as when offline.
  commandeNumerotee = await commandeDe('gasoil', 30_000);
  await attendreQue(page, async (c) => (await window.essaiFicheCommande.lire('SELECT numero FROM bons_commande WHERE id = ? AND numero IS NOT NULL', [c])).length > 0, commandeNumerotee);
  await page.evaluate(() => window.essaiFicheCommande.deconnecter());
}, 90_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('an order one sommier serves whole', () => {
  it('shows the request, with its note offered in the header and in the bar', async () => {
    await ouvrir(commandeNumerotee);
    const numero = (await lire('SELECT numero FROM bons_commande WHERE id = ?', [commandeNumerotee]))[0]!.numero;
    expect(await fiche().getByRole('heading', { level: 1 }).textContent()).toBe(`Bon de commande n° ${numero}`);
    expect(await fiche().getByRole('navigation').textContent()).toContain(`N° ${numero}`);
    await carte('La demande').waitFor();
    expect(await fiche().getByRole('link', { name: 'Nouveau bon de livraison', exact: true }).count()).toBe(2);
    expect(await fiche().getByText("Aucun bon de livraison pour l'instant. Le sommier 4610 a 35\u202F000\u00A0L : un seul bon de livraison suffit.").count()).toBe(1);
    await capturer('fiche-commande-demande');
  });
});

describe('an order of 30 000 L that no sommier holds whole', () => {
  let commande: string;

  it('reads "Numéro à venir" while the server has not numbered it', async () => {
    commande = await commandeDe('essence', 30_000);
    await ouvrir(commande);
    expect(await fiche().getByRole('heading', { level: 1 }).textContent()).toBe('Bon de commande');
    expect(await fiche().locator('.titre-commande').getByText('Numéro à venir').count()).toBe(1);
    expect(await fiche().getByRole('navigation').getByText('Numéro à venir').count()).toBe(1);
    await carte('Le sommier du premier bon de livraison').waitFor();
  });

  it('fills the litres a sommier can give, and says its refusal under the field', async () => {
    await ligneDuSommier('4521').click();
    const litres = page.getByLabel('Litres du premier bon de livraison, pris dans le sommier 4521');
    await expect.poll(() => litres.inputValue()).toBe('16\u202F220');
    await expect.poll(() => litres.evaluate((champ) => champ === document.activeElement)).toBe(true);
    await expect.poll(() => sousLesLitres().textContent()).toBe('tout le solde');
    await capturer('fiche-commande-premier-bon');
    // The shells drawn again have forgotten the choice.
    await ligneDuSommier('4521').click();
    await litres.fill('20 000');
    await expect.poll(() => sousLesLitres().textContent()).toBe("Le sommier 4521 n'a que 16\u202F220\u00A0L.");
    expect(await sousLesLitres().getAttribute('role')).toBe('alert');
    await litres.fill('16220');
  });

  it('creates one note for a double click, and opens its first step', async () => {
    await page.getByRole('button', { name: 'Nouveau bon de livraison sur le sommier 4521' }).dblclick();
    await page.waitForFunction(() => location.hash.endsWith('/completer'));
    const bons = await bonsDe(commande);
    expect(bons).toEqual([{ id: expect.any(String), sommier_id: SOMMIER_KALOUM, quantite_litres: 16_220 }]);
    expect(await page.evaluate(() => location.hash)).toBe(`#/marketeur/bons-de-livraison/${bons[0]!.id}/completer`);
  });

  it('greys the sommier this order exhausted, and takes the rest from the other', async () => {
    await ouvrir(commande);
    await carte('Le sommier du deuxième bon de livraison').waitFor();
    const epuise = page.getByRole('radio', { name: 'Sommier 4521, épuisé' });
    expect(await epuise.isDisabled()).toBe(true);
    expect(await ligneDuSommier('4521').getAttribute('class')).toContain('epuise');
    await ligneDuSommier('4522').click();
    await expect.poll(() => page.getByLabel('Litres du deuxième bon de livraison, pris dans le sommier 4522').inputValue()).toBe('13\u202F780');
    await expect.poll(() => sousLesLitres().textContent()).toBe('tout le reste du bon de commande');
    await capturer('fiche-commande-bon-suivant');
    await ligneDuSommier('4522').click();
    await page.getByRole('button', { name: 'Nouveau bon de livraison sur le sommier 4522' }).click();
    await page.waitForFunction(() => location.hash.endsWith('/completer'));
    expect(await bonsDe(commande)).toHaveLength(2);
  });

  it('once served by two notes, says what each took from its sommier', async () => {
    await ouvrir(commande);
    await carte('Les sommiers après ces deux bons de livraison').waitFor();
    await page.getByText('Réceptions MT Kaloum et MT Boké : ce que chaque bon de livraison a pris dans son sommier.').waitFor();
    const total = fiche().getByRole('row').filter({ hasText: 'Total du bon de commande' });
    expect(await total.textContent()).toContain('2 bons de livraison, 2 sommiers');
    await capturer('fiche-commande-servie');
  });
});

describe('an order whose only note was cancelled', () => {
  let commande: string;

  it('is to handle again: it lists the cancelled note and can be cancelled, with a reason', async () => {
    commande = await commandeDe('essence', 20_000);
    const bon = (await geste('creerBon', commande)) as string;
    await geste('annulerBon', bon);
    await ouvrir(commande);
    await carte('Le bon de commande').waitFor();
    const [{ numero }] = (await lire('SELECT numero FROM bons_livraison WHERE id = ?', [bon])) as [{ numero: number }];
    await carte('Livraison du bon de commande').getByText(new RegExp(`${String(numero).padStart(3, '0')} annulé$`)).waitFor();

    await fiche().getByRole('button', { name: 'Annuler le bon de commande' }).click();
    const question = page.getByRole('dialog', { name: /^Annuler le bon de commande numéro à venir \?$/ });
    await question.waitFor();
    await expect.poll(() => question.getByRole('button', { name: 'Garder le bon de commande' }).evaluate((b) => b === document.activeElement)).toBe(true);
    await question.getByRole('button', { name: 'Annuler le bon de commande' }).click();
    await question.getByRole('alert').getByText('Dites pourquoi le bon de commande est annulé.').waitFor();
    await question.getByLabel('Motif').fill(' client parti ');
    await question.getByRole('button', { name: 'Annuler le bon de commande' }).click();
    await question.waitFor({ state: 'detached' });
    expect(await lire('SELECT annule_motif FROM bons_commande WHERE id = ?', [commande])).toEqual([{ annule_motif: 'client parti' }]);
    await fiche().getByText(/^Bon de commande annulé le 09\/11.* à 10\u00A0h\u00A052 : client parti$/).waitFor();
  });
});

describe('a user at the reading level', () => {
  it('sees the card without its gestures', async () => {
    const commande = await commandeDe('essence', 20_000);
    await page.evaluate(() => window.essaiFicheCommande.poserLesZones({ bons_commande: 'lecture', bons_livraison: 'lecture' }));
    await ouvrir(commande);
    await carte('Le sommier du premier bon de livraison').waitFor();
    await ligneDuSommier('4522').click();
    for (const nom of [/^Modifier$/, /^Nouveau bon de livraison/, /^Annuler le bon de commande$/, /^Clore le reste$/]) {
      expect(await fiche().getByRole('button', { name: nom }).or(fiche().getByRole('link', { name: nom })).count(), String(nom)).toBe(0);
    }
    await page.evaluate(() => window.essaiFicheCommande.poserLesZones({}));
  });
});

describe('an order served in part', () => {
  it('closes its remainder with the reason, and says so', async () => {
    const commande = await commandeDe('essence', 20_000);
    await geste('creerBon', commande, { sommierId: SOMMIER_BOKE, quantiteLitres: 1_220 });
    await ouvrir(commande);
    await fiche().getByRole('button', { name: 'Clore le reste' }).click();
    const question = page.getByRole('dialog', { name: 'Clore le reste du bon de commande numéro à venir ?' });
    await question.getByText('Les 18\u202F780\u00A0L qui restent ne seront pas livrés ; les bons de livraison déjà émis ne changent pas.').waitFor();
    await question.getByRole('button', { name: 'Clore le reste' }).click();
    await question.getByRole('alert').getByText("Dites pourquoi le reste n'est pas livré.").waitFor();
    await question.getByLabel('Motif').fill('Plus de place en cuve');
    await question.getByRole('button', { name: 'Clore le reste' }).click();
    await question.waitFor({ state: 'detached' });
    expect(await lire('SELECT clos_motif FROM bons_commande WHERE id = ?', [commande])).toEqual([{ clos_motif: 'Plus de place en cuve' }]);
    await fiche().getByText(/^Reste clos le 09\/11.* à 10\u00A0h\u00A052 : Plus de place en cuve$/).waitFor();
  });
});

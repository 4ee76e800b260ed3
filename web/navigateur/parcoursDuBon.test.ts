// Step 1 of the delivery-note path in Chromium over the worker's real database and rules
// (navigateur/pages/parcoursDuBon.tsx), the server having given the reference data and the company's
// own carrier. On the issuing desk, whose local notes go up to 36: the foreseen number, which opening
// twice does not take and the first save reserves; the carrier's suggestions; the ceiling of an order;
// what is missing; a second lot that fails once, then a retry that completes the same note. On a second
// workstation: no number, and the third step named for checking.
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { bonRepris } from './pages/bons';
import { camionDEssai, sommierDEssai } from './pages/fiches';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/parcoursDuBon.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e4000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const CLIENT = id(1);
const STATION = id(2);
const RECEPTION = id(3);
const DOSSIER = id(4);
const SOMMIER = id(5);
const TRANSPORTEUR = id(6);
const CAMION = id(7);
const CHAUFFEUR = id(8);
const LISTE = '/marketeur/bons-de-livraison';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;

/** One device's tab over its own database file, with its session. */
interface Poste {
  page: Page;
  session: SessionDEssai;
}

async function ouvrirLePoste(appareil: string, fichier: string): Promise<Poste> {
  const page = await navigateur.ouvrirUnOnglet(PAGE);
  const session = await serveur.connecter(appareil);
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiParcours !== undefined);
  await page.evaluate(([f, s]) => window.essaiParcours.preparer(f, s as never), [fichier, session] as const);
  await page.evaluate((a) => window.essaiParcours.synchroniser(a), accesDeSynchro(serveur, session));
  for (const sql of ['SELECT id FROM reglages_marketeur', 'SELECT id FROM destinations', 'SELECT id FROM structures_prix', 'SELECT id FROM transporteurs WHERE propre = 1']) {
    await attendreQue(page, async (q) => (await window.essaiParcours.lire(q)).length > 0, sql);
  }
  // The test's lots wait in the queue: the screens show what this device holds.
  await page.evaluate(() => window.essaiParcours.deconnecter());
  const poste = { page, session };
  const destination = (await lire(poste, 'SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  const creer = (table: string, ligne: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligne, donnees);
  await ecrire(poste, [
    { table: 'reglages_marketeur', operation: 'PATCH', id: session.abonne.id, donnees: { prefixe_bons: 'KVR' } },
    creer('clients', CLIENT, { nom: 'Kaloum Pétrole SARL', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('stations_client', STATION, {
      client_id: CLIENT, nom: 'Station de Madina', destination_id: destination.id, adresse: null, gerant: null, gerante: null,
      telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    ...sommierDEssai(creer, { reception: RECEPTION, dossier: DOSSIER, sommier: SOMMIER }),
    creer('transporteurs', TRANSPORTEUR, { nom: 'Transports du Niger', cle_tva: 0, mode_paiement: 'cheque', telephone: null, propre: 0, actif: 1 }),
    camionDEssai(creer, CAMION, TRANSPORTEUR, 'RC 7777 AB'),
    creer('chauffeurs', CHAUFFEUR, {
      transporteur_id: TRANSPORTEUR, nom: 'Alpha Bah', telephone: '655102030', permis: null, permis_categorie: null,
      permis_delivre_le: null, permis_valable_jusquau: null, camion_habituel_id: null, mode_paie: null, salaire_mensuel: null, actif: 1,
    }),
  ]);
  return poste;
}

const lire = (poste: Poste, sql: string, parametres: unknown[] = []) =>
  poste.page.evaluate(([s, p]) => window.essaiParcours.lire(s, p), [sql, parametres] as const);
const ecrire = (poste: Poste, ecritures: Ecriture[]) =>
  poste.page.evaluate(([e, c]) => window.essaiParcours.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(poste.session, MAINTENANT)] as const);
const bonsDe = (poste: Poste, commande: string) => lire(poste, 'SELECT * FROM bons_livraison WHERE bon_commande_id = ?', [commande]);
/** The writes of the note waiting in the upload queue, by operation. */
const ecrituresDuBon = (poste: Poste, bon: string) =>
  lire(poste, "SELECT json_extract(changement, '$.op') AS op FROM file_envois WHERE json_extract(changement, '$.id') = ? ORDER BY entree", [bon]);

let commandes = 0;
/** A new order of the fixture's station, not yet numbered by the server. */
async function commande(poste: Poste, litres: number): Promise<string> {
  const commandeId = id(100 + ++commandes);
  const destination = (await lire(poste, 'SELECT destination_id FROM stations_client WHERE id = ?', [STATION]))[0]!.destination_id;
  await ecrire(poste, [
    ligneACreer(poste.session, MAINTENANT, 'bons_commande', commandeId, {
      recu_le_client: '2026-11-09', client_id: CLIENT, station_id: STATION, produit_id: 'essence', quantite_litres: litres,
      destination_id: destination, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null, saisi_par: null,
    }),
  ]);
  return commandeId;
}

/** Goes to an address inside the running page, as a link would. */
const aller = (poste: Poste, adresse: string) =>
  poste.page.evaluate((a) => {
    location.hash = a;
  }, adresse);
const adresse = (poste: Poste) => poste.page.evaluate(() => location.hash.slice(1));
const champ = (page: Page, libelle: string) => page.getByLabel(libelle, { exact: true }).and(page.locator('input, select'));
const ligneSous = (champ: Locator) => champ.locator('xpath=ancestor::div[contains(concat(" ", @class, " "), " f ")][1]/div[contains(@class, "help")]');
const numeroDuBon = (page: Page) => page.locator('.numero-du-bon');
const barre = (page: Page) => page.locator('.barre-saisie .help');
async function choisir(page: Page, libelle: string, option: RegExp): Promise<void> {
  await champ(page, libelle).click();
  await page.getByRole('option', { name: option }).click();
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  serveur = await demarrerLeServeur(new URL((await navigateur.ouvrirUnOnglet(PAGE)).url()).origin, [], { referentiels: true });
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('step 1 on the issuing desk, whose notes go up to 36', () => {
  let poste: Poste;
  beforeAll(async () => {
    // The first workstation to sign in is the issuing desk.
    poste = await ouvrirLePoste('2a7c0b52-7a1e-4c55-9d0a-3f1e2b7c8a01', 'essai-parcours.db');
    await ecrire(poste, Array.from({ length: 36 }, (_, rang) => bonRepris(rang, poste.session.abonne.id, CLIENT)));
  }, 60_000);

  it('foresees 037 at each opening without taking it, reserves it at the first save, and fills in from what the carrier is known for', async () => {
    const { page } = poste;
    const commandeId = await commande(poste, 30000);
    for (const _ of [1, 2]) {
      await aller(poste, `${LISTE}/nouveau?commande=${commandeId}`);
      await expect.poll(() => numeroDuBon(page).textContent()).toBe('KVR/26/037Numéro prévu');
      await aller(poste, LISTE);
      await page.getByRole('heading', { name: 'Bons de livraison', level: 1 }).waitFor();
    }
    expect(await lire(poste, 'SELECT id FROM bons_livraison')).toHaveLength(36);

    await aller(poste, `${LISTE}/nouveau?commande=${commandeId}`);
    await numeroDuBon(page).getByText('Numéro prévu').waitFor();
    expect(await page.getByRole('navigation', { name: 'Étapes du bon de livraison' }).textContent()).toBe('1Compléter le bon de livraison2Choisir le sommier3Vérifier et imprimer');
    await choisir(page, 'Transporteur', /^Transports du Niger/);
    await choisir(page, 'Chauffeur', /^Alpha Bah/);
    expect(await champ(page, 'Téléphone du chauffeur').inputValue()).toBe('655\u00A010\u00A020\u00A030');
    await choisir(page, 'Immatriculation', /^RC 7777 AB/);

    // Another carrier empties the plate, the driver and the phone; a known phone fills the empty driver.
    await choisir(page, 'Transporteur', /^Essai Carburants/);
    expect(await Promise.all(['Immatriculation', 'Chauffeur', 'Téléphone du chauffeur'].map((l) => champ(page, l).inputValue()))).toEqual(['', '', '']);
    await choisir(page, 'Transporteur', /^Transports du Niger/);
    await champ(page, 'Chauffeur').fill('Ibrahima Sow');
    await choisir(page, 'Téléphone du chauffeur', /^655/);
    expect(await champ(page, 'Chauffeur').inputValue()).toBe('Ibrahima Sow');
    await champ(page, 'Chauffeur').fill('');
    await champ(page, 'Téléphone du chauffeur').fill('');
    await choisir(page, 'Téléphone du chauffeur', /^655/);
    expect(await champ(page, 'Chauffeur').inputValue()).toBe('Alpha Bah');
    await champ(page, 'Immatriculation').fill('RC 7777 AB');
    await capturerALaTaille(page, 'parcours-bon-etape-1', 1366, 768);
    await page.setViewportSize({ width: 1366, height: 768 });

    await page.getByRole('button', { name: 'Continuer : choisir le sommier' }).click();
    await expect.poll(() => adresse(poste)).toMatch(/\/sommier$/);
    const [bon] = await bonsDe(poste, commandeId);
    expect(bon).toMatchObject({
      numero: 37, annee: 2026, quantite_litres: 30000, transporteur_id: TRANSPORTEUR, transporteur_nom: 'Transports du Niger',
      chauffeur_nom: 'Alpha Bah', chauffeur_telephone: '655102030', immatriculation: 'RC 7777 AB', camion_id: null, chauffeur_id: null,
    });
    await aller(poste, `${LISTE}/${bon!.id}/completer`);
    await expect.poll(() => numeroDuBon(page).textContent()).toBe('KVR/26/037Numéro réservé');
    expect(await champ(page, 'Depuis le bon de commande').isDisabled()).toBe(true);
    await capturerALaTaille(page, 'parcours-bon-reserve', 1366, 768);
    await page.evaluate(() => window.essaiParcours.montrer('telephone'));
    await numeroDuBon(page).waitFor();
    await capturerALaTaille(page, 'parcours-bon-reserve', 390, 844);
    await page.evaluate(() => window.essaiParcours.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
  });

  it('says what is missing, holds the litres to what the order has left, and finishes later without carrier', async () => {
    const { page } = poste;
    const commandeId = await commande(poste, 30000);
    const note = await page.evaluate((c) => window.essaiParcours.creerBon(c, { quantiteLitres: 10000 }), commandeId);
    await page.evaluate((c) => window.essaiParcours.creerBon(c, { quantiteLitres: 15000 }), commandeId);
    const ecritures = (await ecrituresDuBon(poste, note)).length;

    await aller(poste, `${LISTE}/${note}/completer`);
    const quantite = champ(page, 'Quantité');
    await expect.poll(() => quantite.inputValue()).toBe('10\u202F000');
    await page.getByRole('button', { name: 'Continuer : choisir le sommier' }).click();
    await expect.poll(() => barre(page).textContent()).toBe('Il manque le transporteur.');

    await quantite.fill('15001');
    await page.getByRole('button', { name: 'Enregistrer, finir plus tard' }).click();
    await expect.poll(() => ligneSous(quantite).textContent()).toBe('Il ne reste que 15\u202F000 L à livrer sur ce bon de commande.');
    expect(await ecrituresDuBon(poste, note)).toHaveLength(ecritures);

    await quantite.fill('15000');
    await page.getByRole('button', { name: 'Enregistrer, finir plus tard' }).click();
    await expect.poll(() => adresse(poste)).toBe(LISTE);
    expect((await lire(poste, 'SELECT quantite_litres FROM bons_livraison WHERE id = ?', [note]))[0]).toEqual({ quantite_litres: 15000 });
  });

  it('after a failed second lot stays on the new note with what was typed, and the retry only completes it', async () => {
    const { page } = poste;
    const commandeId = await commande(poste, 20000);
    await page.evaluate(() => window.essaiParcours.echouerAuProchainComplement());
    await aller(poste, `${LISTE}/nouveau?commande=${commandeId}`);
    await numeroDuBon(page).getByText('Numéro prévu').waitFor();
    await choisir(page, 'Transporteur', /^Transports du Niger/);
    await champ(page, 'Chauffeur').fill('Alpha Bah');
    await page.getByRole('button', { name: 'Continuer : choisir le sommier' }).click();

    await expect.poll(() => barre(page).textContent()).toBe("Le bon de livraison n'a pas pu être enregistré sur cet appareil. Réessayez.");
    const notes = await bonsDe(poste, commandeId);
    expect(notes).toHaveLength(1);
    const note = notes[0]!.id as string;
    expect(await adresse(poste)).toBe(`${LISTE}/${note}/completer`);
    expect(await champ(page, 'Chauffeur').inputValue()).toBe('Alpha Bah');
    expect(await ecrituresDuBon(poste, note)).toEqual([{ op: 'PUT' }]);

    await page.getByRole('button', { name: 'Continuer : choisir le sommier' }).click();
    await expect.poll(() => adresse(poste)).toBe(`${LISTE}/${note}/sommier`);
    expect(await bonsDe(poste, commandeId)).toHaveLength(1);
    expect(await ecrituresDuBon(poste, note)).toEqual([{ op: 'PUT' }, { op: 'PATCH' }]);
    expect((await lire(poste, 'SELECT chauffeur_nom FROM bons_livraison WHERE id = ?', [note]))[0]).toEqual({ chauffeur_nom: 'Alpha Bah' });
  });
});

describe('step 1 on a workstation that does not issue the notes', () => {
  let poste: Poste;
  beforeAll(async () => {
    poste = await ouvrirLePoste('2a7c0b52-7a1e-4c55-9d0a-3f1e2b7c8a02', 'essai-parcours-ailleurs.db');
  }, 60_000);

  it('prepares the note without number, for checking at the third step', async () => {
    const { page } = poste;
    const commandeId = await commande(poste, 12000);
    await aller(poste, `${LISTE}/nouveau?commande=${commandeId}`);
    await expect.poll(() => numeroDuBon(page).textContent()).toBe('Numéro à venir');
    expect(await page.getByRole('navigation', { name: 'Étapes du bon de livraison' }).textContent()).toContain('3Vérifier le bon de livraison');
    await page.getByText('Préparé ici, le bon de livraison recevra son numéro au poste du bureau').waitFor();
    await capturerALaTaille(page, 'parcours-bon-ailleurs', 1366, 768);
    await page.setViewportSize({ width: 1366, height: 768 });
    await page.getByRole('button', { name: 'Enregistrer, finir plus tard' }).click();
    await expect.poll(() => adresse(poste)).toBe(LISTE);
    expect(await bonsDe(poste, commandeId)).toMatchObject([{ numero: null, annee: null, prefixe: null, quantite_litres: 12000 }]);
  });
});

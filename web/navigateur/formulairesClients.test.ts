// The client and station forms in Chromium, over the worker's real database filled by the real server
// (navigateur/pages/formulairesClients.tsx, the module's real routes): a new client with its first
// station in one lot and its landing; the field messages while typing and after a save attempt; the
// carriers a client may be; the station form's return address; the "Nouvelle station" dialog over a
// stand-in order form; and a client refused by the server corrected from its refusal. Screenshots of
// both forms and the dialog at both sizes.
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { clientDEssai } from './pages/fiches';
import {
  accesDeSynchro,
  contexteDuPosteEmetteur,
  demarrerLeServeur,
  ENTETE_DE_VERSION,
  ligneACreer,
  type ServeurDEssai,
  type SessionDEssai,
  VERSION,
} from './serveur';

const PAGE = '/navigateur/pages/formulairesClients.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const AUTRE_POSTE = '1f8fad5b-d9cb-469f-a165-70867728950f';
const id = (n: number) => `e6700000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const CLIENT = id(1);
const STATION = id(2);
const AUTRE_CLIENT = id(3);
const LIBRE = id(10);
const ARRETE = id(11);
const RELIE_A_UN_AUTRE = id(12);
const RELIE_AU_CLIENT = id(13);
const PLAFOND_INVALIDE = "Le plafond de crédit s'écrit en francs, plus grand que zéro ; laissez-le vide s'il n'y en a pas.";
const NOM_MANQUANT = "Donnez le nom de la station ou de l'entreprise.";

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let autre: SessionDEssai;
let destination: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiFormulairesClients.lire(s), sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiFormulairesClients.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const transporteur = (ligneId: string, nom: string, actif = 1) =>
  creer('transporteurs', ligneId, { nom, cle_tva: 0, mode_paiement: 'cheque', telephone: null, propre: 0, actif });
const lots = async () => Number((await lire('SELECT COUNT(DISTINCT lot) AS n FROM file_envois'))[0]!.n);

async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
}
const adresse = () => page.evaluate(() => location.hash);
const champ = (libelle: string) => page.getByLabel(libelle, { exact: true });
/** The help or error line under a labelled field's group. */
const ligneSous = (libelle: string): Locator =>
  champ(libelle).locator('xpath=ancestor::div[contains(concat(" ", @class, " "), " f ")][1]/div[contains(@class, "help")]');
const bouton = (nom: string) => page.getByRole('button', { name: nom, exact: true });
const confirmation = () => page.getByRole('status').filter({ has: page.locator('.note.ok') });

/**
 * The screen at 1366×768 in the desktop shell, then at 390×844 in the phone shell; drawing a shell starts
 * the screen again, and `retrouver` brings it back to what was captured.
 */
async function capturer(nom: string, retrouver: () => Promise<void>): Promise<void> {
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiFormulairesClients.montrer('telephone'));
  await retrouver();
  await capturerALaTaille(page, nom, 390, 844);
  await page.evaluate(() => window.essaiFormulairesClients.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await retrouver();
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('0f8fad5b-d9cb-469f-a165-70867728950e');
  autre = await serveur.connecter(AUTRE_POSTE);
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiFormulairesClients !== undefined);
  await page.evaluate((s) => window.essaiFormulairesClients.preparer('essai-formulaires-clients.db', s as never), session);
  await page.evaluate((a) => window.essaiFormulairesClients.synchroniser(a), accesDeSynchro(serveur, session));
  const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiFormulairesClients.lire(q)).length > 0, sql);
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  await arrive('SELECT id FROM structures_prix');
  await arrive('SELECT id FROM destinations');
  // The tests' lots wait in the queue until the last test sends them.
  await page.evaluate(() => window.essaiFormulairesClients.deconnecter());
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await ecrire([
    transporteur(LIBRE, 'Bah Transports'),
    transporteur(ARRETE, 'Camara Logistique', 0),
    transporteur(RELIE_A_UN_AUTRE, 'Diallo Citernes'),
    transporteur(RELIE_AU_CLIENT, 'Sylla Frères', 0),
    { ...clientDEssai(CLIENT, 'Shell Matoto', session.abonne.id), donnees: { ...clientDEssai(CLIENT, 'Shell Matoto', session.abonne.id).donnees, transporteur_id: RELIE_AU_CLIENT } },
    { ...clientDEssai(AUTRE_CLIENT, 'Total Ratoma', session.abonne.id), donnees: { ...clientDEssai(AUTRE_CLIENT, 'Total Ratoma', session.abonne.id).donnees, transporteur_id: RELIE_A_UN_AUTRE } },
    creer('stations_client', STATION, {
      client_id: CLIENT,
      nom: 'Station de Matoto',
      destination_id: destination.id,
      adresse: null,
      gerant: 'Awa Camara',
      gerante: 1,
      telephone_gerant: '622123456',
      remise_essence: 0,
      remise_gasoil: 0,
      apporteur_id: null,
      apporteur_par_litre: null,
      actif: 1,
    }),
  ]);
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the new client form', () => {
  it('says nothing of an untouched empty field until a save is tried, and judges a field holding text as it is typed', async () => {
    await aller('/marketeur/clients/nouveau');
    await champ('Nom').waitFor();
    expect(await page.getByRole('alert').count()).toBe(0);
    await champ('Téléphone').fill('622');
    await expect.poll(() => champ('Téléphone').getAttribute('aria-invalid')).toBe('true');
    expect(await ligneSous('Nom').count()).toBe(0);
    await champ('Plafond de crédit').fill('abc');
    await expect.poll(() => ligneSous('Plafond de crédit').innerText()).toBe(PLAFOND_INVALIDE);
    await capturer('clients-nouveau-client', () => champ('Nom').waitFor());
  });

  it('writes nothing while the ceiling is no amount, then the client and its station named after it in one lot', async () => {
    await aller('/marketeur/clients/nouveau');
    await champ('Nom').waitFor();
    // The first station starts on the company's most served destination.
    await expect.poll(() => page.getByRole('combobox', { name: 'Destination, dans la grille' }).inputValue()).toBe(destination.nom);
    const avant = await lots();
    await bouton('Enregistrer le client').click();
    await expect.poll(() => ligneSous('Nom').innerText()).toBe(NOM_MANQUANT);

    await champ('Nom').fill('Total Kaloum');
    await champ('Plafond de crédit').fill('abc');
    await bouton('Enregistrer le client').click();
    await expect.poll(() => ligneSous('Plafond de crédit').innerText()).toBe(PLAFOND_INVALIDE);
    expect(await lots()).toBe(avant);

    await champ('Plafond de crédit').fill('');
    await bouton('Enregistrer le client').click();
    await expect.poll(adresse).toMatch(/^#\/marketeur\/clients\/[0-9a-f-]{36}$/);
    const clientId = (await adresse()).split('/').at(-1)!;
    expect(await confirmation().innerText()).toBe('Client enregistré : Total Kaloum. · Nouveau bon de commande');
    expect(await confirmation().getByRole('link', { name: 'Nouveau bon de commande' }).getAttribute('href')).toBe(
      `#/marketeur/bons-de-commande/nouveau?client=${clientId}`,
    );
    expect(await lire(`SELECT nom, genre, plafond_credit FROM clients WHERE id = '${clientId}'`)).toEqual([
      { nom: 'Total Kaloum', genre: 'station', plafond_credit: null },
    ]);
    expect(await lire(`SELECT nom, destination_id FROM stations_client WHERE client_id = '${clientId}'`)).toEqual([
      { nom: 'Total Kaloum', destination_id: destination.id },
    ]);
    expect(await lots()).toBe(avant + 1);
  });
});

describe('changing a client', () => {
  it('offers the active carriers linked to no other client, and its own even deactivated; lands on its card', async () => {
    await aller(`/marketeur/clients/${CLIENT}/modifier`);
    const liste = champ("C'est aussi un transporteur");
    await expect.poll(() => liste.inputValue()).toBe(RELIE_AU_CLIENT);
    const propre = String((await lire('SELECT nom FROM transporteurs WHERE propre = 1'))[0]!.nom);
    const offerts = ['Bah Transports', 'Sylla Frères', propre].sort((a, b) => a.localeCompare(b, 'fr'));
    expect(await liste.locator('option').allInnerTexts()).toEqual(['Non', ...offerts]);
    await capturer('clients-modifier-la-fiche', () => expect.poll(() => champ('Nom').inputValue()).toBe('Shell Matoto'));

    await champ('Téléphone').fill('628 11 22 33');
    await bouton('Enregistrer les changements').click();
    await expect.poll(adresse).toBe(`#/marketeur/clients/${CLIENT}`);
    expect(await confirmation().innerText()).toBe('Fiche de Shell Matoto modifiée.');
    expect(await lire(`SELECT telephone, transporteur_id FROM clients WHERE id = '${CLIENT}'`)).toEqual([
      { telephone: '628112233', transporteur_id: RELIE_AU_CLIENT },
    ]);
  });
});

describe('the station form', () => {
  it('returns to the client’s card whatever address outside the application `retour` names', async () => {
    const ailleurs = ['https://evil.example/', '//evil.example', '/\\evil.example'];
    for (const [rang, retour] of ailleurs.entries()) {
      await aller(`/marketeur/clients/${CLIENT}/stations/nouvelle?retour=${encodeURIComponent(retour)}`);
      await champ('Nom de la station').fill(`Station ${rang + 1}`);
      await bouton('Enregistrer la station').click();
      await expect.poll(adresse).toBe(`#/marketeur/clients/${CLIENT}`);
      expect(await confirmation().innerText()).toBe(`Station enregistrée : Station ${rang + 1}.`);
    }
    await aller(`/marketeur/clients/${CLIENT}/stations/nouvelle?retour=${encodeURIComponent(`/marketeur/essai-commande/${CLIENT}`)}`);
    await champ('Nom de la station').fill('Station 4');
    await bouton('Enregistrer la station').click();
    await expect.poll(adresse).toBe(`#/marketeur/essai-commande/${CLIENT}`);
  });

  it('changes a station and says so on the card', async () => {
    await aller(`/marketeur/clients/${CLIENT}/stations/${STATION}/modifier`);
    await expect.poll(() => champ('Nom de la station').inputValue()).toBe('Station de Matoto');
    await capturer('clients-modifier-la-station', () => expect.poll(() => champ('Nom de la station').inputValue()).toBe('Station de Matoto'));
    await page.getByPlaceholder('Nom du gérant').fill('Mariama Sow');
    await bouton('Enregistrer les changements').click();
    await expect.poll(adresse).toBe(`#/marketeur/clients/${CLIENT}`);
    expect(await confirmation().innerText()).toBe('Station Station de Matoto modifiée.');
    expect(await lire(`SELECT gerant, gerante FROM stations_client WHERE id = '${STATION}'`)).toEqual([{ gerant: 'Mariama Sow', gerante: 1 }]);
  });
});

describe('the "Nouvelle station" dialog over the order form', () => {
  const dialogue = () => page.getByRole('dialog', { name: 'Nouvelle station' });

  it('keeps Esc and Ctrl+Enter to itself, and hands the saved station to the order form, which lost nothing', async () => {
    const nom = dialogue().getByLabel('Nom de la station', { exact: true });
    const ouvrirEtTaper = async () => {
      await bouton('Nouvelle station').click();
      await nom.fill('Station de Kipé');
    };
    await aller(`/marketeur/essai-commande/${CLIENT}`);
    await ouvrirEtTaper();
    await capturer('clients-station-en-dialogue', ouvrirEtTaper);
    // Esc on a dialog where something was typed asks first.
    await nom.press('Escape');
    const question = page.getByRole('dialog', { name: 'Quitter sans enregistrer ?' });
    await question.getByRole('button', { name: 'Continuer la saisie' }).click();
    await expect.poll(() => question.count()).toBe(0);
    expect(await nom.inputValue()).toBe('Station de Kipé');
    await nom.press('Escape');
    await question.getByRole('button', { name: 'Quitter sans enregistrer' }).click();
    await expect.poll(() => dialogue().count()).toBe(0);
    expect(await adresse()).toBe(`#/marketeur/essai-commande/${CLIENT}`);

    await champ('Quantité').fill('30 000');
    await bouton('Nouvelle station').click();
    await expect.poll(() => nom.evaluate((e) => e === document.activeElement)).toBe(true);
    // Nothing typed: Esc closes at once.
    await nom.press('Escape');
    await expect.poll(() => dialogue().count()).toBe(0);
    await ouvrirEtTaper();
    await nom.press('Control+Enter');
    await expect.poll(() => dialogue().count()).toBe(0);
    const [station] = await lire("SELECT id, client_id FROM stations_client WHERE nom = 'Station de Kipé'");
    expect(station).toEqual({ id: expect.any(String), client_id: CLIENT });
    expect(await page.getByLabel('Station choisie').innerText()).toBe(station!.id);
    expect(await page.getByLabel('Envois').innerText()).toBe('0');
    expect(await champ('Quantité').inputValue()).toBe('30 000');
    expect(await adresse()).toBe(`#/marketeur/essai-commande/${CLIENT}`);
  });
});

describe('correcting a client the server refused', () => {
  it('fills the form with the refused entry, the reason under the discount it names, and closes the refusal once saved', async () => {
    // Another workstation lowers the company's petrol price below the discount this device is about to type.
    const [structure] = await lire(
      "SELECT id FROM structures_prix WHERE regime_id = 'ttc-reseau' AND produit_id = 'essence' AND en_vigueur_le <= '2026-11-09' ORDER BY en_vigueur_le DESC LIMIT 1",
    );
    const baisse = ligneACreer(autre, MAINTENANT, 'structures_prix_abonne', id(20), { structure_id: structure!.id, prix_vente_detaillant: 50000 });
    const reponse = await fetch(`${serveur.adresse}/api/sync/remontee`, {
      method: 'POST',
      headers: { 'content-type': 'application/json', authorization: `Bearer ${autre.jeton}`, [ENTETE_DE_VERSION]: VERSION },
      body: JSON.stringify({ lots: [{ id: '1', ecritures: [baisse] }], dernierBon: null }),
    });
    expect(((await reponse.json()) as { resultats: Array<{ accepte: boolean }> }).resultats[0]!.accepte).toBe(true);

    await aller('/marketeur/clients/nouveau');
    await champ('Nom').fill('Total Dixinn');
    await champ("Remise sur l'essence").fill('1 000');
    await bouton('Enregistrer le client').click();
    await expect.poll(adresse).toMatch(/^#\/marketeur\/clients\/[0-9a-f-]{36}$/);
    await page.evaluate((a) => window.essaiFormulairesClients.synchroniser(a), accesDeSynchro(serveur, session));
    await attendreQue(page, async () => (await window.essaiFormulairesClients.lire('SELECT id FROM envois_refuses')).length > 0, null);
    const [refus] = await lire('SELECT id, message, a_faire FROM envois_refuses');
    const raison = refus!.a_faire ? `${refus!.message} ${refus!.a_faire}` : String(refus!.message);

    await aller(`/marketeur/clients/nouveau?refus=${encodeURIComponent(String(refus!.id))}`);
    await expect.poll(() => champ('Nom').inputValue()).toBe('Total Dixinn');
    expect(await champ("Remise sur l'essence").inputValue()).toMatch(/^1\s000$/u);
    expect(await champ('Nom de la station').inputValue()).toBe('');
    expect(await ligneSous("Remise sur l'essence").innerText()).toBe(raison);

    await champ("Remise sur l'essence").fill('');
    await bouton('Enregistrer le client').click();
    await expect.poll(adresse).toMatch(/^#\/marketeur\/clients\/[0-9a-f-]{36}$/);
    await expect.poll(async () => (await lire('SELECT corrige_le FROM envois_refuses'))[0]!.corrige_le).not.toBeNull();
    expect(navigateur.erreurs).toEqual([]);
  });
});

// The clients' data layer and the station's field blocks in Chromium, over the worker's real database
// holding the server's national reference data: a client and its first station written in one lot (a
// refused station leaves neither), the clients in their order, and the blocks of a station form with the
// day's price under each discount; screenshots of the blocks at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ligne, SaisieStation, ValeurStation } from '../src/domaine';
import type { SaisieClient } from '../src/marketeur/clients';
import { attendreQue, capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { accesDeSynchro, demarrerLeServeur, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/clients.html';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;

const lire = (sql: string, parametres: unknown[] = []) =>
  page.evaluate(([s, p]) => window.essaiClients.lire(s, p), [sql, parametres] as const);
const creerClient = (client: SaisieClient, station: SaisieStation) =>
  page.evaluate(([c, s]) => window.essaiClients.actions().creerClient(c, s), [client, station] as const);
/** The refusal's message, or null when the lot was accepted. */
const refusDe = (client: SaisieClient, station: SaisieStation) =>
  page.evaluate(
    ([c, s]) =>
      window.essaiClients
        .actions()
        .creerClient(c, s)
        .then(
          () => null,
          (refus: Error) => refus.message,
        ),
    [client, station] as const,
  );

const client = (nom: string, genre = 'station'): SaisieClient => ({
  nom,
  genre,
  telephone: null,
  proprietaire: null,
  transporteur_id: null,
  plafond_credit: null,
});
const station = (colonnes: Partial<SaisieStation> = {}): SaisieStation => ({
  nom: 'Station de Kaloum',
  destination_id: destination.id as string,
  adresse: null,
  gerant: 'Awa Camara',
  gerante: 1,
  telephone_gerant: '622123456',
  remise_essence: 0,
  remise_gasoil: 10000,
  apporteur_id: null,
  apporteur_par_litre: null,
  ...colonnes,
});

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('0f8fad5b-d9cb-469f-a165-70867728950e');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiClients !== undefined);
  await page.evaluate((s) => window.essaiClients.preparer('essai-clients.db', s as never), session);
  await page.evaluate((a) => window.essaiClients.synchroniser(a), accesDeSynchro(serveur, session));
  await attendreQue(page, async () => (await window.essaiClients.lire('SELECT id FROM structures_prix')).length > 0, null);
  // The test's lots wait in the queue: the test reads what this device shows.
  await page.evaluate(() => window.essaiClients.deconnecter());
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the client gestures', () => {
  it('write the client and its first station in one lot', async () => {
    const id = await creerClient(client('Total Kaloum'), station());
    expect(await lire('SELECT nom, genre, actif FROM clients WHERE id = ?', [id])).toEqual([{ nom: 'Total Kaloum', genre: 'station', actif: 1 }]);
    expect(await lire('SELECT nom, gerante, remise_gasoil, actif FROM stations_client WHERE client_id = ?', [id])).toEqual([
      { nom: 'Station de Kaloum', gerante: 1, remise_gasoil: 10000, actif: 1 },
    ]);
    expect(await lire('SELECT COUNT(DISTINCT lot) AS lots, COUNT(*) AS changements FROM file_envois')).toEqual([{ lots: 1, changements: 2 }]);
  });

  it('leave neither row when the station is refused by its rule', async () => {
    const refus = await refusDe(client('Shell Matoto'), station({ telephone_gerant: '62212345' }));
    expect(refus).not.toBeNull();
    expect(await lire("SELECT id FROM clients WHERE nom = 'Shell Matoto'")).toEqual([]);
  });
});

describe('the clients as the screens see them', () => {
  it('come station companies first, then the others, each by name in French order', async () => {
    await creerClient(client('Zénith Mines', 'industriel'), station({ nom: 'Usine' }));
    await creerClient(client('élan Bâtiment', 'industriel'), station({ nom: 'Chantier' }));
    await creerClient(client('Anta Services'), station());
    const clients = page.getByRole('list', { name: 'Clients' }).getByRole('listitem');
    await expect.poll(() => clients.allTextContents()).toEqual(['Anta Services', 'Total Kaloum', 'élan Bâtiment', 'Zénith Mines']);
  });
});

describe('the station blocks', () => {
  const valeur: ValeurStation = {
    nom: '',
    destinationId: '',
    adresse: '',
    gerant: 'Awa Camara',
    gerante: true,
    telephoneGerant: '622 12 34 56',
    remiseEssence: '11 600',
    remiseGasoil: '11 700',
    apporteurId: '',
    parLitre: '50',
  };
  const prix = { essence: 1_170_000, gasoil: 1_170_000 };
  const sortie = { essence: 980_000, gasoil: 985_000 };
  const aideDe = (libelle: string) => page.getByLabel(libelle).locator('xpath=following-sibling::div[contains(@class, "help")]');

  it('show the day’s price under a discount, warn under the exit price, and say nothing at the network price', async () => {
    await page.evaluate(([v, p, s]) => window.essaiClients.montrerLesChamps(v, {}, p, s), [valeur, prix, sortie] as const);
    const essence = aideDe("Remise sur l'essence");
    await expect.poll(() => essence.textContent()).toBe(
      'Prix du jour : 100 · réseau − 11\u202F600, sous votre prix de sortie du dépôt (9\u202F800) : vérifiez la remise',
    );
    const avertissement = essence.locator('.alerte');
    const [couleurDeLAlerte, couleurDeLAide] = await avertissement.evaluate((e) => [
      getComputedStyle(e).color,
      getComputedStyle(e.parentElement!).color,
    ]);
    expect(couleurDeLAlerte).not.toBe(couleurDeLAide);
    expect(await aideDe('Remise sur le gasoil').count()).toBe(0);
  });

  it('show the destination’s tariff and zone, the person’s amount and the errors under their fields', async () => {
    const apporteur = 'e3000000-0000-4000-8000-000000000001';
    await page.evaluate(
      ([id, abonne]) =>
        window.essaiClients.ecrire(
          [{ table: 'apporteurs', operation: 'PUT', id, donnees: { abonne_id: abonne, nom: 'Mamadou Bah', telephone: null, actif: 1, cree_le: '2026-11-09T10:52:00.000Z' } }],
          { abonneId: abonne, utilisateurId: null, appareilId: 'essai', emetteur: true, maintenant: '2026-11-09T10:52:00.000Z' },
        ),
      [apporteur, session.abonne.id] as const,
    );
    const avecLAffaire = { ...valeur, destinationId: destination.id as string, remiseGasoil: '100', apporteurId: apporteur, parLitre: '' };
    const erreurs = { nom: 'Donnez le nom de la station.', apporteur_par_litre: 'Le montant par litre est plus grand que zéro.' };
    await page.evaluate(([v, e, p, s]) => window.essaiClients.montrerLesChamps(v, e, p, s), [avecLAffaire, erreurs, prix, sortie] as const);
    await page.getByText('Donnez le nom de la station.').waitFor();
    expect(await page.getByLabel('Montant par litre').getAttribute('aria-invalid')).toBe('true');
    expect(await aideDe('Remise sur le gasoil').textContent()).toBe('Prix du jour : 11\u202F600 · réseau − 100');
    const champ = page.getByRole('combobox', { name: 'Destination, dans la grille' });
    const tarif = champ.locator('xpath=ancestor::div[contains(concat(" ", @class, " "), " f ")][1]').locator('.help');
    expect(await tarif.textContent()).toMatch(/^Tarif .+ le litre(Bonne zone|Hors bonne zone)$/);
    await champ.click();
    await page.getByRole('listbox').getByText(/^Grille du dépôt /).first().waitFor();
    await champ.press('Escape');
    await capturer(page, 'clients-champs');
  });
});

// The marketer's reference data screen in Chromium over the worker's real database, the national rows
// brought down by the real server, then offline so that each write waits in the upload queue where the
// test reads it: a destination's tariff created, changed and returned to the grid, a tariff of 0, a
// destination no longer offered, last month's structure, and the structure form writing only what differs
// or has a row. Screenshots at 1366×768 and in the phone shell at 390×844.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture } from '../src/domaine';
import { capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { clientDEssai } from './pages/fiches';
import { accesDeSynchro, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';
import { changementsEnAttente } from './fileDEnvois';

const PAGE = '/navigateur/pages/referentiels.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const CLIENT = 'e3000000-0000-4000-8000-000000000001';
const STATION = 'e3000000-0000-4000-8000-000000000002';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string, parametres: unknown[] = []) =>
  page.evaluate(([s, p]) => window.essaiReferentiels.lire(s, p), [sql, parametres] as const);
const contexte = (): ContexteEcriture => ({ abonneId: session.abonne.id, utilisateurId: null, appareilId: session.appareil.id, emetteur: true, maintenant: MAINTENANT });
const ecrire = (ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiReferentiels.ecrire(e, c), [ecritures, contexte()] as const);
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
const grille = () => section(/^Grille des tarifs/);
const ligneDe = (nom: string) => grille().locator('tbody tr').filter({ has: page.locator('strong', { hasText: new RegExp(`^${nom}$`) }) });
const chercher = (texte: string) => page.getByLabel('Chercher une destination').fill(texte);
const mois = (titre: string) => section('Historique des mois').locator('li').filter({ hasText: titre });

/** Opens the destination's form unless it is open, types the tariff, saves, and waits for the form to close. */
async function changerLeTarif(nom: string, tarif: string): Promise<void> {
  if ((await page.getByLabel('Tarif par litre chez vous').count()) === 0) {
    await page.getByRole('button', { name: `Modifier la destination ${nom}`, exact: true }).click();
  }
  await page.getByLabel('Tarif par litre chez vous').fill(tarif);
  await page.getByRole('button', { name: 'Enregistrer la destination' }).click();
  await page.getByLabel('Tarif par litre chez vous').waitFor({ state: 'detached' });
}

/** The screen at 1366×768, then in the phone shell at 390×844 scrolled to the section's title. */
async function capturer(nom: string, titre: string | RegExp): Promise<void> {
  const attendre = () => section(titre).getByRole('heading', { name: titre });
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiReferentiels.montrer('telephone'));
  await page.setViewportSize({ width: 390, height: 844 });
  await attendre().evaluate((titre) => titre.scrollIntoView({ block: 'start' }));
  await capturerALaTaille(page, nom, 390, 844);
  await page.evaluate(() => window.essaiReferentiels.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await attendre().waitFor();
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('1d9c0b52-7a1e-4c55-9d0a-3f1e2b7c8a03');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiReferentiels !== undefined);
  await page.evaluate((s) => window.essaiReferentiels.preparer('essai-referentiels.db', s as never), session);
  await page.evaluate((a) => window.essaiReferentiels.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM reglages_marketeur');
  await arrive("SELECT id FROM structures_prix WHERE en_vigueur_le = '2026-11-01'");
  await arrive("SELECT id FROM destinations WHERE id = 'sgp-conakry-dubreka'");
  await page.evaluate(() => window.essaiReferentiels.deconnecter());
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the reference data screen', () => {
  it('without clients invites to search; a search shows the national tariff and zone', async () => {
    await page.getByText('Les destinations de vos clients viendront ici. Cherchez une destination pour voir son tarif.').waitFor();
    expect(await page.getByText('Dernière mise à jour :').textContent()).toBe('Dernière mise à jour : 27/10/2026');
    expect(await page.getByRole('button', { name: 'SGP Conakry' }).getAttribute('aria-pressed')).toBe('true');
    const bandeau = 'Vos modifications sont gardées sur ce poste et partiront avec le réseau ; une nouvelle structure des prix arrivera aussi.';
    expect(await page.getByRole('status').filter({ hasText: bandeau }).count()).toBe(1);
    await chercher('kindia');
    const kindia = ligneDe('Kindia');
    expect(await kindia.locator('td').allInnerTexts()).toEqual(["Kindia\nAucun client pour l'instant", '350', '+200', 'Bonne zone', 'Modifier']);
    await chercher('nulle part');
    await grille().getByText('Aucune destination ne correspond.').waitFor();
    await chercher('');
  });

  it("lists the active clients' stations in the grid and at their price", async () => {
    await ecrire([
      clientDEssai(CLIENT, 'Station de Kaloum', session.abonne.id),
      ligneACreer(session, MAINTENANT, 'stations_client', STATION, {
        client_id: CLIENT, nom: 'Kaloum port', destination_id: 'sgp-conakry-coyah', adresse: null, gerant: null, gerante: null,
        telephone_gerant: null, remise_essence: 5000, remise_gasoil: 5000, apporteur_id: null, apporteur_par_litre: null, actif: 1,
      }),
    ]);
    await ligneDe('Coyah').getByText('Kaloum port').waitFor();
    const station = section('Le prix de vos stations').locator('li');
    await expect.poll(() => station.innerText()).toBe('Kaloum port\nKaloum, Coyah · 50 de moins\n11\u202F200');
    expect(await section('Le prix de vos stations').getByRole('link', { name: 'Kaloum port' }).getAttribute('href')).toBe(`#/marketeur/clients/${CLIENT}`);
  });

  // Before the first screenshot, which draws the shells anew.
  it('leaves the structure form by Esc when nothing changed in it', async () => {
    await page.getByRole('button', { name: 'Modifier les montants' }).click();
    const champ = page.getByLabel('Droits de porte, Essence, en francs par litre');
    expect(await champ.inputValue()).toBe('50');
    await champ.press('Escape');
    await champ.waitFor({ state: 'detached' });
  });

  it("writes a new override for a destination's tariff, then patches it, and returning to the grid empties it", async () => {
    const avant = (await enAttente()).length;
    await chercher('kindia');
    await changerLeTarif('Kindia', '600');
    const [creee] = await depuis(avant);
    expect(creee).toMatchObject({ op: 'PUT', type: 'destinations_abonne', data: { destination_id: 'sgp-conakry-kindia', tarif: 60000, nom: null, active: null } });
    const horsZone = ligneDe('Kindia');
    await horsZone.getByText('Hors bonne zone').waitFor();
    expect(await horsZone.getByText('grille : 350').count()).toBe(1);
    expect(await horsZone.locator('td.neg').textContent()).toBe('\u221250');

    // A tariff of 0 under a name of the company's: no tariff, no margin.
    await page.getByRole('button', { name: 'Modifier la destination Kindia', exact: true }).click();
    await page.getByLabel('Nom chez vous').fill('Kindia centre');
    await capturerALaTaille(page, 'referentiels-formulaire-destination', 1366, 768);
    await changerLeTarif('Kindia', '0');
    const [changee] = await depuis(avant + 1);
    expect(changee).toMatchObject({ op: 'PATCH', type: 'destinations_abonne', id: creee!.id, data: { tarif: 0, nom: 'Kindia centre' } });
    const kindia = ligneDe('Kindia centre');
    await kindia.getByText('Tarif manquant').waitFor();
    expect(await kindia.getByText('Nom de la grille : Kindia').count()).toBe(1);
    expect((await kindia.locator('td').allInnerTexts()).slice(1, 3)).toEqual(['—\ngrille : 350', '—']);
    await chercher('');
    await kindia.getByText('Modifiée chez vous').waitFor();
    await capturer('referentiels-grille', /^Grille des tarifs/);

    await page.getByRole('button', { name: 'Modifier la destination Kindia centre', exact: true }).click();
    await page.getByRole('button', { name: 'Revenir à la valeur nationale' }).click();
    await kindia.waitFor({ state: 'detached' });
    const [retour] = await depuis(avant + 2);
    expect(retour).toEqual({ op: 'PATCH', type: 'destinations_abonne', id: creee!.id, data: { tarif: null, nom: null } });
    expect(await lire('SELECT id, tarif, nom, active FROM destinations_abonne')).toEqual([{ id: creee!.id, tarif: null, nom: null, active: null }]);
  });

  it('keeps a destination the company no longer offers in the grid, dimmed', async () => {
    await chercher('dubr');
    await page.getByRole('button', { name: 'Modifier la destination Dubréka', exact: true }).click();
    // A tariff that does not read stops the save under its field.
    const tarif = page.getByLabel('Tarif par litre chez vous');
    await tarif.fill('1,234');
    await page.getByRole('button', { name: 'Enregistrer la destination' }).click();
    expect(await page.getByRole('alert').textContent()).toBe("Le tarif s'écrit en chiffres, avec deux décimales au plus.");
    expect(await tarif.getAttribute('aria-invalid')).toBe('true');
    await tarif.fill('200');
    await page.getByLabel('Oui, elle se choisit').uncheck();
    await page.getByRole('button', { name: 'Enregistrer la destination' }).click();
    await chercher('');
    const dubreka = ligneDe('Dubréka');
    await dubreka.getByText('Pas proposée chez vous').waitFor();
    expect(await dubreka.getAttribute('class')).toBe('referentiels-eteinte');
    expect(await dubreka.getByText('Modifiée chez vous').count()).toBe(0);
  });

  it("shows last month's structure as displayed, without the form, the month in force keeping its pill", async () => {
    await mois('Octobre 2026').getByRole('button', { name: 'Ouvrir' }).click();
    await page.getByRole('heading', { name: "Structure des prix d'octobre 2026" }).waitFor();
    await mois('Octobre 2026').getByText('Affichée').waitFor();
    expect(await mois('Octobre 2026').innerText()).toContain('Remplacée le 27/10/2026');
    expect(await mois('Novembre 2026').getByText('En vigueur').count()).toBe(1);
    expect(await page.getByRole('button', { name: 'Modifier les montants' }).count()).toBe(0);
    await mois('Novembre 2026').getByRole('button', { name: 'Ouvrir' }).click();
    await page.getByRole('heading', { name: 'Structure des prix de novembre 2026' }).waitFor();
    expect(await section(/^Structure des prix/).locator('p').first().textContent()).toBe('Publiée le 27/10/2026 · en GNF par litre');
  });

  it('writes nothing for a product without a row and nothing differing, and patches the row a product has', async () => {
    const montant = (libelle: string, produit: string) => page.getByLabel(`${libelle}, ${produit}, en francs par litre`);
    const enregistrer = async () => {
      await page.getByRole('button', { name: 'Enregistrer les montants' }).click();
      await page.getByRole('button', { name: 'Enregistrer les montants' }).waitFor({ state: 'detached' });
    };
    const avant = (await enAttente()).length;
    await page.getByRole('button', { name: 'Modifier les montants' }).click();
    await enregistrer();
    await page.getByRole('button', { name: 'Modifier les montants' }).click();
    await montant('Prix sortie dépôt', 'Essence').fill('9820,00');
    await enregistrer();
    expect(await depuis(avant)).toEqual([]);

    await page.getByRole('button', { name: 'Modifier les montants' }).click();
    expect(await montant('Marge du distributeur', 'Gasoil').inputValue()).toBe('380');
    await montant('Marge du distributeur', 'Gasoil').fill('390');
    await capturerALaTaille(page, 'referentiels-formulaire-structure', 1366, 768);
    await enregistrer();
    const [creee] = await depuis(avant);
    expect(creee).toMatchObject({ op: 'PUT', type: 'structures_prix_abonne', data: { structure_id: 'gasoil-ttc-reseau-2026-11-01', marge_distributeur: 39000, prix_sortie_depot: null } });
    await section(/^Structure des prix/).getByText('1 montant modifié chez vous').waitFor();
    await section(/^Structure des prix/).getByText('national : 380').waitFor();
    await capturer('referentiels-structure', /^Structure des prix/);

    // Typed equal to the national amount on the product with a row: its amount goes back to null, in a
    // lot where the product without a row writes nothing.
    await page.getByRole('button', { name: 'Modifier les montants' }).click();
    await montant('Marge du distributeur', 'Gasoil').fill('380');
    await enregistrer();
    const suite = await depuis(avant + 1);
    expect(suite).toEqual([{ op: 'PATCH', type: 'structures_prix_abonne', id: creee!.id, data: { marge_distributeur: null } }]);

    await page.getByRole('button', { name: 'Modifier les montants' }).click();
    await montant('Marge du distributeur', 'Gasoil').fill('395');
    await enregistrer();
    await section(/^Structure des prix/).getByText('1 montant modifié chez vous').waitFor();
    await page.getByRole('button', { name: 'Modifier les montants' }).click();
    await page.getByRole('button', { name: 'Revenir aux montants nationaux' }).click();
    await section(/^Structure des prix/).getByText('1 montant modifié chez vous').waitFor({ state: 'detached' });
    expect(await depuis(avant + 2)).toEqual([
      { op: 'PATCH', type: 'structures_prix_abonne', id: creee!.id, data: { marge_distributeur: 39500 } },
      { op: 'PATCH', type: 'structures_prix_abonne', id: creee!.id, data: { marge_distributeur: null } },
    ]);
    await capturer('referentiels-stations', 'Le prix de vos stations');
  });
});

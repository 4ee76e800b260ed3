// The delivery-note card in Chromium over the worker's real database and rules (navigateur/pages/
// ficheBon.tsx), the server having given the reference data and the company's own carrier: the print
// confirmation, one step per press and its undoing, the arrival with its shortage and its correction, a
// gas-oil note's ECOR exit, and an arrival frozen by a client invoice; screenshots at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { type BonsOuverts, CLIENT, id, MAINTENANT, ouvrirLesBonsDEssai } from './bonsDEssai';
import { capturer, type NavigateurOuvert } from './chromium';
import type { ServeurDEssai } from './serveur';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let creer: BonsOuverts['creer'];
let ecrire: BonsOuverts['ecrire'];
let bon: BonsOuverts['bon'];
let geste: BonsOuverts['geste'];
let bonImprime: BonsOuverts['bonImprime'];
let cocherJusqua: BonsOuverts['cocherJusqua'];

beforeAll(async () => {
  ({ navigateur, serveur, page, creer, ecrire, bon, geste, bonImprime, cocherJusqua } = await ouvrirLesBonsDEssai({
    chemin: '/navigateur/pages/ficheBon.html',
    essai: 'essaiFicheBon',
    fichier: 'essai-fiche-bon.db',
    compte: '0f8fad5b-d9cb-469f-a165-70867728950e',
    taille: { width: 1366, height: 768 },
    attendues: [
      'SELECT id FROM transporteurs WHERE propre = 1',
      'SELECT id FROM marketeurs_clients WHERE propre = 1',
      'SELECT id FROM reglages_transport',
      'SELECT id FROM destinations',
    ],
  }));
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

async function ouvrir(note: string): Promise<void> {
  await page.evaluate((n) => {
    location.hash = `/marketeur/bons-de-livraison/${n}`;
  }, note);
  await page.getByRole('heading', { name: 'Bon de livraison', exact: true }).waitFor();
}

const boutonDeLEtape = (etape: string) => page.getByRole('button', { name: `Cocher l'étape suivante : ${etape}` }).first();
const ligneDeLEtape = (nom: string) =>
  page.getByRole('list', { name: /^Étapes du bon de livraison/ }).getByRole('listitem').filter({ has: page.getByText(nom, { exact: true }) });
const arrivee = () => page.locator('.arrivee-a-la-station');

describe('the delivery-note card', () => {
  it('confirms a note printed a moment ago with its sheets, time and the litres its order still has to deliver', async () => {
    const note = await bonImprime('essence', 30000, 40000);
    await ouvrir(note);
    const { numero } = await bon(note);
    const confirmation = page.getByRole('status').filter({ hasText: 'Bon de livraison imprimé' });
    await expect.poll(() => confirmation.textContent()).toMatch(/· 7 exemplaires · 09\/11 à 10\sh\s52/);
    expect(await confirmation.textContent()).toContain(`/${String(numero).padStart(3, '0')}`);
    expect(await confirmation.getByRole('link').textContent()).toMatch(/^Bon de commande numéro à venir : il reste 10\s000\sL à livrer$/);
    expect(await ligneDeLEtape('Édité et signé').textContent()).toContain('Imprimé en 7 exemplaires, case Marketeur signée');
    expect(await confirmation.getByRole('button', { name: 'Réimprimer, même numéro' }).count()).toBe(1);
    expect(await page.locator('.gestes-du-bon').getByRole('button', { name: 'Réimprimer, même numéro' }).count()).toBe(0);
    await capturer(page, 'fiche-bon-imprime');
  });

  it('reprints a note under way from its header, and says so under the card and in its first step', async () => {
    const note = await bonImprime('essence', 10000);
    await cocherJusqua(note, 'edite_signe_le');
    await ouvrir(note);
    await page.locator('.gestes-du-bon').getByRole('button', { name: 'Réimprimer, même numéro' }).click();
    const question = page.getByRole('dialog');
    await question.getByLabel('Motif').fill('Liasse froissée');
    await question.getByRole('button', { name: 'Réimprimer, même numéro' }).click();
    await page.getByRole('status').filter({ hasText: /^Réimprimé avec le même numéro, .+\/26\/\d{3}\.$/ }).waitFor();
    await expect.poll(() => ligneDeLEtape('Édité et signé').textContent()).toMatch(/ · réimprimé le 09\/11 à 10\sh\s52 : Liasse froissée/);
    expect(await bon(note)).toMatchObject({ reimpressions: 1, reimprime_motif: 'Liasse froissée' });
  });

  it('ticks one step for a double press, and "Décocher" unticks it', async () => {
    const note = await bonImprime('essence', 20000);
    await ouvrir(note);
    await boutonDeLEtape('édité et signé').dblclick();
    await page.getByRole('status').filter({ hasText: "L'étape « Édité et signé » est cochée." }).waitFor();
    await boutonDeLEtape('douane').waitFor();
    expect(await bon(note)).toMatchObject({ edite_signe_le: MAINTENANT, douane_le: null });
    await page.getByRole('button', { name: 'Décocher' }).click();
    await boutonDeLEtape('édité et signé').waitFor();
    expect((await bon(note)).edite_signe_le).toBeNull();
  });

  it('holds "Livré et signé" until the arrival, whose shortage is the counter-fill to deduct from the carrier', async () => {
    const note = await bonImprime('essence', 30000);
    await cocherJusqua(note, 'charge_le');
    await ouvrir(note);
    expect(await boutonDeLEtape('livré et signé').isDisabled()).toBe(true);
    await page.getByText("Saisissez d'abord l'arrivée à la station.").first().waitFor();

    await page.getByLabel("Manquant à l'arrivée").fill('300');
    await page.getByRole('button', { name: "Noter l'arrivée" }).click();
    await arrivee().getByText('Contre-plein de 300\u00a0L, à déduire de la facture du transporteur').waitFor();
    expect(await arrivee().locator('dd.n').allTextContents()).toEqual(['30\u202f000\u00a0L', '29\u202f700\u00a0L', '300\u00a0L']);
    expect(await bon(note)).toMatchObject({ manquant_litres: 300, contre_plein_litres: 300, contre_plein_regle_sur_place: 0 });
    expect(await boutonDeLEtape('livré et signé').isEnabled()).toBe(true);
    await capturer(page, 'fiche-bon-arrivee');
  });

  it('records an empty shortage as none, and a correction lands back on the card with its confirmation', async () => {
    const note = await bonImprime('essence', 25000);
    await cocherJusqua(note, 'charge_le');
    await ouvrir(note);
    await page.getByRole('button', { name: "Noter l'arrivée" }).click();
    await arrivee().getByText('Aucun manquant').waitFor();
    expect(await bon(note)).toMatchObject({ manquant_litres: 0, contre_plein_litres: 0 });

    await page.getByRole('button', { name: "Corriger l'arrivée" }).click();
    await page.getByLabel("Manquant à l'arrivée").fill('120');
    await page.getByLabel('Réglé sur place au gérant').check();
    await page.getByRole('button', { name: "Noter l'arrivée" }).click();
    await page.getByRole('status').filter({ hasText: 'Arrivée corrigée : manquant de 120\u00a0L.' }).waitFor();
    await arrivee().getByText('Réglé sur place au gérant').waitFor();
    expect(await bon(note)).toMatchObject({ manquant_litres: 120, contre_plein_litres: 0, contre_plein_regle_sur_place: 1 });
  });

  it('says a gas-oil note has no ECOR exit, and counts it passed once "Chargé" is ticked', async () => {
    const note = await bonImprime('gasoil', 18000);
    await cocherJusqua(note, 'liquidation_le');
    await ouvrir(note);
    const ecor = ligneDeLEtape('Sortie ECOR');
    expect(await ecor.textContent()).toContain('Sans objet pour le gasoil');
    expect(await ecor.locator('.quand').textContent()).toBe("Après l'étape 4");
    await boutonDeLEtape('chargé').click();
    await expect.poll(() => ecor.locator('.quand').textContent()).toBe('Sans objet');
    expect(await ecor.locator('.cle .icone').count()).toBe(1);
    expect(await page.locator('.etapes-du-bon .sh').textContent()).toContain('6 sur 8');
  });

  it('cancels a note after a question that keeps the note by default, its litres back on its sommier', async () => {
    const note = await bonImprime('essence', 12000);
    await ouvrir(note);
    await page.getByRole('button', { name: 'Annuler le bon de livraison' }).click();
    const question = page.getByRole('dialog');
    await question.waitFor();
    expect(await question.getByRole('heading').textContent()).toMatch(/^Annuler le bon de livraison .+\/26\/\d{3} \?$/);
    expect(await question.textContent()).toContain(' Les 12\u202f000 L reviennent au solde du sommier 4417.');
    expect(await question.getByRole('button', { name: 'Garder le bon de livraison' }).evaluate((b) => b === document.activeElement)).toBe(true);
    await question.getByRole('button', { name: 'Annuler le bon de livraison' }).click();
    await question.waitFor({ state: 'detached' });
    await page.getByText('Bon de livraison annulé : rien à facturer.').waitFor();
    expect((await bon(note)).annule_le).toBe(MAINTENANT);
    expect(await page.locator('.etapes-du-bon .quand').allTextContents()).toEqual(Array(8).fill('Annulé'));
    expect(await page.getByRole('button', { name: /^Cocher l'étape suivante/ }).count()).toBe(0);
  });

  it('no longer corrects the arrival of a note on a client invoice, and names that invoice', async () => {
    const note = await bonImprime('essence', 15000);
    await cocherJusqua(note, 'charge_le');
    await geste('enregistrerArrivee', note, { manquant: 0, contrePlein: 0, regleSurPlace: false });
    await ecrire([
      creer('factures_clients', id(60), {
        client_id: CLIENT, client_nom: 'Station Kaloum', numero: null, annee: 2026, datee_du: '2026-11-09', annule_le: null,
        annule_motif: null, annule_par: null, cree_par: null,
      }),
      creer('lignes_facture_client', id(61), { facture_id: id(60), bon_livraison_id: note }),
    ]);
    await ouvrir(note);
    await arrivee().getByText("L'arrivée ne se corrige plus : le bon de livraison est sur une facture.").waitFor();
    expect(await page.getByRole('button', { name: "Corriger l'arrivée" }).count()).toBe(0);
    expect(await page.locator('.note-de-la-facture').textContent()).toMatch(/^Facture numéro à venir : .+\.$/);
  });
});

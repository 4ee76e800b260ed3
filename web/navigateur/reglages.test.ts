// The marketer's settings zone in Chromium over the worker's real database, which the real server fills
// (navigateur/pages/reglages.tsx): a second workstation without the test prints, then made the issuing
// desk by the administrator with the former desk's notes up to 40, and local notes 1 to 12 of the prefix
// KVR. The thresholds' "says the same", screen checks and rule refusals; the next note number; the print
// settings' offsets, first save, test prints through the page's printer bridge; the reading level.
// Screenshots of both screens at both sizes.
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture } from '../src/domaine';
import { capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { bonRepris } from './pages/bons';
import { clientDEssai } from './pages/fiches';
import { accesDeSynchro, demarrerLeServeur, ENTETE_DE_VERSION, type ServeurDEssai, type SessionDEssai, VERSION } from './serveur';

const PAGE = '/navigateur/pages/reglages.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const ANCIEN_POSTE = '1d9c0b52-7a1e-4c55-9d0a-3f1e2b7c8a01';
const CE_POSTE = '1d9c0b52-7a1e-4c55-9d0a-3f1e2b7c8a02';
const CLIENT = 'e3000000-0000-4000-8000-000000000001';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiReglages.lire(s), sql);
const reglages = async () => (await lire('SELECT * FROM reglages_marketeur'))[0]!;
const lots = async () => (await lire('SELECT count(DISTINCT lot) AS n FROM file_envois'))[0]!.n;
const contexte = (): ContexteEcriture => ({ abonneId: session.abonne.id, utilisateurId: null, appareilId: session.appareil.id, emetteur: true, maintenant: MAINTENANT });
const ecrire = (ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiReglages.ecrire(e, c), [ecritures, contexte()] as const);
/** Until the query finds a row (a download has brought it). */
const arrive = (sql: string) =>
  vi.waitFor(
    async () => {
      if ((await lire(sql)).length === 0) throw new Error(`rien encore pour ${sql}`);
    },
    { interval: 100, timeout: 20_000 },
  );

/** Goes to an address inside the running page, as a link would. */
async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
}
/** The help or error line under a labelled field's group. */
const ligneSous = (champ: Locator) => champ.locator('xpath=ancestor::div[contains(concat(" ", @class, " "), " f ")][1]/div[contains(@class, "help")]');
const caseAgrandie = () => page.getByRole('img', { name: /^Case N° agrandie/ });
/** The screen in the desktop shell at 1366×768, then in the phone shell at 390×844, where `attendre` shows again. */
async function capturer(nom: string, attendre: () => Locator): Promise<void> {
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiReglages.montrer('telephone'));
  await attendre().waitFor();
  await capturerALaTaille(page, nom, 390, 844);
  await page.evaluate(() => window.essaiReglages.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await attendre().waitFor();
}
const section = (titre: string) => page.locator('section').filter({ has: page.getByRole('heading', { name: titre, exact: true }) });

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  // The first workstation issues the notes and tells the server its last one: 2026, n° 40.
  const ancien = await serveur.connecter(ANCIEN_POSTE);
  const dit = await fetch(`${serveur.adresse}/api/sync/jeton`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', [ENTETE_DE_VERSION]: VERSION, authorization: `Bearer ${ancien.jeton}` },
    body: JSON.stringify({ dernierBon: { annee: 2026, numero: 40 } }),
  });
  expect(dit.status).toBe(200);
  session = await serveur.connecter(CE_POSTE);
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiReglages !== undefined);
  await page.evaluate((s) => window.essaiReglages.preparer('essai-reglages.db', s as never), session);
  await page.evaluate((a) => window.essaiReglages.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM appareils WHERE emetteur = 1');
  await arrive('SELECT id FROM reglages_marketeur');
  await arrive('SELECT id FROM depots');
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the settings zone of a workstation', () => {
  it('elsewhere than on the issuing desk, says where the test prints come out instead of offering them', async () => {
    await aller('/marketeur/reglages/impression');
    await page.getByText("Les essais s'impriment au poste du bureau, où l'imprimante est branchée.").waitFor();
    expect(await page.getByRole('button', { name: 'Essai sur papier blanc' }).count()).toBe(0);
    await aller('/marketeur/reglages');
    await page.getByText('Le poste qui émet les bons de livraison : Poste du bureau').waitFor();
  });

  it('once this workstation issues the notes, numbers the next one after the former desk’s last', async () => {
    // The administrator's change, with the server stopped; the stream brings it back.
    await page.evaluate(() => window.essaiReglages.deconnecter());
    await serveur.arreter();
    serveur.changerDePosteEmetteur('essai', CE_POSTE);
    await serveur.relancer();
    await page.evaluate((a) => window.essaiReglages.synchroniser(a), accesDeSynchro(serveur, session));
    await arrive('SELECT id FROM reglages_marketeur WHERE bons_suite_numero = 40');
    await arrive(`SELECT id FROM appareils WHERE emetteur = 1 AND id = '${CE_POSTE}'`);
    // From here the lots wait in the queue: the test reads what this device shows.
    await page.evaluate(() => window.essaiReglages.deconnecter());
    const abonne = session.abonne.id;
    await ecrire([
      { table: 'reglages_marketeur', operation: 'PATCH', id: abonne, donnees: { prefixe_bons: 'KVR', seuil_bas_essence_litres: 4000 } },
      clientDEssai(CLIENT, 'Kaloum Pétrole SARL', abonne),
      ...Array.from({ length: 12 }, (_, rang) => bonRepris(rang, abonne, CLIENT)),
    ]);

    await page.getByText(/^Le poste qui émet les bons de livraison : ce poste, au bureau de/).waitFor();
    const prochain = page.getByLabel('Prochain numéro de bon de livraison');
    await expect.poll(() => prochain.inputValue()).toBe('KVR/26/041');
    expect(await ligneSous(prochain).textContent()).toBe('Après KVR/26/040 ; un bon de livraison annulé garde son numéro');
    await capturer('reglages-page', () => page.getByLabel('Prochain numéro de bon de livraison'));
  });

  it('keeps "4 000" as the stored 4000, stops a negative gap on the screen, and shows the rule’s refusal of a reminder', async () => {
    const seuils = section("Seuils d'alerte");
    const enregistrer = seuils.getByRole('button', { name: 'Enregistrer' });
    const essence = page.getByLabel('Sommier bas, essence');
    await expect.poll(() => essence.inputValue()).toMatch(/^4\s000$/);
    await essence.fill('4 000');
    expect(await enregistrer.isDisabled()).toBe(true);

    const avant = await lots();
    const ecart = page.getByLabel('Écart avec la SGP');
    await ecart.fill('-5');
    await enregistrer.click();
    await expect.poll(() => ligneSous(ecart).textContent()).toBe('Écrivez un nombre de litres, zéro ou plus.');
    expect(await lots()).toBe(avant);

    await ecart.fill('50');
    const rappel = page.getByLabel("Rappel d'échéance, avant la date");
    await rappel.fill('120');
    await enregistrer.click();
    await expect.poll(() => ligneSous(rappel).textContent()).toBe("Le rappel d'échéance s'écrit en jours, de 0 à 90.");
    expect(await lots()).toBe(avant);

    await rappel.fill('10');
    await enregistrer.click();
    await seuils.getByRole('status').filter({ hasText: 'Réglages enregistrés.' }).waitFor();
    expect(await reglages()).toMatchObject({ seuil_ecart_sgp_litres: 50, rappel_echeance_jours: 10, seuil_bas_essence_litres: 4000 });
  });

  it('moves the offsets by a millimetre, refuses what it cannot read, and stores the starting template on the first save', async () => {
    await aller('/marketeur/reglages/impression');
    const horizontal = page.getByLabel('Décalage horizontal');
    await horizontal.fill('1,5');
    await page.getByRole('button', { name: 'Décaler à droite de 1 mm' }).click();
    expect(await horizontal.inputValue()).toBe('2,5');
    await expect.poll(() => caseAgrandie().getAttribute('aria-label')).toBe('Case N° agrandie : 2,5 mm à droite');
    expect(await caseAgrandie().textContent()).toContain('KVR/26/041');

    const avant = await lots();
    const enregistrer = page.getByRole('button', { name: 'Enregistrer le réglage' });
    await horizontal.fill('1,55');
    await enregistrer.click();
    await expect.poll(() => ligneSous(horizontal).textContent()).toBe('Écrivez des millimètres : 2 ou 1,5.');
    await horizontal.fill('51');
    await enregistrer.click();
    await expect.poll(() => ligneSous(horizontal).textContent()).toBe("Un décalage va jusqu'à 50 mm, d'un côté ou de l'autre.");
    expect(await lots()).toBe(avant);

    await horizontal.fill('−0,4');
    await expect.poll(() => caseAgrandie().getAttribute('aria-label')).toBe('Case N° agrandie : 0,4 mm à gauche');
    expect(await page.locator('.calage-mots').textContent()).toContain('0,4 mm à gauche');
    expect((await reglages()).gabarit).toBeNull();
    await enregistrer.click();
    await page.getByRole('status').filter({ hasText: 'Réglage enregistré.' }).waitFor();
    const enregistres = await reglages();
    expect(enregistres).toMatchObject({ decalage_horizontal: -4, imprimante_modele: 'Matricielle 24 aiguilles, papier en continu', gabarit_regle_le: '2026-11-09' });
    const gabarit = JSON.parse(enregistres.gabarit as string) as Record<string, unknown>;
    expect(gabarit.nom).toBe('Liasse de 7 exemplaires');
    expect(gabarit).not.toHaveProperty('imprimerLesLibelles');
    await page.getByText('Dernier réglage enregistré le 09/11/2026').waitFor();
  });

  it('sends the test page of the blank form with the offsets as typed, and says when the printer does not answer', async () => {
    await page.getByRole('checkbox', { name: /La liasse porte déjà les libellés/ }).uncheck();
    await page.getByLabel('Décalage horizontal').fill('2');
    await page.getByLabel('Décalage vertical').fill('−1');
    await page.getByRole('button', { name: 'Essai sur papier blanc' }).click();
    await page.getByText("L'essai est parti vers l'imprimante.").waitFor();
    const [envoye, attendu] = await page.evaluate(async () => [
      window.essaiReglages.imprimes().at(-1),
      await window.essaiReglages.essaiAttendu({ horizontal: 20, vertical: -10 }),
    ]);
    expect(envoye).toEqual(attendu);
    expect(await caseAgrandie().textContent()).toContain('N° KVR/26/041');

    await page.evaluate(() => window.essaiReglages.brancherLImprimante(false));
    await page.getByRole('button', { name: 'Essai sur une liasse' }).click();
    await page.getByRole('alert').filter({ hasText: "L'imprimante ne répond pas : vérifiez qu'elle est allumée et reliée à ce poste." }).waitFor();
    await capturer('reglages-impression', () => page.getByRole('button', { name: 'Essai sur une liasse' }));
  });

  it('at the reading level, shows every value with every control disabled and no save', async () => {
    await page.evaluate(() => window.essaiReglages.poserLesZones({ reglages: 'lecture' }));
    // Nothing can be saved at this level: leaving asks nothing.
    await aller('/marketeur/reglages');
    await page.getByLabel('Prochain numéro de bon de livraison').waitFor();
    await section("Seuils d'alerte").getByText('Au-dessus').first().waitFor();
    expect(await page.getByRole('button', { name: 'Enregistrer', exact: true }).count()).toBe(0);
    expect(await page.getByLabel('Nom de la société').isDisabled()).toBe(true);
    expect(await page.getByLabel('Sommier bas, essence').isDisabled()).toBe(true);

    await aller('/marketeur/reglages/impression');
    await page.getByLabel('Décalage horizontal').waitFor();
    expect(await page.getByRole('button', { name: 'Enregistrer le réglage' }).count()).toBe(0);
    for (const champ of await page.locator('form.calage :is(input, select, button)').all()) expect(await champ.isDisabled()).toBe(true);
  });
});

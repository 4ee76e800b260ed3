// The marketer's phone screens of notes and sommiers in Chromium at 390 by 844, over the worker's real
// database and rules (navigateur/pages/bonsTelephone.tsx) with the module's real route table in the phone
// shell: a note's card with its steps, its arrival and its foot, for an entry profile and a reading one; the
// three lists of notes; the sommiers per product and the desktop detail. Screenshots of each.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ligne } from '../src/domaine';
import { type BonsOuverts, CLIENT, id, MAINTENANT, ouvrirLesBonsDEssai, SOMMIERS, STATION } from './bonsDEssai';
import { capturerALaTaille, type NavigateurOuvert, petitesCibles } from './chromium';
import type { ServeurDEssai, SessionDEssai } from './serveur';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;
let lire: BonsOuverts['lire'];
let creer: BonsOuverts['creer'];
let ecrire: BonsOuverts['ecrire'];
let bon: BonsOuverts['bon'];
let geste: BonsOuverts['geste'];
let bonComplete: BonsOuverts['bonComplete'];
let bonImprime: BonsOuverts['bonImprime'];
let cocherJusqua: BonsOuverts['cocherJusqua'];

beforeAll(async () => {
  ({ navigateur, serveur, page, session, destination, lire, creer, ecrire, bon, geste, bonComplete, bonImprime, cocherJusqua } = await ouvrirLesBonsDEssai({
    chemin: '/navigateur/pages/bonsTelephone.html',
    essai: 'essaiBonsTelephone',
    fichier: 'essai-bons-telephone.db',
    compte: '5f8fad5b-d9cb-469f-a165-70867728950e',
    taille: { width: 390, height: 844 },
    attendues: ['SELECT id FROM transporteurs WHERE propre = 1', 'SELECT id FROM reglages_transport', 'SELECT id FROM destinations'],
  }));
  await page.evaluate(() => window.essaiBonsTelephone.montrer('telephone'));
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
}

async function ouvrir(note: string): Promise<void> {
  await aller(`/marketeur/bons-de-livraison/${note}`);
  await page.getByRole('heading', { level: 1, name: /^Bon de livraison / }).waitFor();
}

const cocher = (etape: string) => page.getByRole('button', { name: `Cocher : ${etape}` });
const etapes = () => page.getByRole('list', { name: /^Étapes du bon de livraison/ }).getByRole('listitem');
const etape = (nom: string) => etapes().filter({ has: page.getByText(nom, { exact: true }) });
const arrivee = () => page.getByRole('form', { name: "À l'arrivée à la station" });

describe("a note's card on the phone", () => {
  it('shows a note not printed with its eight steps after the printing, and offers no tick', async () => {
    const note = await bonComplete('essence', 12000);
    await ouvrir(note);
    await expect.poll(() => etapes().locator('.quand').allTextContents()).toEqual(Array(8).fill("Après l'impression"));
    await page.getByText("Ce bon de livraison n'est pas encore imprimé : seul le poste du bureau l'imprime. Ses étapes se cocheront ensuite d'ici.").waitFor();
    expect(await page.getByRole('button', { name: /^Cocher/ }).count()).toBe(0);
    expect(await page.locator('.entete-sous').textContent()).toBe('Station de Kaloum · 0 sur 8');
    await capturerALaTaille(page, 'bons-telephone-fiche-non-imprimee', 390, 844);
  });

  it('reads "Sans objet" for the ECOR exit of a gas-oil note once "Chargé" is ticked', async () => {
    const note = await bonImprime('gasoil', 18000);
    await cocherJusqua(note, 'liquidation_le');
    await ouvrir(note);
    expect(await etape('Sortie ECOR').locator('.quand').textContent()).toBe("Après l'étape 4");
    await cocher('chargé').click();
    await expect.poll(() => etape('Sortie ECOR').locator('.quand').textContent()).toBe('Sans objet');
    await page.getByRole('status').filter({ hasText: "L'étape « Chargé » est cochée." }).waitFor();
    expect(await page.locator('.entete-sous').textContent()).toBe('Station de Kaloum · 6 sur 8');
  });

  it('holds "Livré et signé" until the arrival is noted, then ticks it', async () => {
    const note = await bonImprime('essence', 30000);
    await cocherJusqua(note, 'charge_le');
    await ouvrir(note);
    expect(await cocher('livré et signé').isDisabled()).toBe(true);
    expect(await arrivee().textContent()).toContain("Chargé : 30\u202f000\u00a0L ; 0 s'il ne manque rien");
    await arrivee().getByLabel("Manquant à l'arrivée").fill('abc');
    await arrivee().getByRole('button', { name: "Noter l'arrivée" }).click();
    await arrivee().getByRole('alert').waitFor();
    expect(await cocher('livré et signé').isDisabled()).toBe(true);
    await capturerALaTaille(page, 'bons-telephone-fiche-arrivee', 390, 844);
    expect(await petitesCibles(page)).toEqual([]);

    await arrivee().getByLabel("Manquant à l'arrivée").fill('200');
    await arrivee().getByRole('button', { name: "Noter l'arrivée" }).click();
    await arrivee().waitFor({ state: 'detached' });
    expect(await bon(note)).toMatchObject({ manquant_litres: 200, contre_plein_litres: 200 });
    await cocher('livré et signé').click();
    await page.getByRole('link', { name: 'Réclamer le bon de retour : 622 12 34 56' }).waitFor();
    expect(await page.getByRole('link', { name: /^Réclamer le bon de retour/ }).getAttribute('href')).toBe('tel:622123456');
    expect((await bon(note)).livre_signe_le).toBe(MAINTENANT);
    await capturerALaTaille(page, 'bons-telephone-fiche-retour', 390, 844);
  });

  it('writes one step for two quick taps, unticks it, and frees the button after a refusal', async () => {
    const note = await bonImprime('essence', 20000);
    await ouvrir(note);
    await cocher('édité et signé').dblclick();
    await cocher('douane').waitFor();
    expect(await bon(note)).toMatchObject({ edite_signe_le: MAINTENANT, douane_le: null });
    await page.getByRole('button', { name: 'Décocher « Édité et signé »' }).click();
    await cocher('édité et signé').waitFor();
    expect((await bon(note)).edite_signe_le).toBeNull();

    await page.evaluate(() => window.essaiBonsTelephone.echouer({ code: 'etape', message: 'Cette étape est déjà cochée ailleurs.' }));
    await cocher('édité et signé').click();
    await page.getByRole('alert').filter({ hasText: 'Cette étape est déjà cochée ailleurs.' }).waitFor();
    expect(await cocher('édité et signé').isEnabled()).toBe(true);
    await page.evaluate(() => window.essaiBonsTelephone.echouer());
    await cocher('édité et signé').click();
    await page.getByRole('alert').filter({ hasText: "Ce changement n'a pas pu être enregistré sur ce téléphone. Réessayez." }).waitFor();
    expect(await cocher('édité et signé').isEnabled()).toBe(true);
    expect((await bon(note)).edite_signe_le).toBeNull();
  });

  it('ticks nothing with the second tap of a double tap that lands on the next step drawn meanwhile', async () => {
    const note = await bonImprime('essence', 21000);
    await ouvrir(note);
    await cocher('édité et signé').click();
    await cocher('douane').waitFor();
    // The second tap of the same gesture, as a slow phone delivers it: after the next step's button is drawn.
    const { x, y, width, height } = (await cocher('douane').boundingBox())!;
    await page.mouse.move(x + width / 2, y + height / 2);
    await page.mouse.down({ clickCount: 2 });
    await page.mouse.up({ clickCount: 2 });
    // A deliberate tap next: had the double tap's second ticked "Douane", this one would tick the step after.
    await cocher('douane').click();
    await cocher('déclaration SGP').waitFor();
    expect(await bon(note)).toMatchObject({ edite_signe_le: MAINTENANT, douane_le: MAINTENANT, declaration_sgp_le: null });
  });

  it('shows a reading profile the steps, without the tick or the arrival', async () => {
    const note = await bonImprime('essence', 15000);
    await cocherJusqua(note, 'charge_le');
    await page.evaluate(() => window.essaiBonsTelephone.poserLesZones({ bons_livraison: 'lecture' }));
    try {
      await ouvrir(note);
      await expect.poll(() => etapes().count()).toBe(8);
      expect(await etape('Livré et signé').locator('.quand').textContent()).toBe('Prochaine étape');
      expect(await page.getByRole('button', { name: /^Cocher/ }).count()).toBe(0);
      expect(await arrivee().count()).toBe(0);
    } finally {
      await page.evaluate(() => window.essaiBonsTelephone.poserLesZones({}));
    }
  });
});

describe('the notes lists on the phone', () => {
  const liste = (nom: string) => page.getByRole('button', { name: nom, exact: true });
  const carte = (titre: string | RegExp) => page.getByRole('region', { name: titre });

  it('lists the orders to serve, the notes in progress and the finished ones by month, a taken-over note among them', async () => {
    const commande = await geste('creerCommande', {
      recu_le_client: '2026-11-09', client_id: CLIENT, station_id: STATION, produit_id: 'gasoil', quantite_litres: 2_000_000,
      destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
    });
    const rendu = await bonImprime('essence', 9000);
    await cocherJusqua(rendu, 'charge_le');
    await geste('enregistrerArrivee', rendu, { manquant: 0, contrePlein: 0, regleSurPlace: false });
    await geste('cocherEtape', rendu, 'livre_signe_le');
    await geste('cocherEtape', rendu, 'retour_recu_le');
    await ecrire([
      creer('bons_livraison', id(50), {
        annee: 2026, numero: 90, date_bon: '2026-10-04', client_id: CLIENT, client_nom: 'Station Kaloum', station_nom: 'Station de Kaloum',
        destination_id: destination.id, destination_nom: destination.nom, produit_id: 'gasoil', quantite_litres: 12000, regime_id: 'ttc-reseau',
        depot_id: destination.depot_id, prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000, prefixe: 'ESS', reimpressions: 0,
        contre_plein_regle_sur_place: 0, cree_par: null, bon_commande_id: null, sommier_id: null, transporteur_id: null,
        repris_le: '2026-11-05T08:00:00.000Z', reprise_id: id(51),
      }),
    ]);

    await aller('/marketeur/bons-de-livraison');
    await carte('Bons de livraison en cours').waitFor();
    expect(await liste('En cours').getAttribute('aria-pressed')).toBe('true');
    expect(await carte('Bons de livraison en cours').getByRole('link').count()).toBeGreaterThan(3);
    await capturerALaTaille(page, 'bons-telephone-en-cours', 390, 844);

    await liste('À traiter').click();
    const aTraiter = carte('Bons de commande à traiter');
    const ligne = aTraiter.getByRole('link').filter({ has: page.getByText('2\u202f000\u202f000\u00a0L de gasoil, plusieurs bons de livraison') });
    expect(await ligne.textContent()).toMatch(/^Numéro à venir · Station Kaloum/);
    expect(await ligne.textContent()).toContain('À traiter');
    expect(await ligne.getAttribute('href')).toContain(`/marketeur/bons-de-commande/${commande as string}`);
    await capturerALaTaille(page, 'bons-telephone-a-traiter', 390, 844);

    await liste('Retour reçu').click();
    await carte(/^Novembre · 9\s000\sL$/).waitFor();
    const [{ numero }] = (await lire('SELECT numero FROM bons_livraison WHERE id = ?', [rendu])) as [{ numero: number }];
    expect(await carte(/^Novembre/).getByRole('link').textContent()).toContain(`/${String(numero).padStart(3, '0')}`);
    expect(await carte(/^Octobre · 12\s000\sL$/).getByRole('link').textContent()).toMatch(/\/090.*Repris/);
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'bons-telephone-retour-recu', 390, 844);
  });

  it('keeps the chosen list through a reload', async () => {
    await aller('/marketeur/bons-de-livraison?onglet=a_traiter');
    await page.reload();
    await page.waitForFunction(() => window.essaiBonsTelephone !== undefined);
    await page.evaluate((s) => window.essaiBonsTelephone.preparer('essai-bons-telephone.db', s as never), session);
    await page.evaluate(() => window.essaiBonsTelephone.montrer('telephone'));
    await carte('Bons de commande à traiter').waitFor();
    expect(await liste('À traiter').getAttribute('aria-pressed')).toBe('true');
  });
});

describe('the sommiers on the phone', () => {
  it('lists the open sommiers per product, the one in gap first, under the SGP tile, and opens the desktop detail in view', async () => {
    await ecrire([
      creer('situations_sgp', id(60), { date_situation: '2026-11-08', saisie_par: null }),
      creer('lignes_situation_sgp', id(61), {
        situation_id: id(60), sommier_id: SOMMIERS.gasoil.id, code_sommier: null, solde_local_litres: 1000, solde_sgp_litres: 0,
        explication: null, expliquee_le: null,
      }),
    ]);
    await aller('/marketeur/sommiers');
    const tuile = page.getByRole('link', { name: /^Situation de la SGP du 08\/11/ });
    await tuile.waitFor();
    expect(await tuile.textContent()).toMatch(/1 écart : 4418, [+−][\d\s]+\sL chez vous$/);
    const gasoil = page.getByRole('region', { name: /^Gasoil · / });
    expect(await gasoil.getByRole('link').first().textContent()).toMatch(/^4418 · MT Kaloum.*Écart/);
    expect(await page.getByRole('region', { name: /^Essence · / }).getByRole('link').count()).toBe(1);
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'sommiers-telephone', 390, 844);

    await gasoil.getByRole('link').first().click();
    const detail = page.locator('.bureau .detail-du-sommier');
    await detail.waitFor();
    await expect.poll(() => detail.evaluate((d) => d.getBoundingClientRect().top < innerHeight)).toBe(true);
    await capturerALaTaille(page, 'sommiers-telephone-detail', 390, 844);
    await page.evaluate(() => window.essaiBonsTelephone.montrer('poste'));
    await page.locator('.detail-du-sommier').waitFor();
    await capturerALaTaille(page, 'sommiers-telephone-detail', 1366, 768);
    await page.setViewportSize({ width: 390, height: 844 });
    await page.evaluate(() => window.essaiBonsTelephone.montrer('telephone'));
  });
});

// The equalisation screen in Chromium over the worker's real database (the module's test page
// navigateur/pages/listesMarketeur.tsx, with the real route table). First over a company whose server
// holds no reference data, so no price structure; then over one that does, with a note of 3 November
// printed, a note of 4 November taken over from earlier tools and never printed, and a settlement
// received in September, a month without notes. The page's clock is 9 November 2026. Screenshots at both
// sizes, in both shells.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/listesMarketeur.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e6000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const STATION = id(2);
const COMMANDE = id(3);
const BON = id(4);
const REPRIS = id(5);
const RECEPTION = id(6);
const DOSSIER = id(7);
const SOMMIER = id(8);
const REGLEMENT = id(9);
const VOLUME_ILLISIBLE = "Le volume s'écrit en litres, plus grand que zéro.";

const simulation = (page: Page) => page.getByRole('region', { name: "Simuler une livraison avant de l'accepter" });
const volume = (page: Page) => page.getByLabel('Volume');

describe('without any price structure', () => {
  let navigateur: NavigateurOuvert;
  let serveur: ServeurDEssai;
  let page: Page;

  beforeAll(async () => {
    navigateur = await ouvrirLeNavigateur({ essais: true });
    page = await navigateur.ouvrirUnOnglet(PAGE);
    serveur = await demarrerLeServeur(new URL(page.url()).origin);
    const session = await serveur.connecter('2f8fad5b-d9cb-469f-a165-70867728950e');
    await page.waitForFunction(() => window.essaiListesBons !== undefined);
    await page.evaluate((s) => window.essaiListesBons.preparer('essai-perequation-vide.db', s as never), session);
    await page.evaluate((a) => window.essaiListesBons.synchroniser(a), accesDeSynchro(serveur, session));
    await attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, 'SELECT id FROM reglages_marketeur');
  }, 120_000);
  afterAll(async () => {
    await serveur?.fermer();
    await navigateur?.fermer();
  });

  it('reads an equalisation of 0 and simulates nothing', async () => {
    await allerDansLesListes(page, '/marketeur/perequation');
    await page.getByText('0 GNF par litre en réseau, quelle que soit la destination', { exact: false }).waitFor();
    await page.locator('section[aria-label="Par livraison"][aria-busy="false"]').waitFor();
    expect(await simulation(page).getByText("L'État paiera").count()).toBe(0);
    await page.getByRole('heading', { name: "Rien à régler avec l'État" }).waitFor();
  });
});

describe('with notes, one taken over, and settlements', () => {
  let navigateur: NavigateurOuvert;
  let serveur: ServeurDEssai;
  let page: Page;
  let session: SessionDEssai;

  const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
  const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
  const ecrire = (ecritures: Ecriture[]) =>
    page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
  const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
  const combien = async (sql: string) => Number((await lire(sql))[0]!.n);
  const titreDuLivre = () => page.locator('.ecran-de-la-perequation h2').nth(1);
  const livre = () => page.locator('table.table-du-livre');

  /** On a phone, the ledger and the deliveries, each scrolled into view. */
  async function capturerLeTelephone(): Promise<void> {
    await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    for (const [nom, partie] of [['livre', livre()], ['livraisons', page.getByRole('table', { name: 'Par livraison' })]] as const) {
      await partie.scrollIntoViewIfNeeded();
      await capturerALaTaille(page, `perequation-telephone-${nom}`, 390, 844);
    }
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
    await livre().waitFor();
  }

  /** A client's station, a printed note of 3 November served from its order, a note taken over and a September settlement. */
  async function ecrireLaSociete(destination: Ligne, transporteur: Ligne): Promise<void> {
    const le = '2026-11-03T08:00:00.000Z';
    const note = {
      annee: 2026, client_id: KALOUM, client_nom: 'Kaloum Pétrole', destination_id: destination.id, destination_nom: destination.nom,
      produit_id: 'essence', quantite_litres: 10000, regime_id: 'ttc-reseau', depot_id: destination.depot_id, prix_vente: 1_200_000,
      tarif_destination: 45000, perequation: 55000, prefixe: 'KVR', reimpressions: 0, contre_plein_regle_sur_place: 0, cree_par: null,
      apporteur_id: null, apporteur_par_litre: null, retour_recu_le: null, charge_litres: null, manquant_litres: null, contre_plein_litres: null,
    };
    await ecrire([
      creer('clients', KALOUM, { nom: 'Kaloum Pétrole', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
      creer('stations_client', STATION, {
        client_id: KALOUM, nom: 'Station de Kaloum', destination_id: destination.id, adresse: null, gerant: null, gerante: null,
        telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
      }),
      creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-04-01', depot_id: null }),
      creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-03-20', validee_tonnes: 750, validee_le: '2026-03-25' }),
      creer('sommiers', SOMMIER, {
        reception_id: RECEPTION, dossier_id: DOSSIER, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-04-01',
        quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
      }),
      creer('bons_commande', COMMANDE, {
        numero: null, recu_le_client: '2026-11-02', client_id: KALOUM, station_id: STATION, produit_id: 'essence', quantite_litres: 10000,
        destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null,
        annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
      }),
      creer('paiements_perequation', REGLEMENT, {
        date_paiement: '2026-09-15', sens: 'recu', montant: 2_000_000, objet: 'Août 2026', annule_le: null, annule_motif: null,
      }),
    ]);
    await ecrire([
      creer('bons_livraison', BON, {
        ...note, numero: 40, date_bon: '2026-11-03', bon_commande_id: COMMANDE, station_nom: 'Station de Kaloum', transporteur_id: transporteur.id,
        transporteur_nom: transporteur.nom, sommier_id: SOMMIER, imprime_le: le, edite_signe_le: le, douane_le: le, declaration_sgp_le: le,
        liquidation_le: le, sortie_ecor_le: le, charge_le: le, arrivee_saisie_le: le, livre_signe_le: le, charge_litres: 10000,
        manquant_litres: 0, contre_plein_litres: 0,
      }),
      creer('bons_livraison', REPRIS, {
        ...note, numero: 12, date_bon: '2026-11-04', bon_commande_id: null, station_nom: null, transporteur_id: null, transporteur_nom: null,
        sommier_id: null, imprime_le: null, edite_signe_le: null, douane_le: null, declaration_sgp_le: null, liquidation_le: null,
        sortie_ecor_le: null, charge_le: null, arrivee_saisie_le: null, livre_signe_le: null, annule_le: null,
        repris_le: '2026-11-05T08:00:00.000Z', reprise_id: id(10),
      }),
    ]);
  }

  beforeAll(async () => {
    ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-perequation.db'));
    for (const sql of ['SELECT id FROM destinations', 'SELECT id FROM structures_prix', 'SELECT id FROM transporteurs WHERE propre = 1']) await arrive(sql);
    const [destination] = await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1');
    const [transporteur] = await lire('SELECT * FROM transporteurs WHERE propre = 1');
    await page.evaluate(() => window.essaiListesBons.poserLesGestes(['annuler']));
    await ecrireLaSociete(destination!, transporteur!);
    await arrive(`SELECT id FROM bons_livraison WHERE id = '${REPRIS}'`);
    await allerDansLesListes(page, '/marketeur/perequation');
  }, 120_000);
  afterAll(async () => {
    await serveur?.fermer();
    await navigateur?.fermer();
  });

  it('counts the note taken over in the ledger and the list, and a September settlement in the year only', async () => {
    await expect.poll(() => livre().locator('thead th').allInnerTexts()).toEqual(['Le solde de la péréquation, par mois et depuis janvier, le réglé et le reste, en GNF', 'Novembre', 'Depuis janvier 2026']);
    const reste = livre().locator('tbody tr').last();
    // Two notes of 10 000 L at 550 − 450 GNF the litre; the September settlement settles notes outside the ledger.
    expect(await reste.locator('td').allInnerTexts()).toEqual(['+2\u202f000\u202f000', '+2\u202f000\u202f000']);
    expect(await livre().locator('tbody tr').nth(3).locator('td').allInnerTexts()).toEqual(['0', '+2\u202f000\u202f000']);
    expect(await titreDuLivre().innerText()).toBe("L'État vous doit");
    await page.getByText("Reçu de l'État le 15/09/2026 · 2\u202f000\u202f000 GNF · Août 2026").waitFor();
    const par = page.getByRole('table', { name: 'Par livraison' });
    await expect.poll(() => par.locator('tbody tr').first().innerText()).toContain('Novembre 2026 · 2 bons de livraison');
    expect(await par.getByText('KVR/26/012').count()).toBe(1);

    await allerDansLesListes(page, '/marketeur/resultat');
    await expect.poll(() => page.locator('.chiffres-de-liste .kpi').first().innerText()).toContain('1 bon de livraison');
    await allerDansLesListes(page, '/marketeur/perequation');
  });

  it('simulates the latest note by default, and shows no result for a volume of 0 or a text', async () => {
    await simulation(page).getByText("L'État paiera").waitFor();
    expect(await volume(page).inputValue()).toBe('10\u202f000');
    for (const saisi of ['0', 'abc']) {
      await volume(page).fill(saisi);
      await simulation(page).getByText(VOLUME_ILLISIBLE).waitFor();
      expect(await simulation(page).getByText("L'État paiera").count(), saisi).toBe(0);
    }
    await volume(page).fill('40 000');
    await simulation(page).getByText("L'État paiera").waitFor();
    expect(await simulation(page).getByText('Après cette livraison,', { exact: false }).count()).toBe(1);
    expect(await simulation(page).getByRole('link', { name: 'Accepter : saisir le bon de commande' }).count()).toBe(1);
  });

  it('refuses a settlement of 0 without writing it, then notes one that leaves nothing to settle, and cancels it', async () => {
    await page.getByRole('button', { name: "Noter un règlement de l'État" }).click();
    const dialogue = page.getByRole('dialog', { name: "Noter un règlement de l'État" });
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Annuler');
    await dialogue.getByLabel('Montant').fill('0');
    await dialogue.getByRole('button', { name: 'Enregistrer le règlement' }).click();
    await dialogue.getByText("Le montant s'écrit en francs, plus grand que zéro.").waitFor();
    expect(await combien('SELECT count(*) AS n FROM paiements_perequation')).toBe(1);

    await dialogue.getByLabel('Montant').fill('2 000 000');
    await dialogue.getByLabel('Période réglée').fill('Novembre 2026');
    await page.keyboard.press('Control+Enter');
    await dialogue.waitFor({ state: 'detached' });
    await expect.poll(() => titreDuLivre().innerText()).toBe("Rien à régler avec l'État");
    await capturerSurLesDeuxCoques(page, 'perequation', () => page.getByRole('heading', { name: 'Péréquation', level: 1 }));
    await capturerLeTelephone();

    const ligne = page.locator('.reglements-de-l-etat li').filter({ hasText: 'Novembre 2026' });
    await ligne.getByRole('button', { name: 'Annuler le règlement' }).click();
    const question = page.getByRole('dialog', { name: 'Annuler ce règlement de 2\u202f000\u202f000 GNF ?' });
    await question.getByLabel('Motif').fill('saisi deux fois');
    await question.getByRole('button', { name: 'Annuler le règlement' }).click();
    await ligne.getByText('annulé : saisi deux fois').waitFor();
    await expect.poll(() => titreDuLivre().innerText()).toBe("L'État vous doit");
  });
});

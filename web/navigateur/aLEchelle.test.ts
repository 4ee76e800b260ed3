// The marketer's screens at a fifth of a real company's size (20 000 delivery notes, 4 000 orders, 6 000
// invoices, ambrelune-compagnie --diviseur 5), received by a new device through its download stream: each
// built screen opens, the lists search and change tab, a write shows in the open list, and none of it ends on
// an error page or on the sentence of a failed screen. Then the haulier's trip list and travel costs on a
// second device of the same company. No time is asserted: the benchmarks measure.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { ECRAN_EN_ECHEC } from '../src/socle/coques/EcranEnEchec';
import { RANGEES_PAR_LOT } from '../src/socle/listes/useRangeesDessinees';
import { attendreQue, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { ABONNE, SESSION_DE_LA_COMPAGNIE, type ServeurDeLaCompagnie, servirLaCompagnie } from './compagnie';

const PAGE = '/navigateur/pages/listesMarketeur.html';
const LONGTEMPS = 300_000;

let navigateur: NavigateurOuvert;
let compagnie: ServeurDeLaCompagnie;
let page: Page;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
async function aller(adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
}
const rangees = () => page.getByRole('table').locator('tbody tr');
/** The stream's steps bring the rows a part at a time; its checkpoint ends the first download. */
const PREMIERE_DESCENTE_FAITE = "SELECT 1 FROM moteur WHERE cle = 'premiere_descente_faite' AND valeur = 1";

/** The screen shows its title, and neither React Router's error page nor a failed screen's sentence. */
async function sansEchec(): Promise<void> {
  await page.getByRole('heading', { level: 1 }).first().waitFor({ timeout: LONGTEMPS });
  expect(await page.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
  expect(await page.getByText('Unexpected Application Error').count()).toBe(0);
}

beforeAll(async () => {
  compagnie = await servirLaCompagnie(5);
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiListesBons !== undefined);
  await page.evaluate((s) => window.essaiListesBons.preparer('echelle.db', s), SESSION_DE_LA_COMPAGNIE);
  await page.evaluate((a) => window.essaiListesBons.synchroniser(a), compagnie.acces);
  await attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, PREMIERE_DESCENTE_FAITE, LONGTEMPS);
  expect(((await lire('SELECT count(*) AS n FROM bons_livraison'))[0]!.n as number) > 19_000).toBe(true);
}, LONGTEMPS);
afterAll(async () => {
  await navigateur?.fermer();
  await compagnie?.fermer();
});

describe('a fifth of a real company', { timeout: LONGTEMPS }, () => {
  it('opens the note list, searches it and changes tab', async () => {
    await aller('/marketeur/bons-de-livraison');
    await sansEchec();
    await rangees().first().waitFor({ timeout: LONGTEMPS });
    const [{ client_nom }] = (await lire("SELECT client_nom FROM bons_livraison WHERE numero IS NOT NULL LIMIT 1")) as [{ client_nom: string }];
    await page.getByLabel('Chercher par numéro de bon de livraison ou par client').fill(client_nom.split(' ')[0]!);
    await rangees().first().waitFor({ timeout: LONGTEMPS });
    await page.getByRole('tab').nth(1).click();
    await sansEchec();
  });

  it('opens the home, computed in the worker over every note, order and invoice, its notes in progress drawn as the user scrolls, and the header search', async () => {
    await aller('/marketeur');
    await sansEchec();
    await page.getByRole('heading', { level: 1, name: 'Accueil' }).waitFor({ timeout: LONGTEMPS });
    await page.getByRole('region', { name: 'Bons de commande à traiter' }).waitFor({ timeout: LONGTEMPS });
    const enCours = page.getByRole('region', { name: 'Bons de livraison en cours' }).locator('tbody tr');
    await enCours.first().waitFor({ timeout: LONGTEMPS });
    expect(await enCours.count()).toBe(RANGEES_PAR_LOT);
    await enCours.last().scrollIntoViewIfNeeded();
    await page.waitForFunction((lot) => document.querySelectorAll('section[aria-label="Bons de livraison en cours"] tbody tr').length > lot, RANGEES_PAR_LOT, {
      timeout: LONGTEMPS,
    });
    const [{ client_nom }] = (await lire('SELECT client_nom FROM bons_livraison LIMIT 1')) as [{ client_nom: string }];
    await aller(`/marketeur/recherche?q=${encodeURIComponent(client_nom.split(' ')[0]!)}`);
    await sansEchec();
    await page.getByRole('region', { name: 'Bons de livraison' }).getByRole('link').first().waitFor({ timeout: LONGTEMPS });
  });

  it('opens the order list, a note’s card and an order’s card', async () => {
    await aller('/marketeur/bons-de-commande');
    await sansEchec();
    await rangees().first().waitFor({ timeout: LONGTEMPS });
    const [bon] = await lire('SELECT id FROM bons_livraison WHERE numero IS NOT NULL ORDER BY numero DESC LIMIT 1');
    await aller(`/marketeur/bons-de-livraison/${String(bon!.id)}`);
    await sansEchec();
    const [commande] = await lire('SELECT id FROM bons_commande WHERE numero IS NOT NULL ORDER BY numero DESC LIMIT 1');
    await aller(`/marketeur/bons-de-commande/${String(commande!.id)}`);
    await sansEchec();
  });

  it('opens the client list, searches it and opens a client’s card', async () => {
    await aller('/marketeur/clients');
    await sansEchec();
    const clients = page.getByRole('table', { name: 'Liste des clients' }).locator('tbody tr');
    await clients.first().waitFor({ timeout: LONGTEMPS });
    const [client] = (await lire('SELECT id, nom FROM clients WHERE actif = 1 ORDER BY nom LIMIT 1')) as [{ id: string; nom: string }];
    await page.getByLabel('Chercher un client par son nom, une de ses stations, une ville ou un téléphone').fill(client.nom);
    await clients.filter({ hasText: client.nom }).first().waitFor({ timeout: LONGTEMPS });
    await aller(`/marketeur/clients/${client.id}`);
    await page.getByRole('heading', { level: 1, name: client.nom }).waitFor({ timeout: LONGTEMPS });
    await page.getByRole('heading', { name: /^Ses bons de commande/ }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it('opens the new invoice, its clients and notes read in the worker, and an invoice’s card', async () => {
    await aller('/marketeur/reglements-des-clients/nouvelle-facture');
    await page.getByRole('heading', { level: 1, name: 'Nouvelle facture' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    const [facture] = await lire('SELECT id FROM factures_clients WHERE numero IS NOT NULL AND annule_le IS NULL ORDER BY datee_du DESC LIMIT 1');
    await aller(`/marketeur/reglements-des-clients/factures/${String(facture!.id)}`);
    await page.getByRole('heading', { name: /^Ses bons de livraison/ }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it.each([
    ['the reception list', '/marketeur/receptions'],
    ['the request to SONAP', '/marketeur/receptions/nouvelle'],
    ["a ship's arrival", '/marketeur/receptions/arrivee'],
    ['the new note', '/marketeur/bons-de-livraison/nouveau'],
    ['the new order', '/marketeur/bons-de-commande/nouveau'],
    ['the new client', '/marketeur/clients/nouveau'],
    ['the settings', '/marketeur/reglages'],
    ['the print settings', '/marketeur/reglages/impression'],
    ['my account', '/marketeur/compte'],
  ])('opens %s', async (_, adresse) => {
    await aller(adresse);
    await sansEchec();
  });

  it('opens the sommiers with a sommier\'s notes, and the comparison with the SGP position at a past day', async () => {
    await aller('/marketeur/sommiers');
    await page.getByRole('region', { name: /^Détail du sommier / }).getByText('Les bons de livraison qui ont puisé dedans').waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await aller('/marketeur/sommiers/situation-sgp');
    await page.getByLabel('Date de la situation').fill('01/10/2026');
    await page.getByRole('heading', { name: /^Sommiers ouverts au 01\/10\/2026/ }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it("opens a supply file's card, read in the worker, and its arrival read again", async () => {
    const [dossier] = await lire('SELECT dossier_id AS id FROM sommiers ORDER BY ouvert_le DESC LIMIT 1');
    await aller(`/marketeur/receptions/${String(dossier!.id)}`);
    await page.getByRole('heading', { name: 'Le dossier' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await aller(`/marketeur/receptions/${String(dossier!.id)}/arrivee`);
    await page.getByRole('button', { name: "Noter l'arrivée et les sommiers" }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it('opens the reference data screen, searches its grid and opens an earlier month', async () => {
    await aller('/marketeur/referentiels');
    await sansEchec();
    const grille = page.locator('section').filter({ has: page.getByRole('heading', { name: /^Grille des tarifs/ }) });
    await grille.waitFor({ timeout: LONGTEMPS });
    await grille.locator('tbody tr').first().waitFor({ timeout: LONGTEMPS });
    expect(await page.locator('section').filter({ has: page.getByRole('heading', { name: 'Le prix de vos stations' }) }).locator('li').count()).toBeGreaterThan(0);
    await page.getByLabel('Chercher une destination').fill('a');
    await grille.locator('tbody tr').first().waitFor({ timeout: LONGTEMPS });
    await page.getByRole('button', { name: 'Ouvrir' }).first().click();
    await page.getByText('Affichée', { exact: true }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it('opens the charges and the result, and searches them', async () => {
    await aller('/marketeur/charges');
    await page.getByRole('button', { name: 'Enregistrer la charge' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.getByLabel('Chercher une charge').fill('loyer');
    await page.locator('section[aria-label="Les charges"][aria-busy="false"]').waitFor({ timeout: LONGTEMPS });
    await aller('/marketeur/resultat');
    await page.getByRole('table', { name: 'Résultat par mois' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.getByLabel('Chercher une opération').fill('kindia');
    await page.locator('section[aria-label="Résultat par opération"][aria-busy="false"]').waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it('opens the take-over and checks a note file against every note, their keys read in the worker', async () => {
    const [bon] = await lire('SELECT prefixe, annee, numero FROM bons_livraison WHERE numero IS NOT NULL LIMIT 1');
    const numero = `${String(bon!.prefixe)}/${String(bon!.annee).slice(2)}/${String(bon!.numero).padStart(3, '0')}`;
    await aller('/marketeur/reprise-des-donnees');
    await sansEchec();
    const fichier = `N°;Date;Client;Produit;Qté;Transporteur\n${numero};01/10/2025;Client;Essence;33 000;Bah\n`;
    await page.locator('input[type=file]').setInputFiles({ name: 'bons.csv', mimeType: 'text/csv', buffer: Buffer.from(fichier) });
    await page.getByRole('heading', { name: /Le compte rendu/ }).waitFor({ timeout: LONGTEMPS });
    expect(await page.locator('.reprise-chiffres .val').allInnerTexts()).toEqual(['1', '0', '0']);
    await sansEchec();
  });

  it("opens the carrier list, searches it, and opens a carrier's card", async () => {
    await aller('/marketeur/transporteurs');
    await page.getByRole('table', { name: 'Liste des transporteurs' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.getByLabel('Chercher un transporteur par nom, immatriculation ou chauffeur').fill('transports');
    await page.getByRole('table', { name: 'Liste des transporteurs' }).locator('tbody tr').first().waitFor({ timeout: LONGTEMPS });
    await page.getByRole('table', { name: 'Liste des transporteurs' }).locator('tbody tr a').first().click();
    await page.getByRole('table', { name: 'Ses factures et leurs bons de livraison' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it('opens the carrier invoice list, searches it and changes tab', async () => {
    await aller('/marketeur/factures-des-transporteurs?groupe=mois');
    await page.getByRole('table', { name: 'Liste des factures des transporteurs' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.getByLabel('Chercher une facture').fill('kvr');
    await page.getByRole('tab').nth(3).click();
    await page.locator('section.card[aria-busy="false"]').first().waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it("opens a carrier invoice's card from the list", async () => {
    await aller('/marketeur/factures-des-transporteurs?periode=tout');
    const liste = page.getByRole('table', { name: 'Liste des factures des transporteurs' });
    await liste.locator('tbody tr a').first().click({ timeout: LONGTEMPS });
    await page.getByRole('table', { name: 'Contrôle ligne à ligne' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it("opens the new carrier invoice form on the busiest carrier's notes, and ticks one", async () => {
    await aller('/marketeur/factures-des-transporteurs/nouvelle');
    await page.getByRole('button', { name: 'Enregistrer la facture' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.locator('.facture-bon input:not([disabled])').first().check({ timeout: LONGTEMPS });
    await page.getByRole('complementary', { name: 'Montant calculé' }).getByText('Net à payer').waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it('opens the received invoices over the whole time, searches them, changes tab and groups them by issuer', async () => {
    await aller('/marketeur/factures-recues?periode=tout&groupe=emetteur');
    await page.getByRole('table', { name: 'Liste des factures reçues' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.getByLabel('Chercher une facture').fill('sgp');
    await page.getByRole('tab', { name: /^Payées/ }).click();
    await page.locator('section.card[aria-busy="false"]').first().waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it('opens the client payments over the whole time, filters them on a state and groups them by client', async () => {
    await aller('/marketeur/reglements-des-clients?periode=tout');
    await page.getByRole('table', { name: 'Les factures et leurs règlements' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.getByRole('button', { name: 'À encaisser', exact: true }).click();
    await page.getByRole('button', { name: /^Grouper la liste/ }).click();
    await page.getByRole('option', { name: 'Par client' }).click();
    await page.locator('section.card[aria-busy="false"]').first().waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it('opens the business bringers with both statements, and searches them', async () => {
    await aller('/marketeur/ceux-qui-rapportent-l-affaire');
    await page.getByRole('heading', { name: /^Relevé de novembre/ }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.getByLabel('Chercher une personne, une station ou un client').fill('kaloum');
    await page.locator(`section[aria-label="Ceux qui rapportent l'affaire"][aria-busy="false"]`).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it("opens a business bringer's card, read in the worker from the person's notes, and another month's statement", async () => {
    const [personne] = await lire('SELECT apporteur_id AS id FROM bons_livraison WHERE apporteur_id IS NOT NULL GROUP BY apporteur_id ORDER BY count(*) DESC LIMIT 1');
    await aller(`/marketeur/ceux-qui-rapportent-l-affaire/${String(personne!.id)}`);
    await page.getByRole('heading', { name: /^Relevé d/ }).first().waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    const mois = page.getByLabel('Mois du relevé');
    await mois.selectOption({ index: 3 });
    await page.getByRole('heading', { name: /^Relevé d/ }).first().waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it('opens the equalisation, searches its deliveries and simulates a volume', async () => {
    await aller('/marketeur/perequation');
    await page.locator('table.table-du-livre').waitFor({ timeout: LONGTEMPS });
    await page.getByRole('table', { name: 'Par livraison' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.getByLabel('Chercher une livraison').fill('kindia');
    await page.locator('section[aria-label="Par livraison"][aria-busy="false"]').waitFor({ timeout: LONGTEMPS });
    await page.getByLabel('Volume').fill('30000');
    await sansEchec();
  });

  it('opens the situations, every note, invoice and settlement read in the worker, over the whole time and its last page', async () => {
    await aller('/marketeur/situations');
    await page.getByRole('table', { name: 'Situation du mois' }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await page.getByRole('button', { name: /^Période : / }).click();
    await page.getByRole('dialog', { name: 'Choisir la période' }).getByRole('button', { name: /^Toute la période/ }).click();
    await page.getByRole('table', { name: 'Situation globale' }).waitFor({ timeout: LONGTEMPS });
    await page.locator('.blocs-des-situations[aria-busy="false"]').waitFor({ timeout: LONGTEMPS });
    await page.getByRole('button', { name: 'Suivante' }).click();
    await page.locator('.blocs-des-situations[aria-busy="false"]').waitFor({ timeout: LONGTEMPS });
    expect(await page.getByText(/^Page 2 sur /).count()).toBe(1);
    await sansEchec();
  });

  it('shows a new order in the open order list', async () => {
    await aller('/marketeur/bons-de-commande');
    await rangees().first().waitFor({ timeout: LONGTEMPS });
    const [modele] = await lire('SELECT * FROM bons_commande WHERE annule_le IS NULL AND clos_le IS NULL LIMIT 1');
    const nouvelle: Record<string, unknown> = { ...modele!, numero: null, recu_le_client: '2026-11-20' };
    delete nouvelle.id;
    await page.evaluate(
      ([donnees, abonne, appareil]) =>
        window.essaiListesBons.ecrire([{ table: 'bons_commande', operation: 'PUT', id: 'e9000000-0000-4000-8000-000000000001', donnees }], {
          abonneId: abonne,
          utilisateurId: null,
          appareilId: appareil,
          emetteur: true,
          maintenant: '2026-11-20T10:00:00.000Z',
        }),
      [nouvelle, ABONNE, SESSION_DE_LA_COMPAGNIE.appareil.id] as const,
    );
    await page.getByLabel('Chercher par numéro de bon de commande ou par client').fill('à venir');
    await expect.poll(() => rangees().locator('td:first-child .mono').allTextContents(), { timeout: LONGTEMPS }).toContain('à venir');
    await sansEchec();
  });

  it('shows the phone menu with its counters', async () => {
    await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await aller('/marketeur/menu');
    await page.getByRole('link', { name: /Bons de livraison/ }).first().waitFor({ timeout: LONGTEMPS });
    expect(await page.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it("opens the phone's home and money screens, read in the worker, the notes in progress drawn a batch at a time", async () => {
    await aller('/marketeur');
    const enCours = page.getByRole('region', { name: 'Bons de livraison en cours' }).locator('.ligne-de-carte');
    await enCours.first().waitFor({ timeout: LONGTEMPS });
    expect(await enCours.count()).toBe(RANGEES_PAR_LOT);
    await page.getByRole('link', { name: /^Péréquation de / }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
    await aller('/marketeur/argent');
    await page.getByRole('region', { name: 'Factures des transporteurs' }).waitFor({ timeout: LONGTEMPS });
    await page.getByRole('link', { name: /^Dû par les clients/ }).waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });

  it("opens the phone's notes lists, the finished ones by month read in the worker, and the sommiers", async () => {
    await aller('/marketeur/bons-de-livraison');
    await page.getByRole('region', { name: 'Bons de livraison en cours' }).waitFor({ timeout: LONGTEMPS });
    await page.getByRole('button', { name: 'Retour reçu', exact: true }).click();
    await page.getByRole('region').first().getByRole('link').first().waitFor({ timeout: LONGTEMPS });
    await page.getByRole('button', { name: 'À traiter', exact: true }).click();
    await page.getByRole('region', { name: 'Bons de commande à traiter' }).waitFor({ timeout: LONGTEMPS });
    await aller('/marketeur/sommiers');
    await page.getByRole('region').first().getByRole('link').first().waitFor({ timeout: LONGTEMPS });
    await sansEchec();
  });
});

describe('a fifth of a real company, on the haulier side', { timeout: LONGTEMPS }, () => {
  let transport: Page;
  const lignes = () => transport.getByRole('table').locator('tbody tr');

  beforeAll(async () => {
    transport = await navigateur.ouvrirUnOnglet('/navigateur/pages/listeVoyages.html');
    await transport.setViewportSize({ width: 1366, height: 768 });
    await transport.waitForFunction(() => window.essaiListeVoyages !== undefined);
    await transport.evaluate((s) => window.essaiListeVoyages.preparer('echelle-transport.db', s), SESSION_DE_LA_COMPAGNIE);
    await transport.evaluate((a) => window.essaiListeVoyages.synchroniser(a), compagnie.acces);
    await attendreQue(transport, async (q) => (await window.essaiListeVoyages.lire(q)).length > 0, PREMIERE_DESCENTE_FAITE, LONGTEMPS);
  }, LONGTEMPS);

  it('opens the trip list, searches it, filters it and changes tab', async () => {
    await transport.evaluate(() => {
      location.hash = '/transport/voyages?periode=tout';
    });
    await transport.getByRole('heading', { level: 1, name: 'Voyages' }).waitFor({ timeout: LONGTEMPS });
    await lignes().first().waitFor({ timeout: LONGTEMPS });
    const [{ numero_bon }] = (await transport.evaluate(() => window.essaiListeVoyages.lire('SELECT numero_bon FROM voyages LIMIT 1'))) as [
      { numero_bon: string },
    ];
    await transport.getByLabel('Chercher un voyage par son numéro, son marketeur, sa station, son camion ou son chauffeur').fill(numero_bon);
    await lignes().first().waitFor({ timeout: LONGTEMPS });
    await transport.getByRole('tab').nth(1).click();
    await transport.getByRole('button', { name: /^Camion/ }).click();
    await transport.getByRole('option').nth(1).click();
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it('opens the travel costs, every trip and every voucher stage read in the worker, and the allowance form', async () => {
    await transport.evaluate(() => {
      location.hash = '/transport/frais-de-voyage';
    });
    const modifier = transport.getByRole('button', { name: 'Modifier les forfaits' });
    await modifier.waitFor({ timeout: LONGTEMPS });
    await transport.getByRole('heading', { name: 'Les stations des bons carburant' }).or(transport.getByRole('heading', { name: /^La prime/ })).first().waitFor();
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    await modifier.click();
    await transport.getByRole('button', { name: 'Enregistrer les forfaits' }).waitFor();
    await transport.getByRole('button', { name: 'Annuler' }).click();
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it('opens the profitability, every trip read in the worker, and groups it by truck', async () => {
    await transport.evaluate(() => {
      location.hash = '/transport/rentabilite';
    });
    const table = transport.getByRole('table', { name: 'Rentabilité par voyage' });
    await table.locator('tbody tr').nth(1).waitFor({ timeout: LONGTEMPS });
    await transport.getByRole('button', { name: 'Camion', exact: true }).click();
    await table.locator('tbody tr').nth(1).waitFor({ timeout: LONGTEMPS });
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it('opens the drivers, every trip and settlement read in the worker, a driver\'s form and the settling of his statement', async () => {
    await transport.evaluate(() => {
      location.hash = '/transport/chauffeurs';
    });
    const table = transport.getByRole('table', { name: 'Liste des chauffeurs' });
    await table.locator('tbody tr').first().waitFor({ timeout: LONGTEMPS });
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    const [{ id }] = (await transport.evaluate(() =>
      window.essaiListeVoyages.lire('SELECT id FROM chauffeurs WHERE transporteur_id IS NULL AND actif = 1 LIMIT 1'),
    )) as [{ id: string }];
    await transport.evaluate((i) => {
      location.hash = `/transport/chauffeurs/${i}/modifier`;
    }, id);
    await transport.getByRole('button', { name: 'Enregistrer le chauffeur' }).waitFor({ timeout: LONGTEMPS });
    await transport.getByRole('button', { name: 'Annuler' }).click();
    await transport.evaluate((i) => {
      location.hash = `/transport/chauffeurs/${i}/decompte`;
    }, id);
    await transport.getByRole('heading', { name: 'Le montant, calculé seul' }).waitFor({ timeout: LONGTEMPS });
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it("opens the truck list and a truck's card, the fleet read in the worker beside every trip", async () => {
    await transport.evaluate(() => {
      location.hash = '/transport/camions';
    });
    const table = transport.getByRole('table', { name: 'Liste des camions' });
    await table.locator('tbody tr').first().waitFor({ timeout: LONGTEMPS });
    await table.getByRole('link').first().click();
    await transport.getByRole('heading', { name: 'Les papiers du camion' }).waitFor({ timeout: LONGTEMPS });
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it("opens the list of marketers and stations and a marketer's card, every trip and invoice read in the worker", async () => {
    await transport.evaluate(() => {
      location.hash = '/transport/marketeurs-et-stations';
    });
    const table = transport.getByRole('table', { name: /^Marketeurs/ });
    await table.locator('tbody tr').first().waitFor({ timeout: LONGTEMPS });
    await table.getByRole('link').first().click();
    await transport.getByRole('heading', { name: 'Ses bons de livraison et vos voyages' }).waitFor({ timeout: LONGTEMPS });
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it("opens a truck's form, the fleet read in the worker beside every trip", async () => {
    const [{ id }] = (await transport.evaluate(() =>
      window.essaiListeVoyages.lire('SELECT id FROM camions WHERE transporteur_id IS NULL AND actif = 1 LIMIT 1'),
    )) as [{ id: string }];
    await transport.evaluate((i) => {
      location.hash = `/transport/camions/${i}/modifier`;
    }, id);
    await transport.getByRole('button', { name: 'Enregistrer le camion' }).waitFor({ timeout: LONGTEMPS });
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    await transport.getByRole('button', { name: 'Annuler' }).click();
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it('opens the new trip form, the trucks and drivers on the road read in the worker over every trip', async () => {
    await transport.evaluate(() => {
      location.hash = '/transport/voyages/nouveau';
    });
    await transport.getByRole('button', { name: 'Enregistrer le voyage' }).waitFor({ timeout: LONGTEMPS });
    await transport.getByRole('group', { name: 'Camion' }).getByRole('button').first().waitFor();
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it('opens the invoice list and the new invoice, every invoice and trip read in the worker', async () => {
    await transport.evaluate(() => {
      location.hash = '/transport/factures';
    });
    await transport.getByRole('table', { name: 'Liste des factures' }).locator('tbody tr').nth(1).waitFor({ timeout: LONGTEMPS });
    await transport.getByRole('tab', { name: /^À recevoir/ }).click();
    await transport.getByRole('button', { name: 'Marketeur' }).click();
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    await transport.evaluate(() => {
      location.hash = '/transport/factures/nouvelle';
    });
    await transport.getByRole('button', { name: /^Créer et imprimer la facture / }).waitFor({ timeout: LONGTEMPS });
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it('opens the home and the search, every trip and invoice read in the worker, and searches again', async () => {
    await transport.evaluate(() => {
      location.hash = '/transport';
    });
    await transport.getByRole('heading', { level: 2, name: /^Papiers et entretiens/ }).waitFor({ timeout: LONGTEMPS });
    expect(await transport.locator('.chiffres-de-liste .kpi').count()).toBe(4);
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    await transport.evaluate(() => {
      location.hash = '/transport/recherche?q=a';
    });
    await transport.getByRole('heading', { level: 1, name: 'Résultats pour « a »' }).waitFor({ timeout: LONGTEMPS });
    await transport.getByRole('region', { name: 'Voyages' }).waitFor({ timeout: LONGTEMPS });
    await transport.getByLabel('Chercher un voyage, un camion, un chauffeur, une station, un marketeur ou une facture').fill('zzzz');
    await transport.getByText('Rien ne correspond à « zzzz », sur toute la période.').waitFor({ timeout: LONGTEMPS });
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it("opens a trip's card, the trip read in the worker from its own rows", async () => {
    const [{ id, numero_bon }] = (await transport.evaluate(() =>
      window.essaiListeVoyages.lire('SELECT id, numero_bon FROM voyages ORDER BY date_bon DESC LIMIT 1'),
    )) as [{ id: string; numero_bon: string }];
    await transport.evaluate((v) => {
      location.hash = `/transport/voyages/${v}`;
    }, id);
    await transport.getByRole('heading', { level: 1, name: `Voyage du bon de livraison ${numero_bon}` }).waitFor({ timeout: LONGTEMPS });
    await transport.getByRole('navigation', { name: /^Avancement du voyage/ }).waitFor();
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
  });

  it("opens the phone's home, trips, invoices by truck and trucks, every trip and invoice read in the worker", async () => {
    await transport.evaluate(() => window.essaiListeVoyages.montrer('telephone'));
    await transport.setViewportSize({ width: 390, height: 844 });
    const aller = (adresse: string) =>
      transport.evaluate((a) => {
        location.hash = a;
      }, adresse);
    await aller('/transport');
    await transport.getByRole('link', { name: /^À recevoir/ }).waitFor({ timeout: LONGTEMPS });
    await aller('/transport/voyages?onglet=termines');
    await transport.getByRole('region', { name: 'Terminés' }).getByRole('link').first().waitFor({ timeout: LONGTEMPS });
    await aller('/transport/factures');
    await transport.getByRole('button', { name: 'Par camion', exact: true }).click();
    await transport.locator('.carte').first().getByRole('link').first().waitFor({ timeout: LONGTEMPS });
    await aller('/transport/camions');
    await transport.locator('.carte').first().waitFor({ timeout: LONGTEMPS });
    expect(await transport.getByText(ECRAN_EN_ECHEC).count()).toBe(0);
    expect(await transport.getByText('Unexpected Application Error').count()).toBe(0);
    await transport.evaluate(() => window.essaiListeVoyages.montrer('poste'));
    await transport.setViewportSize({ width: 1366, height: 768 });
  });
});

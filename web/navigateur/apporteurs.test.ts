// The business bringer's form, list and card in Chromium over the worker's real database (the module's test
// page navigateur/pages/listesMarketeur.tsx, with the real route table), which the real server fills with two
// clients and three stations, one of them brought by a known person; the list then reads that person's
// second station, a note of October delivered and paid and one of November still to deliver. The page's
// clock is 9 November 2026, then 1 November for the card, whose payments are noted and cancelled in its
// dialogs. Screenshots at both sizes, in both shells, and the statement printed to PDF.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, CAPTURES, capturerALaTaille, type NavigateurOuvert, petitesCibles } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e1050000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const ECOLE = id(2);
const MATAM = id(10);
const DIXINN = id(11);
const BOKE = id(12);
const ALPHA = id(20);
const KIPE = id(13);
const RECEPTION = id(30);
const DOSSIER = id(31);
const SOMMIER = id(32);
const COMMANDE = id(33);
const OCTOBRE = id(34);
const NOVEMBRE = id(35);
const PAIEMENT = id(36);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const erreur = () => page.locator('.help.er');

const client = (ligneId: string, nom: string) =>
  creer('clients', ligneId, { nom, genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 });
const station = (ligneId: string, clientId: string, nom: string, destinationId: string, apporteur: string | null, parLitre = 2500) =>
  creer('stations_client', ligneId, {
    client_id: clientId, nom, destination_id: destinationId, adresse: null, gerant: null, gerante: null, telephone_gerant: null,
    remise_essence: 0, remise_gasoil: 0, apporteur_id: apporteur, apporteur_par_litre: apporteur ? parLitre : null, actif: 1,
  });

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-apporteurs.db'));
  await arrive('SELECT id FROM destinations');
  const [destination] = await lire('SELECT id FROM destinations ORDER BY ordre LIMIT 1');
  await ecrire([
    creer('apporteurs', ALPHA, { nom: 'Alpha Diallo', telephone: null, actif: 1 }),
    client(KALOUM, 'Total Kaloum'),
    client(ECOLE, 'École de Boké'),
    station(MATAM, KALOUM, 'Matam', String(destination!.id), null),
    station(DIXINN, KALOUM, 'Dixinn', String(destination!.id), ALPHA),
    station(BOKE, ECOLE, 'École de Boké', String(destination!.id), null),
  ]);
  // The form's lot waits in the queue, where the test reads it.
  await page.evaluate(() => window.essaiListesBons.deconnecter());
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the business bringer form', () => {
  it('offers the free stations first and a station already brought switched off', async () => {
    await allerDansLesListes(page, '/marketeur/ceux-qui-rapportent-l-affaire/nouveau');
    const stations = page.locator('.stations-a-cocher label');
    await expect.poll(() => stations.allTextContents()).toEqual(['École de Boké', 'Matam, Total Kaloum', 'Dixinn, Total Kaloum · déjà Alpha Diallo']);
    await capturerSurLesDeuxCoques(page, 'formulaire-apporteur', () => page.getByLabel('Prénom et nom'));
  });

  it('refuses another amount of 0 for a ticked station, then writes the person and its station in one lot', async () => {
    await page.getByLabel('Prénom et nom').fill('Mariama Bah');
    await page.getByLabel('Matam, Total Kaloum').check();
    await page.getByRole('button', { name: 'Autre', exact: true }).click();
    await page.getByLabel('Montant par litre, en GNF').fill('0');
    await page.getByRole('button', { name: 'Enregistrer la personne' }).click();
    await expect.poll(() => erreur().textContent()).toBe('Le montant par litre est plus grand que zéro.');
    const avant = Number((await lire('SELECT coalesce(max(lot), 0) AS n FROM file_envois'))[0]!.n);
    await page.getByRole('button', { name: '50 GNF', exact: true }).click();
    await page.getByRole('button', { name: 'Enregistrer la personne' }).click();
    await page.getByText("Personne qui rapporte l'affaire enregistrée : Mariama Bah, une station.").waitFor();
    const [matam] = await lire(`SELECT apporteur_id, apporteur_par_litre FROM stations_client WHERE id = '${MATAM}'`);
    const [personne] = await lire("SELECT id FROM apporteurs WHERE nom = 'Mariama Bah'");
    expect(matam).toEqual({ apporteur_id: personne!.id, apporteur_par_litre: 5000 });
    const lots = await lire(`SELECT lot, changement FROM file_envois WHERE lot > ${avant} ORDER BY entree`);
    expect(new Set(lots.map((l) => l.lot)).size).toBe(1);
    expect(lots.map((l) => JSON.parse(String(l.changement)) as { type: string; op: string }).map((c) => `${c.type} ${c.op}`)).toEqual([
      'apporteurs PUT',
      'stations_client PATCH',
    ]);
  });
});

/** Alpha's second station at 50 GNF, a note of October delivered and paid, one of November not yet delivered. */
async function ecrireLesAffaires(): Promise<void> {
  const [destination] = await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1');
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  const [transporteur] = await lire('SELECT * FROM transporteurs WHERE propre = 1');
  await ecrire([
    station(KIPE, ECOLE, 'École Kipé', String(destination!.id), ALPHA, 5000),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-04-01', depot_id: null }),
    creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-03-20', validee_tonnes: 750, validee_le: '2026-03-25' }),
    creer('sommiers', SOMMIER, {
      reception_id: RECEPTION, dossier_id: DOSSIER, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-04-01',
      quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
    creer('bons_commande', COMMANDE, {
      numero: null, recu_le_client: '2026-10-02', client_id: KALOUM, station_id: DIXINN, produit_id: 'essence', quantite_litres: 60000,
      destination_id: destination!.id, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null,
      annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
    }),
  ]);
  const bon = (ligneId: string, numero: number, jour: string, litres: number, livre: string | null) => {
    const le = `${jour}T08:00:00.000Z`;
    return creer('bons_livraison', ligneId, {
      numero, annee: 2026, date_bon: jour, bon_commande_id: COMMANDE, client_id: KALOUM, client_nom: 'Total Kaloum',
      station_nom: 'Dixinn', destination_id: destination!.id, destination_nom: destination!.nom, produit_id: 'essence',
      quantite_litres: litres, transporteur_id: transporteur!.id, transporteur_nom: transporteur!.nom, regime_id: 'ttc-reseau',
      depot_id: destination!.depot_id, sommier_id: SOMMIER, prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000,
      apporteur_id: ALPHA, apporteur_par_litre: 2500, prefixe: 'KVR', imprime_le: le, reimpressions: 0, edite_signe_le: le, douane_le: le,
      declaration_sgp_le: le, liquidation_le: le, sortie_ecor_le: le, charge_le: le, arrivee_saisie_le: livre, livre_signe_le: livre,
      retour_recu_le: null, charge_litres: litres, manquant_litres: 0, contre_plein_litres: 0, contre_plein_regle_sur_place: 0, cree_par: null,
    });
  };
  await ecrire([bon(OCTOBRE, 29, '2026-10-14', 40000, '2026-10-15T08:00:00.000Z'), bon(NOVEMBRE, 41, '2026-11-04', 10000, null)]);
  await ecrire([
    creer('paiements_apporteur', PAIEMENT, {
      apporteur_id: ALPHA, mois: '2026-10', date_paiement: '2026-11-03', mode: 'especes', cheque_numero: null, montant: 1_000_000,
      annule_le: null, annule_motif: null,
    }),
  ]);
  await arrive(`SELECT id FROM paiements_apporteur WHERE id = '${PAIEMENT}'`);
}

describe('the business bringers list', () => {
  const releve = (titre: string) => page.getByRole('region', { name: titre });
  const personnes = () => page.getByRole('group', { name: "Ceux qui rapportent l'affaire" }).locator('tbody tr');

  beforeAll(async () => {
    await ecrireLesAffaires();
    await allerDansLesListes(page, '/marketeur/ceux-qui-rapportent-l-affaire');
  });

  it("shows the months' commissions, each person's amounts ascending and both statements", async () => {
    await expect.poll(() => page.locator('.chiffres-de-liste .kpi').allInnerTexts()).toEqual([
      'Novembre, au 09/11\n0\u00a0GNF\n0 bon de livraison livré, 0\u00a0L, 1 à livrer',
      'Octobre\n1\u202f000\u202f000\u00a0GNF\n1 bon de livraison livré, 40\u202f000\u00a0L',
      'Personnes\n2\nElles vous ont amené 3 stations',
    ]);
    const alpha = personnes().filter({ hasText: 'Alpha Diallo' });
    expect(await alpha.locator('td').nth(2).innerText()).toBe('25 et 50 GNF');
    expect(await alpha.locator('td').nth(3).innerText()).toBe('0\u00a0GNF\nbon de livraison 041, à livrer');
    expect(await releve("Relevé d'octobre 2026").locator('.grp').allInnerTexts()).toEqual(['Alpha Diallo · payé le 03/11', 'Mariama Bah']);
    await releve('Relevé de novembre 2026').getByText('Aucun bon de livraison ce mois-ci').waitFor();
    expect(await releve('Relevé de novembre 2026').locator('.note-du-releve').innerText()).toBe(
      'La commission du bon de livraison KVR/26/041 comptera à sa livraison, une fois signé ; elle ira alors dans les charges de novembre.',
    );
    await capturerSurLesDeuxCoques(page, 'liste-apporteurs', () => releve("Relevé d'octobre 2026"));
  });

  it('finds a station without its accents, and says when the search finds no one', async () => {
    const recherche = page.getByLabel('Chercher une personne, une station ou un client');
    await recherche.fill('ecole');
    await expect.poll(() => personnes().locator('td:first-child').allInnerTexts()).toEqual(['Alpha Diallo']);
    await recherche.fill('zzz');
    await page.getByText('Aucune personne ne correspond à « zzz ».').waitFor();
    await page.getByRole('button', { name: 'Effacer la recherche' }).click();
    await expect.poll(() => personnes().count()).toBe(2);
  });
});

describe("the business bringer's card", () => {
  const carte = () => page.locator('.fiche-apporteur');
  const chiffres = () => carte().locator('.chiffres-de-liste .kpi').allInnerTexts();
  const releve = () => page.getByRole('region', { name: /^Relevé d/ });
  const dialogue = () => page.getByRole('dialog');

  beforeAll(async () => {
    await page.evaluate(() => window.essaiListesBons.poserLHorloge('2026-11-01T09:00:00.000Z'));
    await page.evaluate(() => window.essaiListesBons.poserLesGestes(['annuler']));
    await allerDansLesListes(page, `/marketeur/ceux-qui-rapportent-l-affaire/${ALPHA}`);
  });

  it("opens on the previous month's statement on the first day of a month", async () => {
    await page.getByRole('heading', { name: "Relevé d'octobre 2026" }).waitFor();
    expect(await page.getByText(/^Ses affaires, son relevé/).innerText()).toBe(
      "Ses affaires, son relevé d'octobre 2026 et ce qui lui a été payé.",
    );
    expect(await chiffres()).toEqual([
      "Commission d'octobre\n1\u202f000\u202f000\u00a0GNF\n1 bon de livraison livré, 40\u202f000\u00a0L",
      'Payé\n1\u202f000\u202f000\u00a0GNF\nLe 03/11, espèces',
      'Reste à payer\n0\u00a0GNF\nTout est payé',
    ]);
    expect(await releve().locator('tbody td').allInnerTexts()).toEqual([
      'KVR/26/029\n14/10/2026', 'Dixinn\nTotal Kaloum', '40\u202f000\u00a0L', '25', '1\u202f000\u202f000',
    ]);
    expect(await page.getByLabel('Mois du relevé').locator('option').allInnerTexts()).toEqual(['Novembre 2026', 'Octobre 2026']);
    await capturerSurLesDeuxCoques(page, 'fiche-apporteur', () => page.getByRole('heading', { name: "Relevé d'octobre 2026" }));
    // On a phone, the statement further down, every control at the thumb's size.
    await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
    await releve().scrollIntoViewIfNeeded();
    await capturerALaTaille(page, 'fiche-apporteur-releve', 390, 844);
    expect(await petitesCibles(page)).toEqual([]);
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
    await page.getByRole('heading', { name: "Relevé d'octobre 2026" }).waitFor();
  });

  it('cancels a payment only with its reason, keeping it struck on the statement', async () => {
    await releve().getByRole('button', { name: 'Annuler le paiement' }).click();
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe('Garder le paiement');
    await dialogue().getByRole('button', { name: 'Annuler le paiement' }).click();
    await expect.poll(() => dialogue().getByRole('alert').textContent()).toBe('Dites pourquoi le paiement est annulé.');
    await dialogue().getByLabel('Motif').fill('Mauvais mois');
    await dialogue().getByRole('button', { name: 'Annuler le paiement' }).click();
    await releve().getByText('Annulé le 01/11/2026 : Mauvais mois').waitFor();
    expect(await releve().locator('tr.paiement.annule s').allInnerTexts()).toEqual(['Payé le 03/11/2026 · Espèces', '\u22121\u202f000\u202f000']);
    await expect.poll(chiffres).toContain("Reste à payer\n1\u202f000\u202f000\u00a0GNF\nPour le relevé d'octobre");
  });

  it('notes a payment, the amount following the month chosen, and an overpaid month leaves nothing to pay', async () => {
    await page.getByRole('button', { name: 'Noter un paiement' }).click();
    const mois = dialogue().getByLabel('Mois du relevé');
    const montant = dialogue().getByLabel('Montant');
    await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe('paiement-de-l-apporteur-mois');
    expect(await mois.inputValue()).toBe('2026-10');
    expect(await montant.inputValue()).toBe('1\u202f000\u202f000');
    await mois.selectOption('2026-11');
    expect(await montant.inputValue()).toBe('');
    await mois.selectOption('2026-10');
    expect(await montant.inputValue()).toBe('1\u202f000\u202f000');
    await montant.fill('0');
    await dialogue().getByRole('button', { name: 'Noter le paiement' }).click();
    await expect.poll(() => dialogue().getByRole('alert').textContent()).toBe("Le montant s'écrit en francs, plus grand que zéro.");
    await montant.fill('1 500 000');
    await dialogue().getByRole('button', { name: 'Chèque' }).click();
    await dialogue().getByLabel('N° du chèque').fill('0012345');
    await capturerALaTaille(page, 'paiement-apporteur', 1366, 768);
    await dialogue().getByRole('button', { name: 'Noter le paiement' }).click();
    await dialogue().waitFor({ state: 'detached' });
    await releve().getByText('Payé le 01/11/2026 · Chèque n° 0012345').waitFor();
    await expect.poll(chiffres).toContain('Reste à payer\n0\u00a0GNF\nTout est payé');
    expect(await releve().locator('tr.reste').innerText()).toBe('Reste à payer\t0');
  });

  it('offers a month paid in advance without any note, with nothing left to pay', async () => {
    await ecrire([
      creer('paiements_apporteur', id(37), {
        apporteur_id: ALPHA, mois: '2026-08', date_paiement: '2026-08-20', mode: 'virement', cheque_numero: null, montant: 300_000,
        annule_le: null, annule_motif: null,
      }),
    ]);
    const mois = page.getByLabel('Mois du relevé');
    await expect.poll(() => mois.locator('option').allInnerTexts()).toEqual(['Novembre 2026', 'Octobre 2026', 'Août 2026']);
    await mois.selectOption('2026-08');
    await page.getByRole('heading', { name: "Relevé d'août 2026" }).waitFor();
    await releve().getByText('Aucun bon de livraison ce mois-ci.').waitFor();
    expect(await releve().locator('tr.reste').innerText()).toBe('Reste à payer\t0');
    await expect.poll(chiffres).toContain('Reste à payer\n0\u00a0GNF\nRien à payer');
  });

  it('prints the statement without the breadcrumb, the buttons, the month choice and the actions', async () => {
    await page.emulateMedia({ media: 'print' });
    for (const cachee of [
      page.getByRole('navigation', { name: "Fil d'Ariane" }),
      page.getByRole('button', { name: 'Imprimer le relevé' }),
      page.getByLabel('Mois du relevé'),
      page.getByRole('navigation', { name: 'Menu du marketeur' }),
    ]) {
      expect(await cachee.isVisible()).toBe(false);
    }
    expect(await releve().isVisible()).toBe(true);
    await page.pdf({ path: `${CAPTURES}releve-apporteur.pdf`, format: 'A4', printBackground: true });
    await page.emulateMedia({ media: 'screen' });
  });
});

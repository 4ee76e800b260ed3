// The haulier's invoice list and new invoice in Chromium over the worker's real database
// (navigateur/pages/facturesDuTransport.tsx), filled by the real server with the national reference data: the
// marketer Kaloum Pétrole and its station in Coyah, the company's own marketer, the truck and its driver, and
// three notes: KVR/26/036 delivered, signed and returned, KVR/26/041 delivered and signed without its return
// slip, KVR/26/050 on the road. Invoices numbered "VQM", without the VAT key. The invoice is created offline,
// where it waits in the upload queue; another workstation invoices one of its notes first, so the server
// refuses it, and its correction is saved offline. The page's clock is 9 November 2026.
// Screenshots at 1366×768 and in the phone shell at 390×844.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur, petitesCibles } from './chromium';
import { changementsEnAttente } from './fileDEnvois';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import {
  accesDeSynchro,
  contexteDuPosteEmetteur,
  demarrerLeServeur,
  envoyerDUnAutrePoste,
  ligneACreer,
  type ServeurDEssai,
  type SessionDEssai,
} from './serveur';

const PAGE = '/navigateur/pages/facturesDuTransport.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `ea000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const MARKETEUR = id(1);
const STATION = id(2);
const CAMION = id(3);
const PAPIER = id(4);
const CHAUFFEUR = id(5);
const RETOURNE = id(11);
const SANS_RETOUR = id(12);
const EN_ROUTE = id(13);
const DE_L_AUTRE_POSTE = id(21);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiFacturesDuTransport.lire(s), sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiFacturesDuTransport.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const patch = (table: string, ligneId: string, donnees: Ligne): Ecriture => ({ table, operation: 'PATCH', id: ligneId, donnees });
const aller = (adresse: string) =>
  page.evaluate((a) => {
    location.hash = a;
  }, adresse);
const hash = () => page.evaluate(() => location.hash);
const synchroniser = () => page.evaluate((a) => window.essaiFacturesDuTransport.synchroniser(a), accesDeSynchro(serveur, session));
const fileVide = () => attendreQue(page, async () => (await window.essaiFacturesDuTransport.lire('SELECT 1 FROM file_envois')).length === 0, null);

const champ = (libelle: string) => page.getByLabel(libelle, { exact: true });
const ligneDe = (libelle: string) => page.locator('.f').filter({ has: page.getByText(libelle, { exact: true }) }).locator('.help');
const boutonCreer = () => page.getByRole('button', { name: /^Créer et imprimer la facture / });
const calcul = () => page.locator('.nouvelle-facture-calcul');
const cases = () => page.locator('.nouvelle-facture-bon input[type="checkbox"]');

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('5f8fad5b-d9cb-469f-a165-70867728950b');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiFacturesDuTransport !== undefined);
  await page.evaluate((s) => window.essaiFacturesDuTransport.preparer('essai-factures-transport.db', s as never), session);
  await synchroniser();
  await attendreQue(page, async () => (await window.essaiFacturesDuTransport.lire('SELECT id FROM reglages_transport')).length > 0, null);
  const destination = (await lire('SELECT id, depot_id, tarif FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  const parties = { marketeur: MARKETEUR, station: STATION, destination, camion: CAMION, chauffeur: CHAUFFEUR };
  await ecrire([
    marketeurDEssai(creer, MARKETEUR, 'Kaloum Pétrole'),
    stationLivreeDEssai(creer, STATION, 'Station de Coyah', MARKETEUR, 'Coyah'),
    ...flotteDEssai(creer, { camion: CAMION, papier: PAPIER, chauffeur: CHAUFFEUR }),
    patch('reglages_transport', session.abonne.id, { prefixe_factures: 'VQM', cle_tva: 0 }),
  ]);
  await ecrire([
    voyageDEssai(creer, RETOURNE, 'KVR/26/036', '2026-11-02', parties),
    voyageDEssai(creer, SANS_RETOUR, 'KVR/26/041', '2026-11-04', parties),
    voyageDEssai(creer, EN_ROUTE, 'KVR/26/050', '2026-11-07', parties),
  ]);
  const livre = { charge_litres: 33000, depote_litres: 33000, bon_signe: 1 };
  await ecrire([
    patch('voyages', RETOURNE, { ...livre, charge_le: '2026-11-02', depote_le: '2026-11-03', retour_remis_le: '2026-11-06' }),
    patch('voyages', SANS_RETOUR, { ...livre, charge_le: '2026-11-04', depote_le: '2026-11-05' }),
    patch('voyages', EN_ROUTE, { charge_litres: 33000, charge_le: '2026-11-08' }),
  ]);
  await fileVide();
  await page.evaluate(() => window.essaiFacturesDuTransport.deconnecter());
  await aller('/transport/factures');
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the haulier invoices', () => {
  it('says there is no invoice yet, and counts the notes to invoice', async () => {
    await page.getByText('Aucune facture pour le moment : une facture se fait depuis les bons de livraison livrés et signés.').waitFor();
    const aFacturer = page.locator('.kpi').filter({ has: page.getByText('Bons de livraison à facturer', { exact: true }) });
    expect(await aFacturer.locator('.sub').textContent()).toBe('les KVR/26/041 et KVR/26/036, livrés et signés');
    expect(await aFacturer.getAttribute('href')).toBe('#/transport/factures/nouvelle');
  });

  it('expects the first number, shows the VAT rows only with the key, and refuses an invoice without a ticked note', async () => {
    await aller('/transport/factures/nouvelle');
    await expect.poll(() => champ('Numéro').inputValue()).toBe('VQM-1');
    expect(await ligneDe('Numéro').textContent()).toBe('prévu : le serveur le donne à l\'enregistrement, premier numéro de vos factures');
    expect(await champ('Marketeur').textContent()).toBe('Kaloum Pétrole · 2 bons de livraison à facturer');
    expect(await boutonCreer().textContent()).toBe('Créer et imprimer la facture VQM-1');
    expect(await calcul().innerText()).not.toContain('TVA 18 %');
    expect(await calcul().innerText()).not.toContain('Retenue de TVA 9 %');
    await page.getByText('Le bon de retour du KVR/26/041 n\'est pas encore remis à Kaloum Pétrole : son paiement attendra ce bon de livraison.').waitFor();
    await capturerALaTaille(page, 'nouvelle-facture', 1366, 768);
    await page.evaluate(() => window.essaiFacturesDuTransport.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await boutonCreer().waitFor();
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'nouvelle-facture', 390, 844);
    await cases().first().scrollIntoViewIfNeeded();
    await capturerALaTaille(page, 'nouvelle-facture-bons', 390, 844);
    await calcul().scrollIntoViewIfNeeded();
    await capturerALaTaille(page, 'nouvelle-facture-calcul', 390, 844);
    await page.evaluate(() => window.essaiFacturesDuTransport.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });

    // The VAT key may still change: no invoice is made with it yet.
    await ecrire([patch('reglages_transport', session.abonne.id, { cle_tva: 1 })]);
    await calcul().getByText('Retenue de TVA 9 %').waitFor();
    expect(await calcul().innerText()).toContain('TVA 18 %');
    expect(await calcul().innerText()).toContain("gardée par Kaloum Pétrole, pour l'État");
    await ecrire([patch('reglages_transport', session.abonne.id, { cle_tva: 0 })]);
    await expect.poll(() => calcul().innerText()).not.toContain('TVA 18 %');
    await synchroniser();
    await fileVide();
    await page.evaluate(() => window.essaiFacturesDuTransport.deconnecter());

    for (const c of await cases().all()) await c.uncheck();
    await page.getByText('Cochez un bon de livraison pour voir le montant.').waitFor();
    await boutonCreer().click();
    await page.getByText('Cochez au moins un bon de livraison à facturer.').waitFor();
    expect(await page.getByRole('dialog').count()).toBe(0);
  });

  it('creates the invoice of the ticked notes without a number, then its card replaces the form in the history', async () => {
    await cases().nth(1).check();
    await page.getByText('Il restera 1 bon de livraison à facturer chez ce marketeur.').waitFor();
    await cases().nth(0).check();
    await boutonCreer().click();
    const question = page.getByRole('dialog');
    await question.getByRole('heading', { name: 'Créer la facture VQM-1 ?' }).waitFor();
    expect(await question.innerText()).toContain(
      '2 bons de livraison, 6\u202F270\u202F000\u00A0GNF à recevoir de Kaloum Pétrole. Une facture faite ne se modifie plus',
    );
    await question.getByRole('button', { name: 'Créer et imprimer' }).click();
    await expect.poll(hash).toMatch(/^#\/transport\/factures\/[0-9a-f-]{36}\?imprimer=1$/);
    const lot = await changementsEnAttente(lire);
    expect(lot.map((c) => c.type)).toEqual(['factures_transport', 'lignes_facture_transport', 'lignes_facture_transport']);
    expect(lot[0]!.data).not.toHaveProperty('numero');
    expect(lot.slice(1).map((c) => c.data.voyage_id)).toEqual([SANS_RETOUR, RETOURNE]);
    await page.goBack();
    await expect.poll(hash).toBe('#/transport/factures');
  });

  it("shows the number the server gave another workstation's invoice of a note, and an empty tab, and expects the next number", async () => {
    // Another workstation invoices KVR/26/036 first: the server refuses this device's invoice.
    const autre = await serveur.connecter('1f8fad5b-d9cb-469f-a165-70867728953e');
    const premiere = [
      creer('factures_transport', DE_L_AUTRE_POSTE, { marketeur_client_id: MARKETEUR, datee_du: '2026-11-08', remise_le: '2026-11-08', annule_le: null, annule_motif: null }),
      creer('lignes_facture_transport', id(22), { facture_id: DE_L_AUTRE_POSTE, voyage_id: RETOURNE }),
    ];
    expect(await envoyerDUnAutrePoste(serveur, autre, '1', premiere)).toBe(true);
    await synchroniser();
    await fileVide();
    await attendreQue(page, async () => (await window.essaiFacturesDuTransport.lire('SELECT id FROM envois_refuses')).length > 0, null);
    const rangee = page.getByRole('table').locator('tbody tr').filter({ has: page.getByText('VQM-1', { exact: true }) });
    await rangee.waitFor();
    await capturerALaTaille(page, 'liste-factures', 1366, 768);
    await page.getByRole('tab', { name: /^Payées/ }).click();
    await page.getByText('Aucune facture dans cet onglet.').waitFor();
    await page.getByRole('button', { name: 'Voir toutes les factures' }).click();
    await expect.poll(hash).toBe('#/transport/factures');

    await aller('/transport/factures/nouvelle');
    await expect.poll(() => champ('Numéro').inputValue()).toBe('VQM-2');
    expect(await ligneDe('Numéro').textContent()).toBe('prévu : le serveur le donne à l\'enregistrement, à la suite de VQM-1');
    await page.evaluate(() => window.essaiFacturesDuTransport.deconnecter());
  });

  it('corrects the refused invoice: its marketer, day and notes still to invoice, its reason above, the refusal closed once saved', async () => {
    const [{ id: refus }] = (await lire('SELECT id FROM envois_refuses')) as [{ id: string }];
    await aller(`/transport/factures/nouvelle?refus=${refus}`);
    await expect.poll(() => champ('Numéro').inputValue()).toBe('VQM-2');
    expect(await page.locator('.note.er').first().innerText()).toContain('KVR/26/036');
    expect(await champ('Datée du').inputValue()).toBe('09/11/2026');
    expect(await champ('Marketeur').textContent()).toBe('Kaloum Pétrole · 1 bon de livraison à facturer');
    expect(await cases().count()).toBe(1);
    expect(await cases().first().isChecked()).toBe(true);
    await boutonCreer().click();
    await page.getByRole('dialog').getByRole('button', { name: 'Créer et imprimer' }).click();
    await expect.poll(hash).toMatch(/^#\/transport\/factures\/[0-9a-f-]{36}\?imprimer=1$/);
    const lot = await changementsEnAttente(lire);
    expect(lot.map((c) => [c.type, c.op])).toEqual([
      ['factures_transport', 'PUT'],
      ['lignes_facture_transport', 'PUT'],
      ['envois_refuses', 'PATCH'],
    ]);
    expect(lot[1]!.data.voyage_id).toBe(SANS_RETOUR);
    expect(await lire("SELECT id FROM envois_refuses WHERE COALESCE(corrige_le, '') = ''")).toEqual([]);
  });

  it('shows the card offline without a number nor printing, then prints once when the number arrives, and not when drawn again', async () => {
    await page.getByRole('heading', { level: 1, name: 'Facture', exact: true }).waitFor();
    await page.locator('.pill').filter({ hasText: 'Numéro à venir' }).waitFor();
    expect(await page.getByRole('button', { name: 'Imprimer la facture' }).getAttribute('aria-disabled')).toBe('true');
    await page.getByText("La facture s'imprime une fois numérotée : son numéro arrive avec le réseau.").waitFor();
    const compter = () =>
      page.evaluate(() => {
        const fenetre = window as unknown as { impressions: number };
        fenetre.impressions = 0;
        window.print = () => {
          fenetre.impressions += 1;
        };
      });
    const impressions = () => page.evaluate(() => (window as unknown as { impressions: number }).impressions);
    await compter();
    await synchroniser();
    await page.getByRole('heading', { level: 1, name: 'Facture VQM-2' }).waitFor();
    await expect.poll(impressions).toBe(1);
    expect(await hash()).toMatch(/^#\/transport\/factures\/[0-9a-f-]{36}$/);
    await capturerALaTaille(page, 'fiche-facture', 1366, 768);
    await page.evaluate(() => window.essaiFacturesDuTransport.montrer('telephone'));
    await page.getByRole('heading', { level: 1, name: 'Facture VQM-2' }).waitFor();
    await capturerALaTaille(page, 'fiche-facture', 390, 844);
    await page.locator('.nouvelle-facture-calcul').scrollIntoViewIfNeeded();
    await capturerALaTaille(page, 'fiche-facture-calcul', 390, 844);
    await page.evaluate(() => window.essaiFacturesDuTransport.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
    await page.pdf({ path: '../build/captures/feuille-transport.pdf', format: 'A4' });
    // Drawn again from its address, as after a reload: the request to print left it.
    await compter();
    await page.evaluate(() => window.essaiFacturesDuTransport.montrer('poste'));
    await page.getByRole('heading', { level: 1, name: 'Facture VQM-2' }).waitFor();
    expect(await impressions()).toBe(0);
  });

  it('sends an invoice this device does not hold to the list, and Back does not return to it', async () => {
    const avant = await hash();
    await aller(`/transport/factures/${id(99)}`);
    await expect.poll(hash).toBe('#/transport/factures');
    await page.goBack();
    await expect.poll(hash).toBe(avant);
  });

  it('notes the hand-over day: an empty one is written as none, an unreadable one refused under the field', async () => {
    await page.getByRole('heading', { level: 1, name: 'Facture VQM-2' }).waitFor();
    expect(await champ('Remise le').inputValue()).toBe('09/11/2026');
    await champ('Remise le').fill('');
    await page.getByRole('button', { name: 'Noter', exact: true }).click();
    await attendreQue(page, async () => (await window.essaiFacturesDuTransport.lire("SELECT 1 FROM factures_transport WHERE numero = 'VQM-2' AND remise_le IS NULL")).length > 0, null);
    await champ('Remise le').fill('31/02/2026');
    await page.getByRole('button', { name: 'Noter', exact: true }).click();
    await expect.poll(() => champ('Remise le').getAttribute('aria-invalid')).toBe('true');
    expect(await page.locator('#facture-remise-ligne').getAttribute('role')).toBe('alert');
  });

  it('notes fuel received at its price, the rule refusing an unreadable cheque amount, and cancels the settlement with its reason', async () => {
    await page.getByRole('heading', { level: 1, name: 'Facture VQM-2' }).waitFor();
    const paiement = page.locator('.fiche-facture-paiement');
    await paiement.locator('.pill').filter({ hasText: 'Chèque attendu' }).waitFor();
    // Blocked on its one note's return slip: the bar leads to that trip; a last note never leaves its invoice.
    expect(await page.getByRole('link', { name: 'Le voyage KVR/26/041', exact: true }).getAttribute('href')).toBe(`#/transport/voyages/${SANS_RETOUR}`);
    expect(await page.getByRole('link', { name: 'Ouvrir la fiche de Kaloum Pétrole' }).getAttribute('href')).toBe(
      `#/transport/marketeurs-et-stations/${MARKETEUR}`,
    );
    expect(await page.getByRole('button', { name: 'Retirer de la facture' }).count()).toBe(0);
    await page.evaluate(() => window.essaiFacturesDuTransport.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await page.locator('.fiche-facture-reglement').scrollIntoViewIfNeeded();
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'fiche-facture-reglement', 390, 844);
    await page.evaluate(() => window.essaiFacturesDuTransport.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
    expect(await champ('Montant').inputValue()).toBe('3\u202F135\u202F000');
    expect(await paiement.innerText()).toContain('Kaloum Pétrole paie par chèque. Proposé : ce qui reste à recevoir.');
    await champ('Montant').fill('trois');
    await champ('Chèque n°').fill('0042');
    await champ('Banque').fill('Ecobank');
    await page.getByRole('button', { name: 'Noter le chèque reçu' }).click();
    await page.locator('#reglement-montant-ligne').getByText("Le montant s'écrit en francs, plus grand que zéro.").waitFor();
    expect(await lire('SELECT id FROM reglements_transport')).toEqual([]);

    await paiement.getByRole('button', { name: 'Carburant', exact: true }).click();
    await champ('Litres').fill('1 000');
    await champ('Prix du litre').fill('11 700');
    await expect.poll(() => champ('Montant').inputValue()).toBe('11\u202F700\u202F000');
    expect(await champ('Montant').getAttribute('readonly')).not.toBeNull();
    await champ('Bon de livraison qui a servi').fill(' KVR/26/036 ');
    await page.getByRole('button', { name: 'Noter le carburant reçu' }).click();
    await paiement.locator('.pill').filter({ hasText: 'Payée' }).waitFor();
    // Read from the table: the page is still connected since the number came, and may have sent it already.
    const [ecrit] = await lire('SELECT * FROM reglements_transport');
    expect(ecrit).toMatchObject({
      mode: 'carburant',
      date_reglement: '2026-11-09',
      montant: 11700000,
      carburant_litres: 1000,
      carburant_prix_litre: 1170000,
      carburant_bon_numero: 'KVR/26/036',
      cheque_numero: null,
      banque: null,
    });
    await paiement
      .getByText('11\u202F700\u202F000\u00A0GNF · reçu le 09/11 · en carburant, 1\u202F000\u00A0L à 11\u202F700, bon de livraison KVR/26/036')
      .waitFor();
    // Paid: no form; received: the hand-over day frozen and the invoice no longer cancelled.
    expect(await page.getByRole('button', { name: 'Noter le carburant reçu' }).count()).toBe(0);
    expect(await champ('Remise le').isDisabled()).toBe(true);
    await page.evaluate(() => window.essaiFacturesDuTransport.poserLesGestes(['annuler']));
    expect(await page.getByRole('button', { name: 'Annuler la facture' }).count()).toBe(0);
    await capturerALaTaille(page, 'fiche-facture-payee', 1366, 768);
    await page.evaluate(() => window.essaiFacturesDuTransport.montrer('telephone'));
    await paiement.scrollIntoViewIfNeeded();
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'fiche-facture-paiement', 390, 844);
    await page.evaluate(() => window.essaiFacturesDuTransport.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });

    await paiement.getByRole('button', { name: 'Annuler le règlement' }).click();
    const question = page.getByRole('dialog');
    await question.getByRole('heading', { name: 'Annuler ce règlement de 11\u202F700\u202F000\u00A0GNF ?' }).waitFor();
    await question.getByRole('button', { name: 'Annuler le règlement' }).click();
    await question.getByText('Dites pourquoi le règlement est annulé.').waitFor();
    await question.getByLabel('Motif').fill('saisi deux fois');
    await question.getByRole('button', { name: 'Annuler le règlement' }).click();
    await paiement.locator('s').getByText('11\u202F700\u202F000\u00A0GNF, reçu le 09/11', { exact: true }).waitFor();
    expect(await paiement.locator('li').first().innerText()).toContain(' · annulé : saisi deux fois');
    await paiement.locator('.pill').filter({ hasText: 'Chèque attendu' }).waitFor();
    expect(await paiement.getByRole('button', { name: 'Annuler le règlement' }).count()).toBe(0);
    await page.evaluate(() => window.essaiFacturesDuTransport.poserLesGestes([]));
  });

  it('notes the return slip the blocked invoice waits for from its card, which then leads to every trip', async () => {
    const bloc = page.locator('.fiche-facture-retours');
    await bloc
      .getByText(
        "Le bon de livraison KVR/26/041 est livré et signé, mais son bon de retour n'est pas encore remis à Kaloum Pétrole. La facture attend : un bon de livraison ne se paie pas sans son retour.",
      )
      .waitFor();
    expect(await bloc.getByRole('link', { name: 'Ouvrir le voyage KVR/26/041' }).getAttribute('href')).toBe(`#/transport/voyages/${SANS_RETOUR}`);
    await bloc.getByRole('button', { name: 'Noter le bon de retour remis' }).click();
    await page.getByRole('link', { name: 'Tous les voyages' }).waitFor();
    expect(await bloc.count()).toBe(0);
    expect(await lire(`SELECT retour_remis_le, retour_recu_par, km_retour FROM voyages WHERE id = '${SANS_RETOUR}'`)).toEqual([
      { retour_remis_le: '2026-11-09', retour_recu_par: null, km_retour: null },
    ]);
  });

  it('cancels the invoice with its reason: the card says so and offers no cancelling any more', async () => {
    await page.getByRole('heading', { level: 1, name: 'Facture VQM-2' }).waitFor();
    // Cancelling takes the gesture of its own.
    expect(await page.getByRole('button', { name: 'Annuler la facture' }).count()).toBe(0);
    await page.evaluate(() => window.essaiFacturesDuTransport.poserLesGestes(['annuler']));
    await page.getByRole('button', { name: 'Annuler la facture' }).click();
    const question = page.getByRole('dialog');
    await question.getByRole('heading', { name: 'Annuler la facture VQM-2 de 3\u202F135\u202F000\u00A0GNF ?' }).waitFor();
    await question.getByLabel('Motif').fill('mauvaise date');
    await question.getByRole('button', { name: 'Annuler la facture' }).click();
    await page.getByText(/^Annulée le \d\d\/\d\d\/\d{4} : mauvaise date\. Ses bons de livraison sont de nouveau à facturer\.$/).waitFor();
    expect(await page.getByRole('button', { name: 'Annuler la facture' }).count()).toBe(0);
  });

  it('removes a note from an invoice not yet handed over, asking first, then says to print it again', async () => {
    const facture = id(31);
    await ecrire([patch('voyages', EN_ROUTE, { depote_litres: 33000, depote_le: '2026-11-08', bon_signe: 1, retour_remis_le: '2026-11-09' })]);
    await ecrire([
      creer('factures_transport', facture, { marketeur_client_id: MARKETEUR, datee_du: '2026-11-09', remise_le: null, annule_le: null, annule_motif: null }),
      creer('lignes_facture_transport', id(32), { facture_id: facture, voyage_id: SANS_RETOUR }),
      creer('lignes_facture_transport', id(33), { facture_id: facture, voyage_id: EN_ROUTE }),
    ]);
    await fileVide();
    await aller(`/transport/factures/${facture}`);
    await page.getByRole('heading', { level: 1, name: 'Facture VQM-3' }).waitFor();
    const retirer = page.getByRole('button', { name: 'Retirer de la facture' });
    await expect.poll(() => retirer.count()).toBe(2);
    await retirer.nth(1).click();
    const question = page.getByRole('dialog');
    await question.getByRole('heading', { name: 'Retirer le bon de livraison KVR/26/050 de la facture VQM-3 ?' }).waitFor();
    expect(await question.innerText()).toContain('Son transport, 3\u202F135\u202F000\u00A0GNF, sort de la facture');
    await question.getByRole('button', { name: 'Retirer le bon de livraison' }).click();
    await page.getByText('Bon de livraison KVR/26/050 retiré de la facture VQM-3. Réimprimez-la avant de la remettre.').waitFor();
    // Its last note stays.
    expect(await retirer.count()).toBe(0);
    expect(await lire(`SELECT retiree_le IS NOT NULL AS retiree FROM lignes_facture_transport WHERE id = '${id(33)}'`)).toEqual([{ retiree: 1 }]);
  });
});

// The received invoices screen in Chromium over the worker's real database (the module's test page
// navigateur/pages/listesMarketeur.tsx, with the real route table), which the real server fills: SONAP's S-12
// of this month, the depot operator's L-1 of July, late, and the printer's I-4 of October, paid. The page's
// clock is 9 November 2026. The form refuses a save without a delay and an invoice already recorded, saves one
// and keeps its issuer; a row is paid, then its payment cancelled. Screenshots at both sizes, in both shells,
// the payment dialog once on the phone.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { capturerALaTaille, petitesCibles } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, type ListesOuvertes, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e6000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const S12 = id(1);
const L1 = id(2);
const I4 = id(3);

let o: ListesOuvertes;
let page: Page;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(o.session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(o.session, MAINTENANT, table, ligneId, donnees);
const facture = (ligneId: string, emetteur: string, numero: string, datee_du: string, delai_jours: number, montant: number) =>
  creer('factures_recues', ligneId, { emetteur, numero, objet: null, datee_du, montant, delai_jours, dossier_id: null });
const combien = async () => Number((await lire('SELECT count(*) AS n FROM factures_recues'))[0]!.n);
const formulaire = () => page.getByRole('form', { name: 'Nouvelle facture' });
const rangees = () => page.getByRole('table', { name: 'Liste des factures reçues' }).locator('tbody tr');
const rangee = (numero: string) => rangees().filter({ hasText: numero });
const sansInsecables = (texte: string) => texte.replace(/[\u00a0\u202f]/g, ' ');

beforeAll(async () => {
  o = await ouvrirLesListes('essai-factures-recues.db');
  page = o.page;
  await page.evaluate(() => window.essaiListesBons.poserLesGestes(['annuler']));
  await ecrire([
    facture(S12, 'SONAP', 'S-12', '2026-11-02', 60, 4_000_000),
    facture(L1, 'SGP', 'L-1', '2026-07-01', 30, 2_000_000),
    facture(I4, 'Imprimerie Baldé', 'I-4', '2026-10-03', 0, 400_000),
  ]);
  await ecrire([
    creer('paiements_factures', id(10), {
      facture_transporteur_id: null, facture_recue_id: I4, date_paiement: '2026-11-06', mode: 'cheque', montant: 400_000,
      banque: 'BICIGUI', cheque_numero: '0041', carburant_litres: null, carburant_prix_litre: null, carburant_bon_id: null,
      note: null, annule_le: null, annule_motif: null, annule_par: null, cree_par: null,
    }),
  ]);
  await allerDansLesListes(page, '/marketeur/factures-recues');
  await rangee('L-1').waitFor();
}, 120_000);
afterAll(async () => {
  await o?.serveur.fermer();
  await o?.navigateur.fermer();
});

describe('the received invoices screen', () => {
  it('heads "Toutes" with the late invoice dated before the period, which "Payées" leaves out', async () => {
    expect(await rangees().first().innerText()).toContain('SGP · L-1');
    expect(sansInsecables(await rangee('L-1').innerText())).toContain('En retard de 101 jours');
    expect(sansInsecables(await page.locator('.chiffres-de-liste').innerText())).toContain('2 000 000 GNF');
    await page.getByRole('tab', { name: /^Payées/ }).click();
    await expect.poll(() => rangees().first().innerText()).toContain('I-4');
    expect(await rangee('L-1').count()).toBe(0);
    await page.getByRole('tab', { name: /^Toutes/ }).click();
    await rangee('L-1').waitFor();
  });

  it('asks for the delay written on the invoice, and writes nothing without it', async () => {
    await formulaire().getByLabel('Émetteur').fill('Sonap');
    await formulaire().getByLabel('N° de facture').fill('S-12');
    await formulaire().getByLabel('Montant').fill('2 000 000');
    await formulaire().getByRole('button', { name: 'Enregistrer la facture' }).click();
    await formulaire().getByText('Choisissez le délai de paiement écrit sur la facture.').waitFor();
    expect(await combien()).toBe(3);
  });

  it('refuses a number SONAP already gave, naming SONAP under the number', async () => {
    await formulaire().getByRole('button', { name: '60 jours' }).click();
    await formulaire().getByRole('button', { name: 'Enregistrer la facture' }).click();
    await expect.poll(() => page.locator('#facture-numero-ligne').innerText()).toMatch(/^La facture S-12 de SONAP est déjà enregistrée\./);
    expect(await combien()).toBe(3);
  });

  it('records a valid invoice, says so and keeps its issuer for the next one', async () => {
    await formulaire().getByLabel('N° de facture').fill('S-13');
    await formulaire().getByRole('button', { name: 'Enregistrer la facture' }).click();
    await formulaire().getByText('Facture S-13 de SONAP enregistrée : 2\u202f000\u202f000\u00a0GNF.').waitFor();
    expect(await formulaire().getByLabel('Émetteur').inputValue()).toBe('Sonap');
    expect(await formulaire().getByLabel('N° de facture').inputValue()).toBe('');
    expect(await formulaire().getByRole('button', { name: '60 jours' }).getAttribute('aria-pressed')).toBe('false');
    expect(await lire("SELECT emetteur, delai_jours FROM factures_recues WHERE numero = 'S-13'")).toEqual([{ emetteur: 'SONAP', delai_jours: 60 }]);
    await expect.poll(() => rangee('S-13').getAttribute('class')).toBe('nouveau');
  });

  it('pays an invoice by cheque, then cancels its payment, which stays struck through', async () => {
    await rangee('S-12').getByRole('button', { name: 'Payer' }).click();
    const fenetre = page.getByRole('dialog');
    await fenetre.getByRole('heading', { name: 'Payer 4\u202f000\u202f000\u00a0GNF à SONAP ?' }).waitFor();
    expect(sansInsecables(await fenetre.innerText())).toContain('SONAP : il reste 4 000 000 GNF à payer. Elle se paie en une ou plusieurs fois.');
    await fenetre.getByLabel('N° de chèque').fill('0042');
    await fenetre.getByLabel('Banque').fill('BICIGUI');
    await fenetre.getByRole('button', { name: 'Noter le paiement' }).click();
    await expect.poll(() => page.getByRole('dialog').count()).toBe(0);
    await page.getByRole('tab', { name: /^Payées/ }).click();
    await expect.poll(() => rangee('S-12').innerText()).toContain('Payée le 09/11');
    await rangee('S-12').getByRole('button', { name: 'Annuler le paiement' }).click();
    const question = page.getByRole('dialog');
    await question.getByRole('heading', { name: 'Annuler le paiement de 4\u202f000\u202f000\u00a0GNF ?' }).waitFor();
    await question.getByRole('textbox').fill('chèque perdu');
    await question.getByRole('button', { name: 'Annuler le paiement' }).click();
    await page.getByRole('tab', { name: /^Toutes/ }).click();
    await expect.poll(async () => sansInsecables(await rangee('S-12').innerText())).toContain('4 000 000 GNF, le 09/11 · annulé : chèque perdu');
    expect(await rangee('S-12').innerText()).toContain('À payer');
  });

  it('takes the number of the invoice the address names into the search', async () => {
    await allerDansLesListes(page, `/marketeur/factures-recues?facture=${I4}&periode=tout`);
    await expect.poll(() => page.getByLabel('Chercher une facture').inputValue()).toBe('I-4');
    await expect.poll(() => rangees().count()).toBe(1);
  });

  it('lays the screen out at both sizes, and the payment dialog on a phone with thumb-sized targets', async () => {
    await allerDansLesListes(page, '/marketeur/factures-recues');
    await rangee('L-1').waitFor();
    await capturerSurLesDeuxCoques(page, 'factures-recues', () => rangee('L-1'));
    await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await rangee('L-1').getByRole('button', { name: 'Payer' }).click();
    await page.getByRole('dialog').getByRole('button', { name: 'Noter le paiement' }).waitFor();
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'factures-recues-payer', 390, 844);
    await page.keyboard.press('Escape');
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
    expect(o.navigateur.erreurs).toEqual([]);
  });
});

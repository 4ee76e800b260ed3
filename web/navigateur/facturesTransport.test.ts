// Typing a carrier invoice and the payment dialog, in Chromium over the worker's real database (the test page
// navigateur/pages/facturesTransport.tsx, with the real route table), which the real server fills: Transports
// Camara (no VAT key) with four notes of November, n° 30 on its checked invoice F-1, n° 31 delivered with its
// return slip, n° 32 delivered without it and n° 33 loaded and on the road; Sow Logistique without invoice.
// The page's clock is 9 November 2026. Screenshots of the form and of the open dialog at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, petitesCibles } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { fichesDuBon } from './pages/fiches';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e7000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const STATION = id(2);
const COMMANDE = id(3);
const CAMARA = id(4);
const SOW = id(5);
const RECEPTION = id(6);
const DOSSIER = id(7);
const SOMMIER = id(8);
const CAMION = id(9);
const CHAUFFEUR = id(10);
const FACTURE = id(11);
const LIGNE = id(12);
const BON_FACTURE = id(13);
const BON_REVENU = id(14);
const BON_SANS_RETOUR = id(15);
const BON_EN_ROUTE = id(16);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiFacturesTransport.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiFacturesTransport.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiFacturesTransport.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const aller = (adresse: string) => allerDansLesListes(page, adresse);
const combien = async (sql: string) => Number((await lire(sql))[0]!.n);
/** The help line under the field of that label. */
const sous = (libelle: string) => page.getByLabel(libelle, { exact: true }).locator('xpath=..').locator('.help');
const boite = (numero: string) => page.getByRole('checkbox', { name: new RegExp(`^KVR/26/0*${numero} `) });
const NOUVELLE = '/marketeur/factures-des-transporteurs/nouvelle';

/** An order of Station Kaloum for Transports Camara. */
const commande = (ligneId: string, recuLe: string, litres: number) =>
  creer('bons_commande', ligneId, {
    numero: null, recu_le_client: recuLe, client_id: KALOUM, station_id: STATION, produit_id: 'essence', quantite_litres: litres,
    destination_id: destination.id, transporteur_id: CAMARA, proprietaire_gerant: null, telephone: null, annule_le: null,
    annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
  });

function bon(ligneId: string, numero: number, jour: string, etapes: Ligne = {}): Ecriture {
  const le = `${jour}T08:00:00.000Z`;
  return creer('bons_livraison', ligneId, {
    numero, annee: 2026, date_bon: jour, bon_commande_id: COMMANDE, client_id: KALOUM, client_nom: 'Station Kaloum',
    station_nom: 'Station de Kaloum', destination_id: destination.id, destination_nom: destination.nom, produit_id: 'essence',
    quantite_litres: 10000, transporteur_id: CAMARA, transporteur_nom: 'Transports Camara', regime_id: 'ttc-reseau', depot_id: destination.depot_id,
    sommier_id: SOMMIER, prix_vente: 1_200_000, tarif_destination: 100_000, perequation: 55000, apporteur_id: null,
    apporteur_par_litre: null, prefixe: 'KVR', imprime_le: le, reimpressions: 0, edite_signe_le: le, douane_le: le,
    declaration_sgp_le: le, liquidation_le: le, sortie_ecor_le: le, charge_le: le, arrivee_saisie_le: le, livre_signe_le: le,
    retour_recu_le: le, charge_litres: 10000, manquant_litres: 0, contre_plein_litres: 0, contre_plein_regle_sur_place: 0, cree_par: null,
    ...etapes,
  });
}
let destination: Ligne;

async function ecrireLaSociete(): Promise<void> {
  const transporteur = (ligneId: string, nom: string, cleTva: number) =>
    creer('transporteurs', ligneId, { nom, cle_tva: cleTva, mode_paiement: 'cheque', telephone: null, propre: 0, actif: 1 });
  await ecrire([
    transporteur(SOW, 'Sow Logistique', 1),
    transporteur(CAMARA, 'Transports Camara', 0),
    ...fichesDuBon(
      creer,
      { client: KALOUM, station: STATION, reception: RECEPTION, camion: CAMION, chauffeur: CHAUFFEUR, sommiers: [{ id: SOMMIER, dossier: DOSSIER, produit: 'essence', code: '4521' }] },
      destination.id as string,
    ),
    commande(COMMANDE, '2026-11-01', 40000),
  ]);
  await ecrire([
    bon(BON_FACTURE, 30, '2026-11-02'),
    bon(BON_REVENU, 31, '2026-11-03'),
    bon(BON_SANS_RETOUR, 32, '2026-11-04', { retour_recu_le: null }),
    bon(BON_EN_ROUTE, 33, '2026-11-05', {
      arrivee_saisie_le: null, livre_signe_le: null, retour_recu_le: null, manquant_litres: null, contre_plein_litres: null,
    }),
  ]);
  await ecrire([
    creer('factures_transporteur', FACTURE, {
      transporteur_id: CAMARA, numero: 'F-1', datee_du: '2026-11-04', recue_le: '2026-11-05', montant_annonce: 10_000_000, cle_tva: 0,
      controlee_le: null, desaccord_le: null, desaccord_motif: null,
    }),
    creer('lignes_facture_transporteur', LIGNE, { facture_id: FACTURE, bon_livraison_id: BON_FACTURE, litres_factures: 10000 }),
  ]);
  await ecrire([{ table: 'factures_transporteur', operation: 'PATCH', id: FACTURE, donnees: { controlee_le: '2026-11-06T08:00:00.000Z' } }]);
  await arrive(`SELECT id FROM factures_transporteur WHERE id = '${FACTURE}' AND controlee_le IS NOT NULL`);
}

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-factures-transport.db', '/navigateur/pages/facturesTransport.html'));
  await arrive('SELECT id FROM destinations');
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await ecrireLaSociete();
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('typing a carrier invoice', () => {
  it("lists the carrier with most invoices first, each note with why it cannot be ticked, and notes a loaded note delivered on the spot", async () => {
    await aller(NOUVELLE);
    await expect.poll(() => page.getByLabel('Transporteur', { exact: true }).inputValue()).toBe('Transports Camara');
    await page.getByText('Cochez les bons de livraison qu\'elle couvre.', { exact: true }).waitFor();
    expect(await boite('30').isDisabled()).toBe(true);
    await page.getByText('déjà sur la facture F-1', { exact: true }).waitFor();
    await page.getByText('bon de retour pas encore revenu', { exact: true }).waitFor();
    expect(await boite('33').isDisabled()).toBe(true);
    await page.getByText('chargé, en route : pas encore livré', { exact: true }).waitFor();

    await page.getByRole('button', { name: "Livré et bon de retour reçu aujourd'hui" }).click();
    expect(await page.getByLabel('Manquant').inputValue()).toBe('0');
    await page.getByLabel('Manquant').fill('un peu');
    await page.getByRole('button', { name: 'Confirmer' }).click();
    await page.getByText('Écrivez le manquant constaté à la station, en litres, même nul.').waitFor();
    await page.getByLabel('Manquant').fill('0');
    await page.getByRole('button', { name: 'Confirmer' }).click();
    await expect.poll(() => boite('33').isChecked()).toBe(true);
    const [livre] = await lire(`SELECT manquant_litres, contre_plein_litres, contre_plein_regle_sur_place, livre_signe_le IS NOT NULL AS livre,
      retour_recu_le IS NOT NULL AS revenu FROM bons_livraison WHERE id = '${BON_EN_ROUTE}'`);
    expect(livre).toEqual({ manquant_litres: 0, contre_plein_litres: 0, contre_plein_regle_sur_place: 0, livre: 1, revenu: 1 });
    await boite('33').uncheck();
    await boite('31').check();
    await capturerSurLesDeuxCoques(page, 'facture-transport-nouvelle', async () => {
      await boite('31').check();
      if (page.viewportSize()?.width === 390) expect(await petitesCibles(page)).toEqual([]);
    });
  });

  it('shows the refusals under their fields, a failure in its panel, then lands on the saved invoice', async () => {
    await aller(NOUVELLE);
    await boite('31').check();
    const panneau = page.getByRole('complementary', { name: 'Montant calculé' });
    await expect.poll(() => panneau.innerText()).toContain('10\u202F000\u202F000');
    const enregistrer = page.getByRole('button', { name: 'Enregistrer la facture' });
    await page.getByLabel('N° de sa facture').fill('F-2');
    await enregistrer.click();
    await expect.poll(() => sous("Montant qu'il annonce").innerText()).toBe("Le montant qu'il annonce s'écrit en francs, plus grand que zéro.");

    await page.getByLabel("Montant qu'il annonce").fill('10 000 500');
    await expect.poll(() => panneau.innerText()).toContain('écart de +500');
    await page.getByLabel('Datée du').fill('06/11/2026');
    await page.getByLabel('Reçue le').fill('05/11/2026');
    await enregistrer.click();
    await expect.poll(() => sous('Reçue le').innerText()).toBe('Une facture ne se reçoit pas avant sa date.');

    await page.getByLabel('Reçue le').fill('07/11/2026');
    const factures = await combien('SELECT COUNT(*) AS n FROM factures_transporteur');
    await page.evaluate(() => window.essaiFacturesTransport.echouerALaProchaineEcriture());
    await enregistrer.click();
    await panneau.getByText("La facture n'a pas pu être enregistrée sur cet appareil. Réessayez.").waitFor();
    expect(await page.getByLabel('N° de sa facture').inputValue()).toBe('F-2');
    expect(await boite('31').isChecked()).toBe(true);
    expect(await combien('SELECT COUNT(*) AS n FROM factures_transporteur')).toBe(factures);

    await enregistrer.click();
    await page.getByText('Facture F-2 enregistrée : un bon de livraison, 10\u202F000\u202F000\u00A0GNF au calcul. Contrôlez-la.', { exact: true }).waitFor();
    const [facture] = await lire(`SELECT f.id, f.montant_annonce, f.recue_le, l.litres_factures FROM factures_transporteur f
      JOIN lignes_facture_transporteur l ON l.facture_id = f.id WHERE f.numero = 'F-2'`);
    expect(facture).toMatchObject({ montant_annonce: 10_000_500, recue_le: '2026-11-07', litres_factures: 10000 });
    expect(await page.evaluate(() => location.hash)).toBe(`#/marketeur/factures-des-transporteurs/${facture!.id}`);
  });
});

describe('the payment dialog', () => {
  const ouvrir = async (parametres: string) => {
    await aller(`/marketeur/essai-payer?facture=${FACTURE}&bon=${BON_FACTURE}&${parametres}`);
    await page.getByRole('button', { name: 'Ouvrir' }).click();
    return page.getByRole('dialog');
  };

  it('reads the fuel price to the centime, computes the amount, and refuses a third decimal', async () => {
    const fenetre = await ouvrir('propose=0');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Annuler');
    await fenetre.getByRole('heading', { name: 'Payer la facture' }).waitFor();
    await fenetre.getByLabel('Litres').fill('2 000');
    await fenetre.getByLabel('Prix du litre').fill('11 600,50');
    expect(await fenetre.getByLabel('Montant').inputValue()).toBe('23\u202F201\u202F000');
    await fenetre.getByRole('heading', { name: 'Payer 23\u202F201\u202F000\u00A0GNF à Transports Camara ?' }).waitFor();
    await fenetre.getByLabel('Prix du litre').fill('11 600,505');
    await fenetre.getByRole('button', { name: 'Noter le paiement' }).click();
    await fenetre.getByText("Le prix du litre s'écrit en francs, plus grand que zéro.").waitFor();
    await capturerALaTaille(page, 'fenetre-payer', 1366, 768);

    await page.keyboard.press('Escape');
    await page.getByRole('dialog', { name: 'Quitter sans enregistrer ?' }).getByRole('button', { name: 'Continuer la saisie' }).click();
    await page.mouse.click(5, 5);
    await expect.poll(() => page.getByRole('dialog').count()).toBe(0);
  });

  it('is readable in the phone shell, every control a thumb wide', async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.evaluate(() => window.essaiFacturesTransport.montrer('telephone'));
    const fenetre = await ouvrir('propose=2000000&noteAuDela=1000000');
    await fenetre.getByLabel('Litres').fill('2 000');
    await fenetre.getByLabel('Prix du litre').fill('11 600,50');
    await fenetre.getByLabel('Pourquoi vous payez malgré tout').waitFor();
    await capturerALaTaille(page, 'fenetre-payer', 390, 844);
    expect(await petitesCibles(page)).toEqual([]);
    await page.mouse.click(5, 5);
    await page.evaluate(() => window.essaiFacturesTransport.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
  });

  it('asks why a payment above the threshold is made, then notes the cheque', async () => {
    const fenetre = await ouvrir('propose=1000000&noteAuDela=1000000');
    await fenetre.getByRole('button', { name: 'Chèque' }).click();
    const pourquoi = fenetre.getByLabel('Pourquoi vous payez malgré tout');
    expect(await pourquoi.count()).toBe(0);
    await fenetre.getByLabel('Montant').fill('1 000 001');
    await pourquoi.waitFor();
    await fenetre.getByLabel('N° de chèque').fill(' 0042 ');
    await fenetre.getByLabel('Banque').fill('BICIGUI');
    await fenetre.getByRole('button', { name: 'Noter le paiement' }).click();
    await fenetre
      .getByText('Ce paiement dépasse le net des bons de livraison dont le bon de retour est revenu : notez pourquoi vous payez malgré tout.')
      .waitFor();
    await fenetre.getByLabel('Montant').fill('1 000 000');
    await expect.poll(() => pourquoi.count()).toBe(0);
    await fenetre.getByRole('button', { name: 'Noter le paiement' }).click();
    await expect.poll(() => page.getByRole('dialog').count()).toBe(0);
    const [paiement] = await lire(`SELECT mode, montant, cheque_numero, banque, carburant_litres, note, cree_par FROM paiements_factures
      WHERE facture_transporteur_id = '${FACTURE}'`);
    expect(paiement).toEqual({ mode: 'cheque', montant: 1_000_000, cheque_numero: '0042', banque: 'BICIGUI', carburant_litres: null, note: null, cree_par: session.utilisateur.id });
  });
});

// The card: F-10 on n° 40 (returned), 41 and 42 (not returned), checked; F-11 on n° 43, 44 and 45, all
// returned, not checked; F-12 on n° 46, returned, whose carrier writes 9 000 L for 10 000.
describe("an invoice's card", () => {
  const F10 = id(20);
  const F11 = id(21);
  const F12 = id(22);
  const carte = (facture: string) => aller(`/marketeur/factures-des-transporteurs/${facture}`);

  /** An unchecked invoice of Transports Camara over these notes (by number), each line of `litres`. */
  const facture = (ligneId: string, numero: string, bons: number[], litres = 10000) => [
    creer('factures_transporteur', ligneId, {
      transporteur_id: CAMARA, numero, datee_du: '2026-11-07', recue_le: '2026-11-08', montant_annonce: 1_000_000, cle_tva: 0,
      controlee_le: null, desaccord_le: null, desaccord_motif: null,
    }),
    ...bons.map((n) => creer('lignes_facture_transporteur', id(100 + n), { facture_id: ligneId, bon_livraison_id: id(n), litres_factures: litres })),
  ];

  beforeAll(async () => {
    const laCommande = id(30);
    await ecrire([commande(laCommande, '2026-11-05', 70000)]);
    const sansRetour = { bon_commande_id: laCommande, retour_recu_le: null };
    await ecrire([
      bon(id(40), 40, '2026-11-06', { bon_commande_id: laCommande }),
      bon(id(41), 41, '2026-11-06', sansRetour),
      bon(id(42), 42, '2026-11-06', sansRetour),
      ...[43, 44, 45, 46].map((n) => bon(id(n), n, '2026-11-07', { bon_commande_id: laCommande })),
    ]);
    await ecrire([...facture(F10, 'F-10', [40, 41, 42]), ...facture(F11, 'F-11', [43, 44, 45]), ...facture(F12, 'F-12', [46], 9000)]);
    await ecrire([{ table: 'factures_transporteur', operation: 'PATCH', id: F10, donnees: { controlee_le: '2026-11-08T09:00:00.000Z' } }]);
    await arrive(`SELECT id FROM factures_transporteur WHERE id = '${F10}' AND controlee_le IS NOT NULL`);
  });

  it('counts in the menu the invoices to check, not one that a note without its return slip holds back', async () => {
    const aControler = async () => {
      await page.evaluate(() => new Promise((suite) => requestAnimationFrame(suite)));
      const compteur = page.locator('.coque-menu [title$=" à contrôler"]');
      return (await compteur.count()) === 0 ? 0 : Number((await compteur.first().getAttribute('title'))!.split(' ')[0]);
    };
    const avant = await aControler();
    await ecrire([commande(id(31), '2026-11-06', 10000)]);
    await ecrire([bon(id(47), 47, '2026-11-07', { bon_commande_id: id(31), retour_recu_le: null }), ...facture(id(23), 'F-13', [47])]);
    expect(await aControler()).toBe(avant);
    await ecrire([{ table: 'bons_livraison', operation: 'PATCH', id: id(47), donnees: { retour_recu_le: '2026-11-09T08:00:00.000Z' } }]);
    await expect.poll(aControler).toBe(avant + 1);
  });

  it("proposes the returned note's net and asks for a note beyond it", async () => {
    await carte(F10);
    await page.getByRole('heading', { name: 'Facture F-10', level: 1 }).waitFor();
    await page.getByText('Les bons de livraison KVR/26/041 et KVR/26/042 attendent leur bon de retour : « Payer » propose le net des bons revenus, 10\u202F000\u202F000\u00A0GNF.', { exact: true }).waitFor();
    expect(await page.getByRole('row', { name: /KVR\/26\/041/ }).getByText('Bon de retour non reçu').count()).toBe(1);
    await capturerSurLesDeuxCoques(page, 'facture-transport-fiche', () => page.getByRole('heading', { name: 'Facture F-10', level: 1 }));
    await page.evaluate(() => window.essaiFacturesTransport.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await page.getByRole('button', { name: 'Payer', exact: true }).first().click();
    const fenetre = page.getByRole('dialog');
    await fenetre.getByText('Le net des bons de livraison dont le bon de retour est revenu : 10\u202F000\u202F000\u00A0GNF ; payer au-delà demande une note.').waitFor();
    expect(await fenetre.getByLabel('Montant').inputValue()).toBe('10\u202F000\u202F000');
    await fenetre.getByLabel('Montant').fill('10 000 001');
    await fenetre.getByLabel('Pourquoi vous payez malgré tout').waitFor();
    await capturerALaTaille(page, 'facture-transport-fiche-payer', 390, 844);
    expect(await petitesCibles(page)).toEqual([]);
    await page.mouse.click(5, 5);
    await page.evaluate(() => window.essaiFacturesTransport.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
  });

  it('says all three slips came back, shows a failed validation, and after a cancelled payment is to pay again', async () => {
    await carte(F12);
    await page.getByRole('button', { name: 'Cocher : facture contrôlée malgré les écarts' }).waitFor();
    await carte(F11);
    await page.getByText('Les trois bons de retour sont revenus, ses litres sont les vôtres et le tarif est celui de la grille. Validez pour pouvoir payer.', { exact: true }).waitFor();
    await page.getByRole('button', { name: 'Cocher : facture contrôlée' }).click();
    const question = page.getByRole('dialog', { name: 'Cocher la facture F-11 contrôlée ?' });
    await page.evaluate(() => window.essaiFacturesTransport.echouerALaProchaineEcriture());
    await question.getByRole('button', { name: 'Cocher : facture contrôlée' }).click();
    await question.getByText("Le contrôle n'a pas pu être enregistré sur cet appareil. Réessayez.").waitFor();
    await question.getByRole('button', { name: 'Cocher : facture contrôlée' }).click();
    await page.getByRole('heading', { name: 'Le paiement', exact: true, level: 2 }).waitFor();

    await page.getByRole('button', { name: 'Payer', exact: true }).first().click();
    const fenetre = page.getByRole('dialog');
    await fenetre.getByLabel('N° de chèque').fill('0077');
    await fenetre.getByLabel('Banque').fill('BICIGUI');
    await fenetre.getByRole('button', { name: 'Noter le paiement' }).click();
    await page.getByRole('heading', { name: 'Payée', level: 2 }).waitFor();
    expect(await page.getByRole('button', { name: 'Annuler le paiement' }).count()).toBe(0);
    await page.evaluate(() => window.essaiFacturesTransport.poserLesGestes(['annuler']));
    await page.getByRole('button', { name: 'Annuler le paiement' }).click();
    const annulation = page.getByRole('dialog', { name: 'Annuler le paiement de 30\u202F000\u202F000\u00A0GNF ?' });
    await annulation.getByRole('textbox').fill('chèque perdu');
    await annulation.getByRole('button', { name: 'Annuler le paiement' }).click();
    await page.getByRole('heading', { name: 'Le paiement', exact: true, level: 2 }).waitFor();
    await page.locator('.pill', { hasText: 'Contrôlée, à payer' }).waitFor();
    await page.locator('li.annule', { hasText: ' · annulé le 09/11 : chèque perdu' }).waitFor();
    await page.evaluate(() => window.essaiFacturesTransport.poserLesGestes([]));
  });
});

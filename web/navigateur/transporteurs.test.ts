// The carrier form, list and card, and the carrier invoice list, in Chromium over the worker's real database (the module's test page
// navigateur/pages/listesMarketeur.tsx, with the real route table), which the real server fills: a new
// carrier typed in the form, then Camara (no VAT key) with two notes of November, one on an invoice of net
// 10 000 000 checked and paid 6 000 000 by cheque, Sow (VAT key) without any note, Diallo, deactivated, and
// the company's own truck and driver.
// Last, Sow's note on an invoice typed without the key Sow has. The page's clock is 9 November 2026.
// Screenshots of the four screens at both sizes, in both shells.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { fichesDuBon } from './pages/fiches';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e6000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const STATION = id(2);
const COMMANDE = id(3);
const CAMARA = id(4);
const SOW = id(5);
const DIALLO = id(6);
const BON_FACTURE = id(7);
const BON_LIBRE = id(8);
const FACTURE = id(9);
const LIGNE = id(10);
const PAIEMENT = id(11);
const RECEPTION = id(12);
const DOSSIER = id(13);
const SOMMIER = id(14);
const CAMION = id(15);
const CHAUFFEUR = id(16);
const BON_SOW = id(17);
const FACTURE_SOW = id(18);
const LIGNE_SOW = id(19);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const patch = (table: string, ligneId: string, donnees: Ligne): Ecriture => ({ table, operation: 'PATCH', id: ligneId, donnees });
const aller = (adresse: string) => allerDansLesListes(page, adresse);
const combien = async (sql: string) => Number((await lire(sql))[0]!.n);
const ligneDuFormulaire = (nom: string) => page.getByRole('group', { name: nom, exact: true });
const enregistrer = () => page.getByRole('button', { name: 'Enregistrer le transporteur' }).click();
const tableau = () => page.getByRole('table', { name: 'Liste des transporteurs' });
const nomsDesLignes = () => tableau().locator('tbody tr td:first-child a').allInnerTexts();
const chiffre = (libelle: string) => page.locator('.chiffres-de-liste .kpi').filter({ hasText: libelle });
const factures = () => page.getByRole('table', { name: 'Liste des factures des transporteurs' });
const ligneDeFacture = (numero: string) => factures().locator('tbody tr').filter({ hasText: numero });

const transporteur = (ligneId: string, nom: string, cleTva: number, actif: number) =>
  creer('transporteurs', ligneId, { nom, cle_tva: cleTva, mode_paiement: 'cheque', telephone: null, propre: 0, actif });

function bon(ligneId: string, numero: number, jour: string, transporteurId = CAMARA, transporteurNom = 'Transports Camara'): Ecriture {
  const le = `${jour}T08:00:00.000Z`;
  return creer('bons_livraison', ligneId, {
    numero, annee: 2026, date_bon: jour, bon_commande_id: COMMANDE, client_id: KALOUM, client_nom: 'Station Kaloum',
    station_nom: 'Station de Kaloum', destination_id: destination.id, destination_nom: destination.nom, produit_id: 'essence',
    quantite_litres: 10000, transporteur_id: transporteurId, transporteur_nom: transporteurNom, regime_id: 'ttc-reseau', depot_id: destination.depot_id,
    sommier_id: SOMMIER, prix_vente: 1_200_000, tarif_destination: 100_000, perequation: 55000, apporteur_id: null,
    apporteur_par_litre: null, prefixe: 'KVR', imprime_le: le, reimpressions: 0, edite_signe_le: le, douane_le: le,
    declaration_sgp_le: le, liquidation_le: le, sortie_ecor_le: le, charge_le: le, arrivee_saisie_le: le, livre_signe_le: le,
    retour_recu_le: le, charge_litres: 10000, manquant_litres: 0, contre_plein_litres: 0, contre_plein_regle_sur_place: 0, cree_par: null,
  });
}

/** The three carriers, the client, its sommier and the own fleet, two notes of November, the invoice, its check and its payment. */
async function ecrireLaSociete(): Promise<void> {
  await ecrire([
    transporteur(CAMARA, 'Transports Camara', 0, 1),
    transporteur(SOW, 'Sow Logistique', 1, 1),
    transporteur(DIALLO, 'Diallo Frères', 0, 0),
    ...fichesDuBon(
      creer,
      { client: KALOUM, station: STATION, reception: RECEPTION, camion: CAMION, chauffeur: CHAUFFEUR, sommiers: [{ id: SOMMIER, dossier: DOSSIER, produit: 'essence', code: '4521' }] },
      destination.id as string,
    ),
    creer('bons_commande', COMMANDE, {
      numero: null, recu_le_client: '2026-11-01', client_id: KALOUM, station_id: STATION, produit_id: 'essence', quantite_litres: 30000,
      destination_id: destination.id, transporteur_id: CAMARA, proprietaire_gerant: null, telephone: null, annule_le: null,
      annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
    }),
  ]);
  await ecrire([bon(BON_FACTURE, 30, '2026-11-02'), bon(BON_LIBRE, 31, '2026-11-03')]);
  await ecrire([
    creer('factures_transporteur', FACTURE, {
      transporteur_id: CAMARA, numero: 'F-12', datee_du: '2026-11-04', recue_le: '2026-11-05', montant_annonce: 10_000_000, cle_tva: 0,
      controlee_le: null, desaccord_le: null, desaccord_motif: null,
    }),
    creer('lignes_facture_transporteur', LIGNE, { facture_id: FACTURE, bon_livraison_id: BON_FACTURE, litres_factures: 10000 }),
  ]);
  await ecrire([patch('factures_transporteur', FACTURE, { controlee_le: '2026-11-06T08:00:00.000Z' })]);
  await ecrire([
    creer('paiements_factures', PAIEMENT, {
      facture_transporteur_id: FACTURE, facture_recue_id: null, date_paiement: '2026-11-06', mode: 'cheque', montant: 6_000_000,
      banque: 'BICIGUI', cheque_numero: '0041', carburant_litres: null, carburant_prix_litre: null, carburant_bon_id: null, note: null,
      annule_le: null, annule_motif: null, annule_par: null,
    }),
  ]);
}

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-transporteurs.db'));
  await arrive('SELECT id FROM destinations');
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await page.evaluate(() => window.essaiListesBons.poserLesGestes(['fiches']));
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('with no invoice at all', () => {
  it('shows the four invoice figures at 0', async () => {
    await aller('/marketeur/factures-des-transporteurs');
    await expect.poll(() => chiffre('Contrôlées, à payer').innerText()).toContain('0 facture');
    expect(await chiffre('À contrôler').locator('.val').innerText()).toBe('0');
    expect(await chiffre('Bon de retour manquant').innerText()).toContain('aucun bon de livraison en attente');
    expect(await chiffre('Retenue de TVA à reverser').innerText()).toMatch(/aucune$/);
    await page.getByText('Aucune facture ne correspond à ces filtres dans la période affichée.').waitFor();
  });
});

describe('the carrier form', () => {
  it('asks for the VAT key and a truck once, reads litres with their spaces, and lands on the new card', async () => {
    await aller('/marketeur/transporteurs/nouveau');
    await capturerSurLesDeuxCoques(page, 'transporteur-nouveau', () => page.getByRole('button', { name: 'Ajouter un camion' }));
    // On a phone, the truck and driver lines stand below the company: one field under the other.
    await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await ligneDuFormulaire('Camion 1').scrollIntoViewIfNeeded();
    await capturerALaTaille(page, 'transporteur-nouveau-lignes', 390, 844);
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
    await page.getByLabel('Nom', { exact: true }).first().fill('Transports Barry');
    await ligneDuFormulaire('Camion 1').getByLabel('Immatriculation').fill('rc 4521 ae');
    await ligneDuFormulaire('Camion 1').getByLabel('Capacité de la citerne').fill('38 000 L');
    await page.getByRole('button', { name: 'Ajouter un camion' }).click();
    await ligneDuFormulaire('Camion 2').getByLabel('Immatriculation').fill('RC4521AE');
    await ligneDuFormulaire('Camion 2').getByLabel('Capacité de la citerne').fill('0');
    await enregistrer();
    await page.getByText('Dites si ce transporteur a la clé TVA.').waitFor();
    await expect.poll(() => page.getByText('Ce camion est déjà dans la liste.').count()).toBe(2);
    await page.getByText("La capacité s'écrit en litres, plus grande que zéro.").waitFor();
    expect(await combien("SELECT count(*) AS n FROM transporteurs WHERE nom = 'Transports Barry'")).toBe(0);

    await page.getByRole('group', { name: 'Clé TVA' }).getByRole('button', { name: 'Non' }).click();
    await ligneDuFormulaire('Camion 2').getByRole('button', { name: 'Retirer' }).click();
    await expect.poll(() => page.getByText('Ce camion est déjà dans la liste.').count()).toBe(0);
    await ligneDuFormulaire('Chauffeur 1').getByLabel('Nom').fill('Mamadou Bah');
    await enregistrer();
    await page.getByText('Transporteur enregistré : Transports Barry.').waitFor();
    await page.getByRole('heading', { name: 'Transports Barry', level: 1 }).waitFor();
    const camions = await lire("SELECT c.capacite_litres FROM camions c JOIN transporteurs t ON t.id = c.transporteur_id WHERE t.nom = 'Transports Barry'");
    expect(camions).toEqual([{ capacite_litres: 38000 }]);
    expect(await combien("SELECT count(*) AS n FROM transporteurs WHERE nom = 'Transports Barry' AND telephone IS NULL AND cle_tva = 0")).toBe(1);
    await aller('/marketeur/transporteurs');
    await expect.poll(() => chiffre('Transport des bons de livraison de novembre').innerText()).toContain('Aucun bon de livraison, au 09/11');
  });
});

describe('with carriers, notes and an invoice partly paid', () => {
  beforeAll(async () => {
    await ecrireLaSociete();
    await arrive(`SELECT id FROM paiements_factures WHERE id = '${PAIEMENT}'`);
  });

  it("counts active carriers only, and names the month's numbered notes", async () => {
    await aller('/marketeur/transporteurs');
    await expect.poll(() => nomsDesLignes()).toContain('Transports Camara');
    const noms = await nomsDesLignes();
    expect(noms).toContain('Transports Camara');
    expect(noms).not.toContain('Diallo Frères');
    await page.getByRole('region', { name: 'Transporteurs désactivés' }).getByRole('link', { name: 'Diallo Frères' }).waitFor();
    await expect.poll(() => chiffre('Transport des bons de livraison de novembre').innerText()).toContain('Bons de livraison 030 et 031, au 09/11');
    expect(await chiffre('Transporteurs').locator('.val').innerText()).toBe(String(noms.length));
    const camara = tableau().locator('tbody tr').filter({ hasText: 'Transports Camara' });
    expect(await camara.innerText()).toContain('F-12 payée en partie');
    await capturerSurLesDeuxCoques(page, 'transporteurs', () => page.getByRole('heading', { name: 'Transporteurs', level: 1 }));
  });

  it('keeps the VAT filter and the search over a reload, and forgets the payment and invoice filters', async () => {
    await aller('/marketeur/transporteurs?cle=avec&q=sow');
    await page.getByRole('button', { name: /^Factures/ }).click();
    await page.getByRole('option', { name: 'Aucune en cours' }).click();
    await expect.poll(() => nomsDesLignes()).toEqual(['Sow Logistique']);
    await page.getByRole('button', { name: /^Factures/ }).click();
    await page.getByRole('option', { name: 'À payer' }).click();
    await page.getByText('Aucun transporteur ne correspond à « sow ».').waitFor();
    // Drawn again from its address, as after a reload.
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await expect.poll(() => nomsDesLignes()).toEqual(['Sow Logistique']);
    expect(await page.getByLabel('Chercher un transporteur par nom, immatriculation ou chauffeur').inputValue()).toBe('sow');
  });

  it("adds what remains of the partly paid invoice to the card's figure; the own transport's card shows the own fleet, a deactivated carrier's still opens", async () => {
    await aller(`/marketeur/transporteurs/${CAMARA}`);
    const reste = page.locator('.kpi').filter({ hasText: 'Reste à payer sur ses factures' });
    await expect.poll(() => reste.locator('.val').innerText()).toBe('4\u202f000\u202f000\u00a0GNF');
    expect(await reste.innerText()).toContain('Net, 1 facture pas payée');
    await page.getByText('Payée en partie').waitFor();
    await page.getByText('Pas encore sur une facture', { exact: true }).waitFor();
    await capturerSurLesDeuxCoques(page, 'transporteur', () => page.getByRole('heading', { name: 'Transports Camara', level: 1 }));

    const propre = (await lire('SELECT id FROM transporteurs WHERE propre = 1'))[0]!.id as string;
    await aller(`/marketeur/transporteurs/${propre}`);
    await page.getByRole('region', { name: 'Camions et citernes connus' }).getByText('RC 4521 AE').waitFor();
    await page.getByRole('region', { name: 'Chauffeurs connus' }).getByText('Mamadou Diallo').waitFor();

    await aller(`/marketeur/transporteurs/${DIALLO}`);
    await page.getByRole('heading', { name: 'Diallo Frères', level: 1 }).waitFor();
    await page.getByText('Désactivé', { exact: true }).waitFor();
  });

  it('writes only the changed payment mode, and removes a driver by deactivating it', async () => {
    await aller(`/marketeur/transporteurs/${CAMARA}/modifier`);
    await page.getByRole('group', { name: 'Mode de paiement' }).getByRole('button', { name: 'En carburant' }).click();
    await page.getByRole('button', { name: 'Ajouter un chauffeur' }).click();
    await ligneDuFormulaire('Chauffeur 1').getByLabel('Nom').fill('Alpha Sow');
    await page.getByRole('button', { name: 'Enregistrer les changements' }).click();
    await page.getByText('Fiche de Transports Camara modifiée.').waitFor();
    await arrive(`SELECT id FROM transporteurs WHERE id = '${CAMARA}' AND mode_paiement = 'carburant'`);
    const chauffeur = (await lire(`SELECT id FROM chauffeurs WHERE transporteur_id = '${CAMARA}' AND actif = 1`))[0]!.id as string;
    await aller(`/marketeur/transporteurs/${CAMARA}/modifier`);
    await ligneDuFormulaire('Chauffeur 1').getByRole('button', { name: 'Retirer' }).click();
    await page.getByRole('button', { name: 'Enregistrer les changements' }).click();
    await page.getByText('Fiche de Transports Camara modifiée.').waitFor();
    await arrive(`SELECT id FROM chauffeurs WHERE id = '${chauffeur}' AND actif = 0`);
    await page.getByText("Aucun chauffeur pour le moment : ils s'ajoutent en modifiant la fiche.").waitFor();
  });
});

describe('the carrier invoice list', () => {
  beforeAll(async () => {
    await ecrire([bon(BON_SOW, 32, '2026-11-04', SOW, 'Sow Logistique')]);
    await ecrire([
      creer('factures_transporteur', FACTURE_SOW, {
        transporteur_id: SOW, numero: 'S-7', datee_du: '2026-11-05', recue_le: '2026-11-06', montant_annonce: 10_000_000, cle_tva: 0,
        controlee_le: null, desaccord_le: null, desaccord_motif: null,
      }),
      creer('lignes_facture_transporteur', LIGNE_SOW, { facture_id: FACTURE_SOW, bon_livraison_id: BON_SOW, litres_factures: 10000 }),
    ]);
    await arrive(`SELECT id FROM lignes_facture_transporteur WHERE id = '${LIGNE_SOW}'`);
  });

  it('shows what remains of a partly paid invoice, and an invoice typed without the key adds no withholding', async () => {
    await aller('/marketeur/factures-des-transporteurs');
    await expect.poll(() => ligneDeFacture('F-12').innerText()).toContain('payé 6\u202f000\u202f000 sur 10\u202f000\u202f000');
    expect(await ligneDeFacture('F-12').locator('td').nth(2).locator('strong').innerText()).toBe('4\u202f000\u202f000');
    expect(await ligneDeFacture('S-7').innerText()).toContain('par chèque, sans TVA');
    expect(await chiffre('Retenue de TVA à reverser').locator('.val').innerText()).toBe('0\u00a0GNF');
    await capturerSurLesDeuxCoques(page, 'factures-transport', () => page.getByRole('heading', { name: 'Factures des transporteurs', level: 1 }));
  });

  it('keeps the tab, period, carrier and search over a reload', async () => {
    await aller('/marketeur/factures-des-transporteurs?onglet=a_payer&periode=2026-11&q=f-12');
    await page.getByRole('button', { name: /^Transporteur/ }).click();
    await page.getByRole('option', { name: 'Transports Camara' }).click();
    await expect.poll(() => factures().locator('tbody tr').allInnerTexts()).toHaveLength(1);
    // Drawn again from its address, as after a reload.
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await expect.poll(() => factures().locator('tbody tr').allInnerTexts()).toHaveLength(1);
    expect(await page.getByRole('tab', { name: /^À payer/ }).getAttribute('aria-selected')).toBe('true');
    expect(await page.getByLabel('Chercher une facture').inputValue()).toBe('f-12');
    expect(await page.getByRole('button', { name: /^Transporteur/ }).innerText()).toContain('Transports Camara');
    expect(await page.evaluate(() => location.hash)).toContain('periode=2026-11');
  });
});

// The marketer's phone home and money screens in Chromium at 390×844, in the phone shell with the module's
// real route table (navigateur/pages/listesMarketeur.tsx), over the worker's real database which the real
// server fills: two notes of Transports de la Basse Côte delivered in October and still without their return
// slip, on one controlled carrier invoice (so blocked), a note delivered three days ago, one on the road, one
// returned; a SONAP invoice nine days late and the print never set (four alerts); two clients owing on an
// invoice and one with an advance. The page's clock is 9 November 2026.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, petitesCibles } from './chromium';
import { allerDansLesListes, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e6000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const STATION_KALOUM = id(2);
const BOKE = id(3);
const STATION_BOKE = id(4);
const ANCIEN = id(5);
const STATION_ANCIEN = id(6);
const RECEPTION = id(7);
const DOSSIER = id(8);
const SOMMIER = id(9);
const COMMANDE = id(10);
const COMMANDE_ANCIEN = id(11);
const BASSE_COTE = id(12);
const FACTURE_TRANSPORT = id(13);
const FACTURE_KALOUM = id(14);
const FACTURE_BOKE = id(15);
const SONAP = id(16);
const AVANCE = id(17);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);

const client = (ligneId: string, nom: string, genre: string) =>
  creer('clients', ligneId, { nom, genre, telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 });
const station = (ligneId: string, clientId: string, nom: string) =>
  creer('stations_client', ligneId, {
    client_id: clientId, nom, destination_id: destination.id, adresse: null, gerant: null, gerante: null, telephone_gerant: null,
    remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
  });
const commande = (ligneId: string, clientId: string, stationId: string) =>
  creer('bons_commande', ligneId, {
    numero: null, recu_le_client: '2026-10-01', client_id: clientId, station_id: stationId, produit_id: 'essence', quantite_litres: 100000,
    destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null, annule_motif: null,
    clos_le: null, clos_motif: null, saisi_par: null,
  });

/** Note `numero` of the day `jour`, carried by Transports de la Basse Côte's driver: on the road, delivered, or returned. */
function bon(numero: number, jour: string, etape: 'route' | 'livre' | 'retour', clientId = KALOUM): Ecriture {
  const le = `${jour}T08:00:00.000Z`;
  const livre = etape !== 'route' ? le : null;
  return creer('bons_livraison', id(100 + numero), {
    numero, annee: 2026, date_bon: jour, bon_commande_id: COMMANDE, client_id: clientId,
    client_nom: clientId === KALOUM ? 'Kaloum Pétrole' : 'Mines de Boké', station_nom: clientId === KALOUM ? 'Station de Kaloum' : null,
    destination_id: destination.id, destination_nom: destination.nom, produit_id: 'essence', quantite_litres: 10000,
    transporteur_id: BASSE_COTE, transporteur_nom: 'Transports de la Basse Côte', chauffeur_nom: 'Mamadou Diallo',
    chauffeur_telephone: '655102030', regime_id: 'ttc-reseau', depot_id: destination.depot_id, sommier_id: SOMMIER,
    prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000, apporteur_id: null, apporteur_par_litre: null, prefixe: 'KVR',
    imprime_le: le, reimpressions: 0, edite_signe_le: le, douane_le: le, declaration_sgp_le: le, liquidation_le: le, sortie_ecor_le: le,
    charge_le: le, arrivee_saisie_le: livre, livre_signe_le: livre, retour_recu_le: etape === 'retour' ? le : null,
    charge_litres: 10000, manquant_litres: livre && 0, contre_plein_litres: livre && 0, contre_plein_regle_sur_place: 0, cree_par: null,
  });
}

async function ecrireLaSociete(): Promise<void> {
  const facture = (ligneId: string, clientId: string, nom: string, numero: number) => [
    creer('factures_clients', ligneId, { client_id: clientId, client_nom: nom, numero: null, annee: 2026, datee_du: '2026-11-06', annule_le: null, annule_motif: null, annule_par: null, cree_par: null }),
    creer('lignes_facture_client', id(200 + numero), { facture_id: ligneId, bon_livraison_id: id(100 + numero) }),
  ];
  await ecrire([
    client(KALOUM, 'Kaloum Pétrole', 'station'),
    station(STATION_KALOUM, KALOUM, 'Station de Kaloum'),
    client(BOKE, 'Mines de Boké', 'industriel'),
    station(STATION_BOKE, BOKE, 'Mines de Boké'),
    client(ANCIEN, 'Station de Dixinn', 'station'),
    station(STATION_ANCIEN, ANCIEN, 'Station de Dixinn'),
    creer('transporteurs', BASSE_COTE, { nom: 'Transports de la Basse Côte', cle_tva: 0, mode_paiement: 'cheque', telephone: null, propre: 0, actif: 1 }),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-04-01', depot_id: null }),
    creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-03-20', validee_tonnes: 750, validee_le: '2026-03-25' }),
    creer('sommiers', SOMMIER, {
      reception_id: RECEPTION, dossier_id: DOSSIER, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-04-01',
      quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
    commande(COMMANDE, KALOUM, STATION_KALOUM),
    commande(COMMANDE_ANCIEN, ANCIEN, STATION_ANCIEN),
    creer('factures_recues', SONAP, { emetteur: 'SONAP', numero: 'SONAP-12', objet: null, datee_du: '2026-10-01', montant: 1_000_000, delai_jours: 30, dossier_id: null }),
  ]);
  await ecrire([bon(29, '2026-10-20', 'livre'), bon(31, '2026-10-21', 'livre'), bon(40, '2026-11-03', 'retour'), bon(102, '2026-11-06', 'livre', BOKE), bon(103, '2026-11-08', 'route')]);
  await ecrire([
    creer('factures_transporteur', FACTURE_TRANSPORT, {
      transporteur_id: BASSE_COTE, numero: 'FT-7', datee_du: '2026-11-04', recue_le: '2026-11-05', montant_annonce: 1_000_000, cle_tva: 0,
      controlee_le: null, desaccord_le: null, desaccord_motif: null,
    }),
    creer('lignes_facture_transporteur', id(301), { facture_id: FACTURE_TRANSPORT, bon_livraison_id: id(129), litres_factures: 10000 }),
    creer('lignes_facture_transporteur', id(302), { facture_id: FACTURE_TRANSPORT, bon_livraison_id: id(131), litres_factures: 10000 }),
    ...facture(FACTURE_KALOUM, KALOUM, 'Kaloum Pétrole', 40),
    ...facture(FACTURE_BOKE, BOKE, 'Mines de Boké', 102),
    creer('reglements_clients', AVANCE, {
      client_id: ANCIEN, facture_id: null, bon_commande_id: COMMANDE_ANCIEN, genre: 'especes', sens: 'recu', montant: 1_000_000,
      date_reglement: '2026-11-02', cheque_numero: null, banque: null, certifie: 0, echeance_le: null, remis_le: null,
      encaisse_le: null, annule_le: null, annule_motif: null, annule_par: null,
    }),
  ]);
  await ecrire([{ table: 'factures_transporteur', operation: 'PATCH', id: FACTURE_TRANSPORT, donnees: { controlee_le: '2026-11-06T08:00:00.000Z' } }]);
}

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-telephone-marketeur.db'));
  await arrive('SELECT id FROM destinations');
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  await ecrireLaSociete();
  await arrive(`SELECT id FROM factures_transporteur WHERE controlee_le IS NOT NULL`);
  await arrive('SELECT 1 WHERE (SELECT count(*) FROM file_envois) = 0');
  await page.evaluate(() => window.essaiListesBons.deconnecter());
  await page.evaluate((m) => window.essaiListesBons.poserLHorloge(m), MAINTENANT);
  await page.setViewportSize({ width: 390, height: 844 });
  await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

const region = (nom: string) => page.getByRole('region', { name: nom });
const montant = (texte: string | null) => Number((texte ?? '').replace(/\D/g, ''));

describe('the phone home', () => {
  it('shows the open litres, three of the four alerts, the money tiles and the notes in progress', async () => {
    await allerDansLesListes(page, '/marketeur');
    const alertes = region('Alertes');
    await alertes.getByRole('link', { name: 'Voir les 4 alertes' }).waitFor();
    expect(await alertes.locator('.carte-nombre').textContent()).toBe('4');
    expect(await alertes.locator('.ligne').count()).toBe(4);
    expect(await page.getByRole('link', { name: /^Essence/ }).getAttribute('href')).toBe('#/marketeur/sommiers?produit=essence');
    expect(await page.getByRole('link', { name: /^Gasoil/ }).textContent()).toBe('Gasoil0 L');
    await page.getByRole('link', { name: /^Péréquation de novembre/ }).waitFor();
    const factures = page.getByRole('link', { name: /^Factures d'ici le \d\d\/\d\d/ });
    expect(await factures.locator('.ligne-alerte').textContent()).toBe('dont 1\u202f000\u202f000\u00a0GNF en retard');

    const enCours = region('Bons de livraison en cours');
    expect(await enCours.locator('.carte-nombre').textContent()).toBe('4');
    const livre = enCours.getByRole('link', { name: /^KVR\/26\/102/ });
    expect(await livre.locator('.ligne-sous').textContent()).toBe('Mines de Boké · 3 jours · Mamadou Diallo');
    expect(await livre.locator('.pill').textContent()).toBe('Retour attendu');
    await enCours.getByRole('link', { name: /^Appeler Mamadou Diallo/ }).first().waitFor();

    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'telephone-accueil-marketeur', 390, 844);
    await page.locator('.ecran-telephone').evaluate((ecran) => ecran.scrollTo(0, ecran.scrollHeight));
    await capturerALaTaille(page, 'telephone-accueil-marketeur-bas', 390, 844);
  });
});

describe('the phone money screen', () => {
  it('lists the blocked carrier invoice, the late invoice and what only the owing clients owe', async () => {
    await allerDansLesListes(page, '/marketeur/argent');
    const transporteurs = region('Factures des transporteurs');
    const bloquee = transporteurs.getByRole('link', { name: /^FT-7 · Basse Côte/ });
    await bloquee.waitFor();
    expect(await bloquee.locator('.pill').textContent()).toBe('Bloquée');
    expect(await bloquee.locator('.ligne-sous').textContent()).toMatch(/GNF · bons de livraison 029 et 031 sans retour$/);
    expect(await page.locator('.ligne-alerte').textContent()).toBe('SONAP-12 en retard de 9 jours');
    await page.getByRole('link', { name: /^Péréquation de novembre/ }).waitFor();

    const du = page.getByRole('link', { name: /^Dû par les clients/ });
    await du.getByText('2 clients').waitFor();
    const premiers = await region('Les clients qui doivent le plus').locator('.montant-du').allTextContents();
    expect(premiers).toHaveLength(2);
    expect(montant(await du.locator('.tuile-valeur').textContent())).toBe(premiers.reduce((somme, m) => somme + montant(m), 0));

    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'telephone-argent-marketeur', 390, 844);
    await page.locator('.ecran-telephone').evaluate((ecran) => ecran.scrollTo(0, ecran.scrollHeight));
    await capturerALaTaille(page, 'telephone-argent-marketeur-bas', 390, 844);
  });
});

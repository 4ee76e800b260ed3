// The reads and writes of the sommier and money zones in Chromium over the worker's real database
// (navigateur/pages/argent.tsx) holding the server's national reference data, with a small company: two
// sommiers, a delivered note brought by a business bringer, a client with one invoice and two stations,
// an SGP and a SONAP invoice. Each gesture goes through its hook, the domain's lot and `ecrire`; the
// money screens' header is captured in its four forms at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/argent.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
/** The page's clock from the second explanation on. */
const PLUS_TARD = '2026-11-09T15:00:00.000Z';
const id = (n: number) => `e3000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const CLIENT = id(1);
const STATION = id(2);
const AUTRE_STATION = id(3);
const RECEPTION = id(4);
const DOSSIER = id(5);
const SOMMIER = id(6);
const PETIT_SOMMIER = id(7);
const COMMANDE = id(8);
const BON_LIVRE = id(9);
const APPORTEUR = id(10);
const FACTURE_CLIENT = id(11);
const FACTURE_SGP = id(12);
const FACTURE_SONAP = id(13);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string, parametres: unknown[] = []) =>
  page.evaluate(([s, p]) => window.essaiArgent.lire(s, p), [sql, parametres] as const);
const vue = () => page.evaluate(() => window.essaiArgent.vue());
const geste = (zone: string, nom: string, ...args: unknown[]) =>
  page.evaluate(([z, g, a]) => window.essaiArgent.geste(z as never, g, ...a), [zone, nom, args] as const);
const contexte = () => contexteDuPosteEmetteur(session, MAINTENANT);
const ecrire = (ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiArgent.ecrire(e, c), [ecritures, contexte()] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const station = (ligneId: string, nom: string, destination: Ligne, apporteur: string | null): Ecriture =>
  creer('stations_client', ligneId, {
    client_id: CLIENT,
    nom,
    destination_id: destination.id,
    adresse: null,
    gerant: null,
    gerante: null,
    telephone_gerant: null,
    remise_essence: 0,
    remise_gasoil: 0,
    apporteur_id: apporteur,
    apporteur_par_litre: apporteur && 5000,
    actif: 1,
  });
const sommier = (ligneId: string, code: string, litres: number): Ecriture =>
  creer('sommiers', ligneId, {
    reception_id: RECEPTION,
    dossier_id: DOSSIER,
    produit_id: 'essence',
    code,
    reference_sgp: null,
    ouvert_le: '2026-11-01',
    quantite_litres: litres,
    ferme_le: null,
    ferme_motif: null,
    ferme_reste_litres: null,
  });
const factureRecue = (ligneId: string, emetteur: string, montant: number): Ecriture =>
  creer('factures_recues', ligneId, { emetteur, numero: `${emetteur}-12`, objet: null, datee_du: '2026-11-03', montant, delai_jours: 30, dossier_id: null });

async function ecrireLaSociete(): Promise<void> {
  const destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  const transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  const etape = '2026-11-04T08:00:00.000Z';
  await ecrire([
    creer('apporteurs', APPORTEUR, { nom: 'Alpha Diallo', telephone: null, actif: 1 }),
    creer('clients', CLIENT, { nom: 'Kaloum Pétrole', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    station(STATION, 'Station de Kaloum', destination, APPORTEUR),
    station(AUTRE_STATION, 'Station de Matoto', destination, null),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-11-01', depot_id: null }),
    creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-09-20', validee_tonnes: 750, validee_le: '2026-10-01' }),
    sommier(SOMMIER, '4521', 1_000_000),
    sommier(PETIT_SOMMIER, '4522', 1200),
    creer('bons_commande', COMMANDE, {
      numero: null, recu_le_client: '2026-11-02', client_id: CLIENT, station_id: STATION, produit_id: 'essence', quantite_litres: 40000,
      destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
      annule_le: null, annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
    }),
  ]);
  await ecrire([
    creer('bons_livraison', BON_LIVRE, {
      numero: 1, annee: 2026, date_bon: '2026-11-03', bon_commande_id: COMMANDE, client_id: CLIENT, client_nom: 'Kaloum Pétrole',
      station_nom: 'Station de Kaloum', destination_id: destination.id, destination_nom: destination.nom, produit_id: 'essence',
      quantite_litres: 40000, transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, regime_id: 'ttc-reseau',
      depot_id: destination.depot_id, sommier_id: SOMMIER, prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000,
      apporteur_id: APPORTEUR, apporteur_par_litre: 5000, prefixe: 'KVR', imprime_le: '2026-11-03T08:00:00.000Z', reimpressions: 0,
      edite_signe_le: etape, douane_le: etape, declaration_sgp_le: etape, liquidation_le: etape, sortie_ecor_le: etape,
      charge_le: etape, arrivee_saisie_le: '2026-11-05T08:00:00.000Z', livre_signe_le: '2026-11-05T08:00:00.000Z',
      charge_litres: 40000, manquant_litres: 0, contre_plein_litres: 0, contre_plein_regle_sur_place: 0, cree_par: null,
    }),
  ]);
  await ecrire([
    creer('factures_clients', FACTURE_CLIENT, { client_id: CLIENT, client_nom: 'Kaloum Pétrole', numero: null, annee: 2026, datee_du: '2026-11-06', annule_le: null, annule_motif: null, annule_par: null, cree_par: null }),
    creer('lignes_facture_client', id(14), { facture_id: FACTURE_CLIENT, bon_livraison_id: BON_LIVRE }),
    factureRecue(FACTURE_SGP, 'SGP', 900_000),
    factureRecue(FACTURE_SONAP, 'SONAP', 480_000_000),
  ]);
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('1f8fad5b-d9cb-469f-a165-70867728950e');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiArgent !== undefined);
  await page.evaluate((s) => window.essaiArgent.preparer('essai-argent.db', s as never), session);
  await page.evaluate((a) => window.essaiArgent.synchroniser(a), accesDeSynchro(serveur, session));
  const arrive = (sql: string) =>
    attendreQue(page, async (q) => (await window.essaiArgent.lire(q)).length > 0, sql);
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  await arrive('SELECT id FROM destinations');
  await arrive('SELECT id FROM utilisateurs');
  // The lots wait in the queue: the test reads what this device shows.
  await page.evaluate(() => window.essaiArgent.deconnecter());
  await ecrireLaSociete();
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

const sommierVu = async (code: string) => {
  const { sommiers } = await vue();
  return sommiers.sommiers.find((s) => s.code === code);
};

describe('the sommier zone', () => {
  it('puts a sommier in gap once a position copies its balance 120 L away', async () => {
    await expect.poll(async () => (await vue()).sommiers.pret && (await sommierVu('4521'))?.solde).toBe(960_000);
    const avant = await sommierVu('4521');
    const reponse = await geste('sommiers', 'enregistrerSituation', '2026-11-09', [
      { sommierId: SOMMIER, codeSommier: null, soldeLocal: avant!.solde, soldeSgp: avant!.solde - 120 },
    ]);
    expect(reponse).toEqual({ valeur: expect.stringMatching(/^[0-9a-f-]{36}$/) });
    await expect.poll(async () => (await sommierVu('4521'))?.etat).toBe('ecart');
    const enEcart = (await sommierVu('4521'))!;
    expect(enEcart.pastille.libelle).toBe('Écart avec la SGP');
    expect(enEcart.ecart).toBe(120);
  });

  it('accepts the explanation changed afterwards and keeps the instant of the first', async () => {
    const ligne = (await sommierVu('4521'))!.ligne!;
    expect(await geste('sommiers', 'expliquerEcart', ligne.id, ' Bon chargé le soir ')).toEqual({ valeur: null });
    const explication = () => lire('SELECT explication, expliquee_le FROM lignes_situation_sgp WHERE id = ?', [ligne.id]);
    await expect.poll(async () => (await sommierVu('4521'))?.etat).not.toBe('ecart');
    await page.evaluate((i) => window.essaiArgent.avancerLHorloge(i), PLUS_TARD);
    expect(await geste('sommiers', 'expliquerEcart', ligne.id, 'Bon 001 chargé le soir')).toEqual({ valeur: null });
    expect(await explication()).toEqual([{ explication: 'Bon 001 chargé le soir', expliquee_le: MAINTENANT }]);
  });

  it('refuses to close a sommier with litres left and no reason, on its reason', async () => {
    expect(await geste('sommiers', 'fermerSommier', PETIT_SOMMIER, 1200, '  ')).toEqual({ refus: { code: 'motif_manquant', champ: 'ferme_motif' } });
    expect(await lire('SELECT ferme_le FROM sommiers WHERE id = ?', [PETIT_SOMMIER])).toEqual([{ ferme_le: null }]);
  });
});

describe('the money zones', () => {
  it("writes a cheque handed over on its day and not cashed, then cashed on the day it is noted", async () => {
    const reponse = await geste('reglements', 'enregistrerReglement', {
      genre: 'cheque', client_id: CLIENT, facture_id: FACTURE_CLIENT, bon_commande_id: null, montant: 48_000_000,
      date_reglement: '2026-11-07', cheque_numero: ' 0012345 ', banque: 'BICIGUI', certifie: false, echeance_le: null, dejaEncaisse: false,
    });
    const cheque = (reponse as { valeur: string }).valeur;
    const lu = () => lire('SELECT cheque_numero, remis_le, encaisse_le FROM reglements_clients WHERE id = ?', [cheque]);
    expect(await lu()).toEqual([{ cheque_numero: '0012345', remis_le: '2026-11-07', encaisse_le: null }]);
    expect(await geste('reglements', 'noterEncaissement', cheque, '2026-11-09')).toEqual({ valeur: null });
    expect(await lu()).toEqual([{ cheque_numero: '0012345', remis_le: '2026-11-07', encaisse_le: '2026-11-09' }]);
  });

  it('creates a bringer with two stations, both then pointing at the new person', async () => {
    const reponse = await geste('apporteurs', 'creerApporteur', {
      nom: 'Binta Camara',
      telephone: null,
      stations: [
        { id: STATION, parLitre: 2500 },
        { id: AUTRE_STATION, parLitre: 5000 },
      ],
    });
    const personne = (reponse as { valeur: string }).valeur;
    expect(await lire('SELECT nom FROM apporteurs WHERE id = ?', [personne])).toEqual([{ nom: 'Binta Camara' }]);
    expect(await lire('SELECT apporteur_id, apporteur_par_litre FROM stations_client ORDER BY nom')).toEqual([
      { apporteur_id: personne, apporteur_par_litre: 2500 },
      { apporteur_id: personne, apporteur_par_litre: 5000 },
    ]);
  });

  it("leaves a settlement with the State cancelled with its reason", async () => {
    const saisie = { sens: 'recu', date_paiement: '2026-11-08', montant: 12_000_000, objet: ' Octobre 2026 ' };
    expect(await geste('perequation', 'noterReglementDeLEtat', saisie)).toEqual({ valeur: null });
    const [{ id: reglement }] = (await lire('SELECT id FROM paiements_perequation')) as [{ id: string }];
    expect(await geste('perequation', 'annulerReglementDeLEtat', reglement, ' Saisi deux fois ')).toEqual({ valeur: null });
    expect(await lire('SELECT objet, annule_le, annule_motif FROM paiements_perequation')).toEqual([
      { objet: 'Octobre 2026', annule_le: PLUS_TARD, annule_motif: 'Saisi deux fois' },
    ]);
  });

  it('draws the money header in its four forms', async () => {
    await page.evaluate(() => window.essaiArgent.montrerLesEnTetes());
    await page.getByRole('heading', { name: 'Charges' }).waitFor();
    await capturer(page, 'argent-en-tetes');
  });
});

describe('the charges', () => {
  const saisie = {
    genre: 'frais', libelle: 'Loyer du dépôt', montant: 1_500_000, rattachement: 'mois', bon_livraison_id: null, mois: '2026-11',
    sommier_id: null, date_charge: '2026-11-09', chaque_mois: true,
  };

  it('takes a cancelled charge out of the charges in force but keeps it among all of them', async () => {
    const charge = ((await geste('charges', 'enregistrerCharge', saisie)) as { valeur: string }).valeur;
    const ids = async () => {
      const v = await vue();
      return [v.charges.charges.map((c) => c.id), v.toutesLesCharges.charges.map((c) => c.id)];
    };
    await expect.poll(ids).toEqual([[charge], [charge]]);
    expect(await geste('charges', 'annulerCharge', charge, 'Doublon')).toEqual({ valeur: null });
    await expect.poll(ids).toEqual([[], [charge]]);
  });

  it("lists the delivered note's commission and the SGP invoice among the result's charges, never SONAP's", async () => {
    const charges = async () => (await vue()).chargesDuResultat.charges.map((c) => `${c.id} ${c.libelle} ${c.montant} ${c.moisDeLaCharge}`);
    await expect.poll(charges).toEqual([
      `commission:${BON_LIVRE} Alpha Diallo 2000000 2026-11`,
      `facture:${FACTURE_SGP} SGP 900000 2026-11`,
      expect.stringMatching(/ Loyer du dépôt 1500000 2026-11$/),
    ]);
  });

  it("counts a charge attached to a note without a commission in that note's month", async () => {
    const [commande, bon] = [id(16), id(15)];
    const copie = async (table: string, ligneId: string) => {
      const [ligne] = (await lire(`SELECT * FROM ${table} WHERE id = ?`, [ligneId])) as Ligne[];
      return Object.fromEntries(Object.entries(ligne!).filter(([colonne]) => !['id', 'abonne_id', 'cree_le'].includes(colonne)));
    };
    await ecrire([
      creer('bons_commande', commande, await copie('bons_commande', COMMANDE)),
      creer('bons_livraison', bon, {
        ...(await copie('bons_livraison', BON_LIVRE)),
        numero: 2, date_bon: '2026-10-28', bon_commande_id: commande, apporteur_id: null, apporteur_par_litre: null,
        arrivee_saisie_le: null, livre_signe_le: null,
      }),
    ]);
    const frais = { ...saisie, libelle: 'Gardiennage du camion', rattachement: 'livraison', mois: null, bon_livraison_id: bon, chaque_mois: false };
    const charge = ((await geste('charges', 'enregistrerCharge', frais)) as { valeur: string }).valeur;
    const moisDeLaCharge = async () => (await vue()).chargesDuResultat.charges.find((c) => c.id === charge)?.moisDeLaCharge;
    await expect.poll(moisDeLaCharge).toBe('2026-10');
  });

  it('refuses a salary attached to a delivery, on its attachment', async () => {
    const salaire = { ...saisie, genre: 'salaire', libelle: 'Salaire du chauffeur', rattachement: 'livraison', mois: null, bon_livraison_id: BON_LIVRE };
    expect(await geste('charges', 'enregistrerCharge', salaire)).toEqual({ refus: { code: 'rattachement_impossible', champ: 'rattachement' } });
    expect(await lire("SELECT id FROM charges WHERE genre = 'salaire'")).toEqual([]);
    expect(navigateur.erreurs).toEqual([]);
  });
});

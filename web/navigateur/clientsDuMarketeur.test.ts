// The client list and the client card in Chromium over the worker's real database
// (navigateur/pages/listesMarketeur.tsx), the server having given the reference data: three clients, one
// deactivated, stations on two destinations, printed notes, one invoice and one cheque on it. The page's
// clock is 9 November 2026. Screenshots of both screens in both shells.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e5000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const BOKE = id(2);
const ANCIEN = id(3);
const STATION_KALOUM = id(4);
const STATION_BOKE = id(5);
const STATION_ANCIEN = id(6);
const FACTURE = id(7);
const FACTURE_BOKE = id(8);
const CHEQUE = id(9);
const BON_FACTURE = id(10);
const BON_IMPRIME = id(11);
const BON_BOKE = id(12);
const BON_A_IMPRIMER = id(13);
const COMMANDE = id(14);
const RECEPTION = id(15);
const DOSSIER = id(16);
const SOMMIER = id(17);
const AVANCE = id(18);
const COMMANDE_ANNULEE = id(19);
const COMMANDE_BOKE = id(21);
const FACTURE_TRANSPORTEUR = id(22);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destinations: Ligne[];
let transporteur: Ligne;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const aller = (adresse: string) => allerDansLesListes(page, adresse);

const client = (ligneId: string, nom: string, genre: string, telephone: string | null, plafond: number | null = null) =>
  creer('clients', ligneId, { nom, genre, telephone, proprietaire: null, transporteur_id: null, plafond_credit: plafond, actif: 1 });
const station = (ligneId: string, clientId: string, nom: string, destination: Ligne) =>
  creer('stations_client', ligneId, {
    client_id: clientId, nom, destination_id: destination.id, adresse: null, gerant: 'Awa Camara', gerante: 1,
    telephone_gerant: '622123456', remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
  });

/** A note of 10 000 L at 12 000 GNF per litre of its client's order, printed and delivered; without number, only prepared. */
function bon(ligneId: string, clientId: string, numero: number | null, destination: Ligne): Ecriture {
  const le = numero === null ? null : '2026-11-03T08:00:00.000Z';
  return creer('bons_livraison', ligneId, {
    numero, annee: numero === null ? null : 2026, date_bon: '2026-11-03', bon_commande_id: clientId === KALOUM ? COMMANDE : COMMANDE_BOKE,
    client_id: clientId, client_nom: clientId === KALOUM ? 'Kaloum Pétrole' : 'Mines de Boké', station_nom: null,
    destination_id: destination.id, destination_nom: destination.nom, produit_id: 'essence', quantite_litres: 10000,
    transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, regime_id: 'ttc-reseau', depot_id: destination.depot_id,
    sommier_id: SOMMIER, prix_vente: 1_200_000, tarif_destination: 45000, perequation: 55000, apporteur_id: null,
    apporteur_par_litre: null, prefixe: numero === null ? null : 'KVR', imprime_le: le, reimpressions: 0, edite_signe_le: le,
    douane_le: le, declaration_sgp_le: le, liquidation_le: le, sortie_ecor_le: le, charge_le: le, arrivee_saisie_le: le,
    livre_signe_le: le, retour_recu_le: null, charge_litres: le ? 10000 : null, manquant_litres: le ? 0 : null,
    contre_plein_litres: le ? 0 : null, contre_plein_regle_sur_place: 0, cree_par: null,
  });
}
const facture = (ligneId: string, clientId: string, nom: string) =>
  creer('factures_clients', ligneId, { client_id: clientId, client_nom: nom, numero: null, annee: 2026, datee_du: '2026-11-06', annule_le: null, annule_motif: null, annule_par: null, cree_par: null });

async function ecrireLaSociete(): Promise<void> {
  const [kindia, boke] = destinations as [Ligne, Ligne];
  await ecrire([
    client(KALOUM, 'Kaloum Pétrole', 'station', '622000001'),
    station(STATION_KALOUM, KALOUM, 'Kaloum Pétrole', kindia),
    client(BOKE, 'Mines de Boké', 'industriel', null),
    station(STATION_BOKE, BOKE, 'Station de Kamsar', boke),
    client(ANCIEN, 'Ancien client', 'station', null, 5_000_000),
    station(STATION_ANCIEN, ANCIEN, 'Station ancienne', kindia),
    creer('receptions', RECEPTION, { bateau: 'MT Kaloum', arrivee_le: '2026-04-01', depot_id: null }),
    creer('dossiers_reception', DOSSIER, { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-03-20', validee_tonnes: 750, validee_le: '2026-03-25' }),
    creer('sommiers', SOMMIER, {
      reception_id: RECEPTION, dossier_id: DOSSIER, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-04-01',
      quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
    }),
    creer('bons_commande', COMMANDE, {
      numero: null, recu_le_client: '2026-11-02', client_id: KALOUM, station_id: STATION_KALOUM, produit_id: 'essence', quantite_litres: 40000,
      destination_id: kindia.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
      annule_le: null, annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
    }),
    creer('bons_commande', COMMANDE_BOKE, {
      numero: null, recu_le_client: '2026-11-02', client_id: BOKE, station_id: STATION_BOKE, produit_id: 'essence', quantite_litres: 10000,
      destination_id: boke.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
      annule_le: null, annule_motif: null, clos_le: null, clos_motif: null, saisi_par: null,
    }),
    // Cash left with an order cancelled since: an advance to give back.
    creer('bons_commande', COMMANDE_ANNULEE, {
      numero: null, recu_le_client: '2026-11-01', client_id: ANCIEN, station_id: STATION_ANCIEN, produit_id: 'essence', quantite_litres: 10000,
      destination_id: kindia.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
      annule_le: '2026-11-02T08:00:00.000Z', annule_motif: 'Doublon', clos_le: null, clos_motif: null, saisi_par: null,
    }),
    creer('reglements_clients', AVANCE, {
      client_id: ANCIEN, facture_id: null, bon_commande_id: COMMANDE_ANNULEE, genre: 'especes', sens: 'recu', montant: 1_000_000,
      date_reglement: '2026-11-02', cheque_numero: null, banque: null, certifie: 0, echeance_le: null, remis_le: null,
      encaisse_le: null, annule_le: null, annule_motif: null, annule_par: null,
    }),
  ]);
  await ecrire([{ table: 'clients', operation: 'PATCH', id: ANCIEN, donnees: { actif: 0 } }]);
  await ecrire([bon(BON_FACTURE, KALOUM, 40, kindia), bon(BON_IMPRIME, KALOUM, 41, kindia), bon(BON_BOKE, BOKE, 42, boke)]);
  // Prepared on a phone: no number until the issuing desk prints it.
  await ecrire([bon(BON_A_IMPRIMER, KALOUM, null, kindia)], { ...contexteDuPosteEmetteur(session, MAINTENANT), emetteur: false });
  await ecrire([
    facture(FACTURE, KALOUM, 'Kaloum Pétrole'),
    creer('lignes_facture_client', id(20), { facture_id: FACTURE, bon_livraison_id: BON_FACTURE }),
    creer('reglements_clients', CHEQUE, {
      client_id: KALOUM, facture_id: FACTURE, bon_commande_id: null, genre: 'cheque', sens: 'recu', montant: 20_000_000,
      date_reglement: '2026-11-07', cheque_numero: '0042', banque: 'BICIGUI', certifie: 0, echeance_le: null, remis_le: null,
      encaisse_le: null, annule_le: null, annule_motif: null, annule_par: null,
    }),
  ]);
}

const chiffre = (libelle: string) => page.locator('.kpi').filter({ has: page.getByText(libelle, { exact: true }) });
const clientsListes = () => page.getByRole('table', { name: 'Liste des clients' }).locator('tbody tr td:first-child a').allTextContents();
const recherche = () => page.getByLabel('Chercher un client par son nom, une de ses stations, une ville ou un téléphone');

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-clients-du-marketeur.db'));
  await arrive('SELECT id FROM destinations');
  await arrive('SELECT id FROM utilisateurs');
  await arrive('SELECT id FROM transporteurs WHERE propre = 1');
  destinations = await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 2');
  transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  // The test's lots wait in the queue: the screens show what this device holds.
  await page.evaluate(() => window.essaiListesBons.deconnecter());
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the client list', () => {
  it('has no grid of destinations while no station is served', async () => {
    await aller('/marketeur/clients');
    await chiffre('Clients').waitFor();
    expect(await page.getByRole('heading', { name: 'La grille des destinations' }).count()).toBe(0);
    await ecrireLaSociete();
    await page.getByRole('heading', { name: 'La grille des destinations' }).waitFor();
  });

  it('lists the active clients and the deactivated one apart, and links the only debtor', async () => {
    await expect.poll(clientsListes).toEqual(['Kaloum Pétrole', 'Mines de Boké']);
    const desactives = page.getByRole('region', { name: 'Clients désactivés' });
    expect(await desactives.getByRole('link').allTextContents()).toEqual(['Ancien client']);
    expect(await chiffre('Clients').locator('.val').textContent()).toBe('2');
    const du = chiffre('Dû par les clients');
    expect(await du.getAttribute('href')).toMatch(new RegExp(`/marketeur/clients/${KALOUM}$`));
    expect(await du.locator('.sub').textContent()).toBe('Kaloum Pétrole, facture à payer');
    await capturerSurLesDeuxCoques(page, 'liste-clients', () => chiffre('Clients'));
  });

  it('offers to clear a search that finds nothing, not filters that find nothing, and keeps both in the address', async () => {
    await recherche().fill('zzz');
    await page.getByText('Aucun client ne correspond à « zzz ».').waitFor();
    await page.getByRole('button', { name: 'Effacer la recherche' }).click();
    await expect.poll(clientsListes).toEqual(['Kaloum Pétrole', 'Mines de Boké']);

    await aller(`/marketeur/clients?type=industriel&destination=${encodeURIComponent(destinations[0]!.id as string)}`);
    await page.getByText('Aucun client ne correspond à ces filtres.').waitFor();
    expect(await page.getByRole('button', { name: 'Effacer la recherche' }).count()).toBe(0);

    await aller('/marketeur/clients?type=station');
    await recherche().fill('622 12');
    await expect.poll(clientsListes).toEqual(['Kaloum Pétrole']);
    // Drawn again from its address, as after a reload.
    await page.evaluate(() => window.essaiListesBons.montrer('poste'));
    await expect.poll(clientsListes).toEqual(['Kaloum Pétrole']);
    expect(await recherche().inputValue()).toBe('622 12');
    expect(await page.getByRole('button', { name: /^Type/ }).textContent()).toContain('Stations (1)');
  });

  it('keeps the due figure on the list with two debtors', async () => {
    await ecrire([
      facture(FACTURE_BOKE, BOKE, 'Mines de Boké'),
      creer('lignes_facture_client', id(21), { facture_id: FACTURE_BOKE, bon_livraison_id: BON_BOKE }),
    ]);
    await aller('/marketeur/clients');
    const du = chiffre('Dû par les clients');
    await expect.poll(() => du.locator('.sub').textContent()).toBe('2 clients');
    expect(await du.getAttribute('href')).toMatch(/\/marketeur\/clients$/);
  });
});

describe('the client card', () => {
  const fiche = (clientId: string) => allerDansLesListes(page, `/marketeur/clients/${clientId}`);
  const ligneDuBon = (texte: string) => page.getByRole('table', { name: /^Ses bons de commande/ }).locator('tr').filter({ hasText: texte });

  it('says of each note of an order whether it is invoiced, printed or not yet, and shows no ceiling of 0', async () => {
    await fiche(KALOUM);
    await page.getByRole('heading', { level: 1, name: 'Kaloum Pétrole' }).waitFor();
    expect(await ligneDuBon('KVR/26/040').textContent()).not.toContain('Pas encore');
    expect(await ligneDuBon('KVR/26/041').textContent()).toContain('Pas encore facturé');
    expect(await ligneDuBon('numéro à venir').last().textContent()).toContain('Pas encore imprimé');
    expect(await page.getByText('Plafond de crédit', { exact: true }).count()).toBe(0);
    expect(await page.getByRole('link', { name: 'Nouveau bon de commande' }).count()).toBe(1);
    await capturerSurLesDeuxCoques(page, 'fiche-client', () => page.getByRole('heading', { level: 1, name: 'Kaloum Pétrole' }));
  });

  it('shows a deactivated client without new order, with its ceiling, and refuses to give back more than its advance', async () => {
    await fiche(ANCIEN);
    await page.getByRole('heading', { level: 1, name: 'Ancien client' }).waitFor();
    await page.getByText('Désactivé', { exact: true }).waitFor();
    expect(await page.getByRole('link', { name: 'Nouveau bon de commande' }).count()).toBe(0);
    await page.getByText('Plafond de crédit', { exact: true }).waitFor();

    await page.getByRole('button', { name: 'Rendre au client' }).click();
    const dialogue = page.getByRole('dialog', { name: 'Rendre au client' });
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe('Annuler');
    expect(await dialogue.getByLabel('Montant').inputValue()).toBe('1\u202F000\u202F000');
    await dialogue.getByLabel('Montant').fill('1000001');
    await dialogue.getByRole('button', { name: 'Rendre au client' }).click();
    await dialogue.getByText('On ne rend pas plus que 1\u202F000\u202F000\u00A0GNF.').waitFor();
    await capturerALaTaille(page, 'fiche-client-rendre', 1366, 768);
    expect(await lire(`SELECT id FROM reglements_clients WHERE sens = 'rendu'`)).toEqual([]);
    await dialogue.getByRole('button', { name: 'Annuler' }).click();
    expect(await dialogue.count()).toBe(0);
  });

  it('withholds the counter-fill of a note on a checked carrier invoice, beside a note without one', async () => {
    await ecrire([
      { table: 'bons_livraison', operation: 'PATCH', id: BON_IMPRIME, donnees: { manquant_litres: 300, contre_plein_litres: 300 } },
      creer('factures_transporteur', FACTURE_TRANSPORTEUR, {
        transporteur_id: transporteur.id, numero: 'F-9', datee_du: '2026-11-05', recue_le: '2026-11-06', montant_annonce: 1_000_000,
        cle_tva: 0, controlee_le: null, desaccord_le: null, desaccord_motif: null,
      }),
      creer('lignes_facture_transporteur', id(23), { facture_id: FACTURE_TRANSPORTEUR, bon_livraison_id: BON_BOKE, litres_factures: 10000 }),
      creer('lignes_facture_transporteur', id(24), { facture_id: FACTURE_TRANSPORTEUR, bon_livraison_id: BON_IMPRIME, litres_factures: 9700 }),
    ]);
    await ecrire([
      { table: 'factures_transporteur', operation: 'PATCH', id: FACTURE_TRANSPORTEUR, donnees: { controlee_le: '2026-11-07T08:00:00.000Z' } },
    ]);
    await fiche(KALOUM);
    await page.getByRole('heading', { level: 1, name: 'Kaloum Pétrole' }).waitFor();
    await page.getByText('Contre-plein retenu aux transporteurs', { exact: true }).waitFor();
  });

  it('sends an unknown client to the list', async () => {
    await fiche('inconnu');
    await expect.poll(() => page.evaluate(() => location.hash)).toBe('#/marketeur/clients');
  });
});

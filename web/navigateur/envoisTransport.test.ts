// The haulier's entries in "À envoyer et refusés", in Chromium over the worker's real database and the
// real server: a trip whose note number another workstation took first is refused and leaves the device,
// and "Corriger" opens a new trip; cut off from the network, a correction of a trip's voucher stages, a
// meter reading, an invoice's cancellation and a new driver are told in business words, while a
// carrier's truck written from the marketer side is not told as a haulier truck. Screenshots at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { accesDeSynchro, demarrerLeServeur, envoyerDUnAutrePoste, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/transport.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const POSTE = '0f8fad5b-d9cb-469f-a165-70867728952b';
const AUTRE_POSTE = '0f8fad5b-d9cb-469f-a165-70867728952c';
const id = (n: number) => `e8000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const MARKETEUR = id(1);
const STATION = id(2);
const CAMION = id(3);
const CHAUFFEUR = id(4);
const TRANSPORTEUR = id(5);
const CAMION_DU_TRANSPORTEUR = id(6);
const NOUVEAU_CHAUFFEUR = id(7);
const VOYAGE = id(11);
const ETAPE = id(12);
const VOYAGE_FACTURE = id(13);
const VOYAGE_REFUSE = id(14);
const VOYAGE_DE_L_AUTRE = id(15);
const FACTURE = id(21);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const contexte = (): ContexteEcriture => ({
  abonneId: session.abonne.id,
  utilisateurId: session.utilisateur.id,
  appareilId: session.appareil.id,
  emetteur: session.appareil.emetteur,
  maintenant: MAINTENANT,
});
const ecrire = (...ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiTransport.ecrire(e, c), [ecritures, contexte()] as const);
const lire = (sql: string) => page.evaluate((s) => window.essaiTransport.lire(s), sql);
const put = (table: string, ligne: string, donnees: Ligne): Ecriture => ({
  table,
  operation: 'PUT',
  id: ligne,
  donnees: { abonne_id: session.abonne.id, cree_le: MAINTENANT, ...donnees },
});
const patch = (table: string, ligne: string, donnees: Ligne): Ecriture => ({ table, operation: 'PATCH', id: ligne, donnees });
const aller = (adresse: string) =>
  page.evaluate((a) => {
    location.hash = a;
  }, adresse);
const pilule = () => page.locator('.coque-entete .net').innerText();

const camion = (ligne: string, immatriculation: string, transporteur: string | null) =>
  put('camions', ligne, {
    transporteur_id: transporteur, immatriculation, compartiments: 3, capacite_litres: 36000, chauffeur_habituel_id: null,
    kilometrage: 125000, kilometrage_releve_le: '2026-11-08', kilometrage_circonstance: null, vidange_tous_les_km: 10000,
    derniere_vidange_km: 120000, pneus_changes_le: null, pneus_changes_km: null, pneus_prochain_le: null, pneus_prochain_km: null,
    entretien_general_le: null, entretien_prochain_le: null, entretien_prochain_km: null, actif: 1,
  });
const chauffeur = (ligne: string, nom: string, telephone: string, permis: string) =>
  put('chauffeurs', ligne, {
    transporteur_id: null, nom, telephone, permis, permis_categorie: 'C', permis_delivre_le: null,
    permis_valable_jusquau: '2028-06-30', camion_habituel_id: null, mode_paie: 'prime', salaire_mensuel: null, actif: 1,
  });

/** A trip of 33 000 L of essence to the Coyah station, on the company's truck and driver. */
async function voyage(ligne: string, numero: string): Promise<Ecriture> {
  const [destination] = await lire('SELECT id, depot_id, tarif FROM destinations ORDER BY ordre LIMIT 1');
  return put('voyages', ligne, {
    marketeur_client_id: MARKETEUR, numero_bon: numero, bon_livraison_id: null, date_bon: '2026-11-02', station_id: STATION,
    destination_id: destination!.id, depot_id: destination!.depot_id, produit_id: 'essence', litres_bon: 33000, camion_id: CAMION,
    chauffeur_id: CHAUFFEUR, depart_prevu_le: null, tarif_destination: destination!.tarif, trajet_id: null, forfait_litres: 0,
    forfait_prix_litre: 0, forfait_frais_route: 0, carburant_en: 'bons', prime: 0, frais_mission: 0, frais_au: 'forfait', avance: 0,
    frais_reels: null, bons_carburant_remis: 0, contre_plein_regle_sur_place: 0, bon_signe: 0,
  });
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter(POSTE);
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiTransport !== undefined);
  await page.evaluate(([s, a]) => window.essaiTransport.preparer('essai-envois-transport.db', s as never, a), [session, accesDeSynchro(serveur, session)] as const);
  await page.waitForFunction(() => window.essaiTransport.etat().premiereDescenteFaite, undefined, { timeout: 20_000 });

  // What the server accepts first: the records, a trip with one voucher stage, a delivered trip invoiced.
  await ecrire(put('marketeurs_clients', MARKETEUR, { nom: 'Kaloum Pétrole', bureau: null, depot_id: null, mode_paiement: 'cheque', prix_contre_plein: null, propre: 0, actif: 1 }));
  await ecrire(
    put('stations_livrees', STATION, {
      marketeur_client_id: MARKETEUR, nom: 'Station de Coyah', genre: 'station', localite: null, destination_id: null, proprietaire: null,
      gerant: null, gerante: null, telephone: null, a_nous: 0, station_client_id: null, actif: 1,
    }),
  );
  await ecrire(camion(CAMION, 'RC 4521 AE', null));
  await ecrire(chauffeur(CHAUFFEUR, 'Mamadou Diallo', '622123456', 'GN-0412-2019'));
  await ecrire(put('transporteurs', TRANSPORTEUR, { nom: 'Transports Bah', cle_tva: 0, mode_paiement: 'cheque', telephone: null, propre: 0, actif: 1 }));
  await ecrire(await voyage(VOYAGE, 'KVR/26/036'), put('etapes_voyage', ETAPE, { voyage_id: VOYAGE, rang: 1, libelle: 'Au départ', lieu: null, station_carburant_id: null, litres: 200 }));
  await ecrire(await voyage(VOYAGE_FACTURE, 'KVR/26/037'));
  await ecrire(patch('voyages', VOYAGE_FACTURE, { charge_litres: 33000, charge_le: '2026-11-03' }));
  await ecrire(patch('voyages', VOYAGE_FACTURE, { depote_litres: 32950, depote_le: '2026-11-04', contre_plein_litres: 50, bon_signe: 1 }));
  await ecrire(
    put('factures_transport', FACTURE, { marketeur_client_id: MARKETEUR, datee_du: '2026-11-05', remise_le: '2026-11-05', annule_le: null, annule_motif: null }),
    put('lignes_facture_transport', id(22), { facture_id: FACTURE, voyage_id: VOYAGE_FACTURE, retiree_le: null }),
  );
  // The pill may still show the state before these writes: the server holding the last of them says all left.
  await vi.waitFor(() => expect(serveur.lire('essai', `SELECT id FROM lignes_facture_transport WHERE id = '${id(22)}'`)).toHaveLength(1), {
    timeout: 20_000,
    interval: 100,
  });
  await vi.waitFor(async () => expect(await pilule()).toContain('Tout est envoyé'), { timeout: 20_000, interval: 100 });

  // Cut off, the device enters trip 040, which the other workstation enters too and sends first.
  await page.evaluate(() => window.essaiTransport.couper());
  await ecrire(await voyage(VOYAGE_REFUSE, 'KVR/26/040'));
  const autre = await serveur.connecter(AUTRE_POSTE);
  if (!(await envoyerDUnAutrePoste(serveur, autre, '1', [await voyage(VOYAGE_DE_L_AUTRE, 'KVR/26/040')]))) throw new Error("l'autre poste n'a pas pu saisir le voyage 040");
  await page.evaluate((a) => window.essaiTransport.synchroniser(a), accesDeSynchro(serveur, session));
  await vi.waitFor(async () => expect(await lire('SELECT id FROM envois_refuses')).toHaveLength(1), { timeout: 20_000, interval: 100 });
  await vi.waitFor(async () => expect(await lire(`SELECT id FROM voyages WHERE id = '${VOYAGE_REFUSE}'`)).toEqual([]), { timeout: 20_000, interval: 100 });

  // Cut off again, the entries that wait.
  await page.evaluate(() => window.essaiTransport.couper());
  await ecrire(patch('etapes_voyage', ETAPE, { rang: 1, libelle: 'Au départ', lieu: null, station_carburant_id: null, litres: 250 }));
  await ecrire(patch('camions', CAMION, { kilometrage: 126500, kilometrage_releve_le: '2026-11-09' }));
  await ecrire(patch('factures_transport', FACTURE, { annule_le: MAINTENANT, annule_motif: 'Mauvais tarif' }));
  await ecrire(chauffeur(NOUVEAU_CHAUFFEUR, 'Alpha Camara', '622654321', 'GN-8841-2024'));
  await ecrire(camion(CAMION_DU_TRANSPORTEUR, 'RC 9001 AB', TRANSPORTEUR));
}, 90_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

const sansInsecables = (texte: string) => texte.replace(/[\u00a0\u202f]/g, ' ');
/** The cells "Saisie", "Détail" and "Montant" of each waiting entry, blanks made plain. */
const saisies = async () =>
  (
    await page.$$eval('.envois-tableau tbody tr', (lignes) =>
      lignes.map((ligne) => Array.from((ligne as HTMLTableRowElement).cells, (cellule) => cellule.innerText).slice(0, 3)),
    )
  ).map((cellules) => cellules.map(sansInsecables));

describe('the haulier entries in "À envoyer et refusés"', () => {
  beforeAll(async () => {
    await aller('/transport/envois');
  });

  it('tells each waiting entry in business words, the invoice with what it was to receive', async () => {
    const [[facture], [destination], [structure]] = await Promise.all([
      lire(`SELECT numero FROM factures_transport WHERE id = '${FACTURE}'`),
      lire(`SELECT tarif FROM destinations WHERE id = (SELECT destination_id FROM voyages WHERE id = '${VOYAGE_FACTURE}')`),
      lire("SELECT prix_vente_detaillant AS prix FROM structures_prix WHERE regime_id = 'ttc-reseau' AND produit_id = 'essence' AND en_vigueur_le <= '2026-11-09' ORDER BY en_vigueur_le DESC LIMIT 1"),
    ]);
    // 33 000 L at the destination's tariff, less the 50 L of shortage at the network's price.
    const aRecevoir = (33000 * Number(destination!.tarif) - 50 * Number(structure!.prix)) / 100;
    await expect.poll(saisies).toEqual([
      ['Voyage · KVR/26/036\nForfait corrigé', 'Coyah, 33 000 L d\'essence\nRC 4521 AE · Mamadou Diallo', ''],
      ['Camion · RC 4521 AE\nKilométrage saisi', '126 500 km, relevé le 09/11/2026', ''],
      [`Facture · ${String(facture!.numero)}\nFacture annulée`, 'Kaloum Pétrole, 1 bon de livraison\nDatée du 05/11/2026', `${sansInsecables(aRecevoir.toLocaleString('fr-FR'))} GNF`],
      ['Chauffeur · Alpha Camara\nNouveau chauffeur', 'Permis GN-8841-2024', ''],
      ['Saisie\nNouvelle saisie', 'camions', ''],
    ]);
    expect(await page.getByRole('link', { name: 'Voyage · KVR/26/036' }).getAttribute('href')).toBe(`#/transport/voyages/${VOYAGE}`);
  });

  it('offers to correct a refused trip creation the device no longer holds on a new trip', async () => {
    const refus = page.locator('.refus-decrit');
    await expect.poll(() => refus.count()).toBe(1);
    const texte = sansInsecables(await refus.innerText());
    expect(texte).toContain('Voyage · KVR/26/040');
    expect(texte).toContain("Voyage créé · Coyah, 33 000 L d'essence · refusé le");
    const [{ id: refusId }] = (await lire('SELECT id FROM envois_refuses')) as [{ id: string }];
    expect(await refus.getByRole('link', { name: 'Corriger' }).getAttribute('href')).toBe(`#/transport/voyages/nouveau?refus=${refusId}`);
    await capturer(page, 'envois-transport');
    expect(navigateur.erreurs).toEqual([]);
  });
});

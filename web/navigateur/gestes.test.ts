// The marketer's order and note gestures in Chromium over the worker's real database and rules
// (navigateur/pages/gestes.ts), the server having given the reference data, the company's own carrier
// and marketer record: a note created from its order, a print the rules would refuse that sends nothing,
// a printer failure and its retry with the same number, the own-transport trip, and the reprints.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import type { Issue } from './pages/gestes';
import { attendreQue, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { fichesDuBon } from './pages/fiches';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/gestes.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e3000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const CLIENT = id(1);
const STATION = id(2);
const RECEPTION = id(3);
const DOSSIER = id(4);
const SOMMIER = id(5);
const CAMION = id(6);
const CHAUFFEUR = id(7);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let destination: Ligne;
let transporteur: Ligne;

const lire = (sql: string, parametres: unknown[] = []) =>
  page.evaluate(([s, p]) => window.essaiGestes.lire(s, p), [sql, parametres] as const);
const contexte = () => contexteDuPosteEmetteur(session, MAINTENANT);
const ecrire = (ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiGestes.ecrire(e, c), [ecritures, contexte()] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const geste = (nom: string, ...args: unknown[]): Promise<Issue> =>
  page.evaluate(([n, a]) => (window.essaiGestes.geste as (n: string, ...a: unknown[]) => Promise<Issue>)(n, ...a), [nom, args] as const);
const documents = () => page.evaluate(() => window.essaiGestes.imprimante.documents);
const mettreEnPanne = (enPanne: boolean) =>
  page.evaluate((p) => {
    window.essaiGestes.imprimante.enPanne = p;
  }, enPanne);
const bon = async (bonId: string) => (await lire('SELECT * FROM bons_livraison WHERE id = ?', [bonId]))[0]!;

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('0f8fad5b-d9cb-469f-a165-70867728950e');
  await page.waitForFunction(() => window.essaiGestes !== undefined);
  await page.evaluate((s) => window.essaiGestes.preparer('essai-gestes.db', s as never), session);
  await page.evaluate((a) => window.essaiGestes.synchroniser(a), accesDeSynchro(serveur, session));
  for (const sql of [
    'SELECT id FROM transporteurs WHERE propre = 1',
    'SELECT id FROM marketeurs_clients WHERE propre = 1',
    'SELECT id FROM reglages_transport',
    'SELECT id FROM destinations',
  ]) {
    await attendreQue(page, async (q) => (await window.essaiGestes.lire(q)).length > 0, sql);
  }
  await attendreQue(page, async () => (await window.essaiGestes.etat()).premiereDescenteFaite, null);
  // The test's lots wait in the queue: the gestures read what this device holds.
  await page.evaluate(() => window.essaiGestes.deconnecter());
  destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  await ecrire(
    fichesDuBon(
      creer,
      {
        client: CLIENT, station: STATION, reception: RECEPTION, camion: CAMION, chauffeur: CHAUFFEUR,
        sommiers: [{ id: SOMMIER, dossier: DOSSIER, produit: 'essence', code: '4521' }],
      },
      destination.id as string,
    ),
  );
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

async function commandeDe(litres: number): Promise<string> {
  const issue = await geste('creerCommande', {
    recu_le_client: '2026-11-09', client_id: CLIENT, station_id: STATION, produit_id: 'essence', quantite_litres: litres,
    destination_id: destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
  });
  expect(issue.ok).toBe(true);
  return (issue as { valeur: string }).valeur;
}

async function bonDe(commande: string, choix: object = {}): Promise<string> {
  const issue = await geste('creerBon', commande, choix);
  expect(issue).toMatchObject({ ok: true });
  return (issue as { valeur: string }).valeur;
}

describe('the marketer gestures on the issuing desk', () => {
  it('creates a note with the next number and the rest of its order', async () => {
    const commande = await commandeDe(30000);
    const premier = await bonDe(commande, { quantiteLitres: 20000, sommierId: SOMMIER });
    const second = await bonDe(commande);
    expect(await bon(premier)).toMatchObject({ numero: 1, annee: 2026, quantite_litres: 20000, sommier_id: SOMMIER });
    expect(await bon(second)).toMatchObject({ numero: 2, annee: 2026, quantite_litres: 10000, sommier_id: null });
  });

  it('sends nothing for a note the rules would not mark printed, and gives back their refusal', async () => {
    const sansSommier = await bonDe(await commandeDe(5000));
    const issue = await geste('imprimerBon', sansSommier);
    expect(issue).toMatchObject({ ok: false, refus: expect.any(String) });
    expect(await documents()).toEqual([]);
    expect((await bon(sansSommier)).imprime_le).toBeNull();
  });

  it('keeps the number through a printer failure, then prints it and creates the own-transport trip', async () => {
    const note = await bonDe(await commandeDe(30000), { sommierId: SOMMIER });
    const completer = await geste('completerBon', note, {
      transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, camion_id: CAMION, immatriculation: 'RC 4521 AE',
      chauffeur_id: CHAUFFEUR, chauffeur_nom: 'Mamadou Diallo', chauffeur_telephone: '622123456',
    });
    expect(completer).toMatchObject({ ok: true });
    const { numero } = await bon(note);

    await mettreEnPanne(true);
    expect(await geste('imprimerBon', note)).toEqual({ ok: false, echec: "L'imprimante ne répond pas." });
    expect(await bon(note)).toMatchObject({ numero, imprime_le: null });
    expect(await lire('SELECT id FROM voyages WHERE bon_livraison_id = ?', [note])).toEqual([]);

    await mettreEnPanne(false);
    expect(await geste('imprimerBon', note)).toMatchObject({ ok: true });
    expect(await bon(note)).toMatchObject({ numero, imprime_le: MAINTENANT });
    const [papier] = await documents();
    expect(papier).toContain(`/26/${String(numero).padStart(3, '0')}`);
    const [voyage] = await lire('SELECT * FROM voyages WHERE bon_livraison_id = ?', [note]);
    expect(voyage).toMatchObject({ camion_id: CAMION, chauffeur_id: CHAUFFEUR, litres_bon: 30000, frais_au: 'forfait' });
    expect(await lire('SELECT rang, libelle, litres FROM etapes_voyage WHERE voyage_id = ?', [voyage!.id])).toEqual([
      { rang: 1, libelle: 'Au départ', litres: 0 },
    ]);

    // Reprints: counted, the last reason kept, and never a second trip.
    expect(await geste('reimprimerBon', note, 'A')).toMatchObject({ ok: true });
    expect(await geste('reimprimerBon', note, 'B')).toMatchObject({ ok: true });
    expect(await bon(note)).toMatchObject({ reimpressions: 2, reimprime_motif: 'B' });
    expect(await documents()).toHaveLength(3);
    expect(await lire('SELECT id FROM voyages WHERE bon_livraison_id = ?', [note])).toHaveLength(1);
  });

  it('prints a note whose trip the transport side already entered from the paper, without a second trip', async () => {
    const note = await bonDe(await commandeDe(30000), { sommierId: SOMMIER });
    await geste('completerBon', note, {
      transporteur_id: transporteur.id, transporteur_nom: transporteur.nom, camion_id: CAMION, immatriculation: 'RC 4521 AE',
      chauffeur_id: CHAUFFEUR, chauffeur_nom: 'Mamadou Diallo', chauffeur_telephone: '622123456',
    });
    const { numero, prefixe } = await bon(note);
    const numeroBon = `${String(prefixe)}/26/${String(numero).padStart(3, '0')}`;
    const [propre] = await lire('SELECT id FROM marketeurs_clients WHERE propre = 1');
    // The delivered station the print of the previous test created.
    const [station] = await lire('SELECT id FROM stations_livrees WHERE station_client_id = ?', [STATION]);
    await ecrire([
      creer('voyages', id(50), {
        marketeur_client_id: propre!.id, numero_bon: numeroBon, bon_livraison_id: null, date_bon: '2026-11-09', station_id: station!.id,
        destination_id: destination.id, depot_id: destination.depot_id, produit_id: 'essence', litres_bon: 30000, camion_id: CAMION,
        chauffeur_id: CHAUFFEUR, depart_prevu_le: null, tarif_destination: destination.tarif, trajet_id: null, forfait_litres: 0,
        forfait_prix_litre: 0, forfait_frais_route: 0, carburant_en: 'bons', prime: 0, frais_mission: 0, frais_au: 'forfait', avance: 0,
        frais_reels: null, bons_carburant_remis: 0, contre_plein_regle_sur_place: 0, bon_signe: 0, annule_le: null,
      }),
    ]);
    expect(await geste('imprimerBon', note)).toMatchObject({ ok: true });
    expect((await bon(note)).imprime_le).toBe(MAINTENANT);
    expect(await lire('SELECT id FROM voyages WHERE numero_bon = ?', [numeroBon])).toEqual([{ id: id(50) }]);
  });
});

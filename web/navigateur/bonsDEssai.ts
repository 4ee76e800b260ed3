// How the note card tests prepare their notes through the marketer's gestures, over the records of
// `fichesDuBon`: an order and its note drawn on the product's sommier, completed with the company's own
// carrier's truck and driver, printed if asked, and its steps ticked in order up to one. And the page
// they run on (`ouvrirLesBonsDEssai`): the test server's reference data read, those records written.
import type { Page } from 'playwright-core';
import type { Ecriture, Ligne } from '../src/domaine';
import type { ActionsMarketeur } from '../src/marketeur/gestes';
import { attendreQue, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { fichesDuBon } from './pages/fiches';
import type { EssaiDuMarketeur } from './pages/moduleMarketeur';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

export const MAINTENANT = '2026-11-09T10:52:00.000Z';
export const id = (n: number) => `e4000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
export const CLIENT = id(1);
export const STATION = id(2);
const RECEPTION = id(3);
const CAMION = id(4);
const CHAUFFEUR = id(5);
export const SOMMIERS = { essence: { id: id(6), dossier: id(7), code: '4417' }, gasoil: { id: id(8), dossier: id(9), code: '4418' } };

export type Produit = 'essence' | 'gasoil';

export interface FichesDesBons {
  client: string;
  station: string;
  camion: string;
  chauffeur: string;
  sommiers: Record<Produit, { id: string }>;
  destination: Ligne;
  transporteur: Ligne;
}

/** `geste`: one of the marketer's gestures run in the page; `bon`: a note's row as the page's database holds it. */
export function bonsDEssai(geste: (nom: string, ...args: unknown[]) => Promise<unknown>, bon: (id: string) => Promise<Ligne>, f: FichesDesBons) {
  /** A note of `litres` from an order of `commandees`, completed. */
  async function bonComplete(produit: Produit, litres: number, commandees = litres): Promise<string> {
    const commande = await geste('creerCommande', {
      recu_le_client: '2026-11-09', client_id: f.client, station_id: f.station, produit_id: produit, quantite_litres: commandees,
      destination_id: f.destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
    });
    const note = (await geste('creerBon', commande, { sommierId: f.sommiers[produit].id, quantiteLitres: litres })) as string;
    await geste('completerBon', note, {
      transporteur_id: f.transporteur.id, transporteur_nom: f.transporteur.nom, camion_id: f.camion, immatriculation: 'RC 4521 AE',
      chauffeur_id: f.chauffeur, chauffeur_nom: 'Mamadou Diallo', chauffeur_telephone: '622 12 34 56',
    });
    return note;
  }

  return {
    bonComplete,
    /** The same, printed. */
    async bonImprime(produit: Produit, litres: number, commandees = litres): Promise<string> {
      const note = await bonComplete(produit, litres, commandees);
      await geste('imprimerBon', note);
      return note;
    },
    /** Ticks the note's steps up to `derniere` (a step's column), in order; "Livré et signé" needs its arrival first. */
    async cocherJusqua(note: string, derniere: string): Promise<void> {
      const colonnes = ['edite_signe_le', 'douane_le', 'declaration_sgp_le', 'liquidation_le', 'sortie_ecor_le', 'charge_le', 'livre_signe_le'];
      for (const colonne of colonnes) {
        if (colonne === 'sortie_ecor_le' && (await bon(note)).produit_id === 'gasoil') continue;
        await geste('cocherEtape', note, colonne);
        if (colonne === derniere) return;
      }
    },
  };
}

/** The page's test object, set on `window` under its name; the functions given to the page find it by name. */
type EssaiDesBons = EssaiDuMarketeur & { actions(): ActionsMarketeur };
type FenetreDesBons = Record<string, EssaiDesBons>;

export interface OptionsDesBons {
  chemin: string;
  essai: 'essaiFicheBon' | 'essaiBonsTelephone';
  fichier: string;
  compte: string;
  taille: { width: number; height: number };
  /** Reads that answer a row once the server's reference data is in. */
  attendues: string[];
}

/**
 * The page at `chemin` over a test server, its reference data read, the records of `fichesDuBon` written,
 * printing allowed, and the page disconnected: the test's lots wait in the queue and the screens show
 * what this device holds. With it, how the test reads, writes and runs the marketer's gestures there, and
 * its notes (`bonsDEssai`).
 */
export async function ouvrirLesBonsDEssai(o: OptionsDesBons) {
  const nom = o.essai;
  const navigateur: NavigateurOuvert = await ouvrirLeNavigateur({ essais: true });
  const page: Page = await navigateur.ouvrirUnOnglet(o.chemin);
  const serveur: ServeurDEssai = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  const session: SessionDEssai = await serveur.connecter(o.compte);
  const lire = (sql: string, parametres: unknown[] = []) =>
    page.evaluate(([n, s, p]) => (window as unknown as FenetreDesBons)[n]!.lire(s, p), [nom, sql, parametres] as const);
  const ecrire = (ecritures: Ecriture[]) =>
    page.evaluate(([n, e, c]) => (window as unknown as FenetreDesBons)[n]!.ecrire(e, c), [nom, ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
  const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
  const geste = (g: string, ...args: unknown[]) =>
    page.evaluate(
      ([n, g, a]) => ((window as unknown as FenetreDesBons)[n]!.actions() as unknown as Record<string, (...x: unknown[]) => Promise<unknown>>)[g]!(...a),
      [nom, g, args] as const,
    );
  const bon = async (bonId: string) => (await lire('SELECT * FROM bons_livraison WHERE id = ?', [bonId]))[0]!;

  await page.setViewportSize(o.taille);
  await page.waitForFunction((n) => (window as unknown as FenetreDesBons)[n] !== undefined, nom);
  await page.evaluate(([n, f, s]) => (window as unknown as FenetreDesBons)[n]!.preparer(f, s as never), [nom, o.fichier, session] as const);
  await page.evaluate((n) => (window as unknown as FenetreDesBons)[n]!.poserLesGestes(['imprimer_bons']), nom);
  await page.evaluate(([n, a]) => (window as unknown as FenetreDesBons)[n]!.synchroniser(a), [nom, accesDeSynchro(serveur, session)] as const);
  for (const sql of o.attendues) {
    const attendue = async (nomEtSql: string) => {
      const [n, q] = JSON.parse(nomEtSql) as [string, string];
      return (await (window as unknown as FenetreDesBons)[n]!.lire(q)).length > 0;
    };
    await attendreQue(page, attendue, JSON.stringify([nom, sql]));
  }
  await page.evaluate((n) => (window as unknown as FenetreDesBons)[n]!.deconnecter(), nom);
  const destination = (await lire('SELECT * FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  const transporteur = (await lire('SELECT * FROM transporteurs WHERE propre = 1'))[0]!;
  const sommiers = Object.entries(SOMMIERS).map(([produit, sommier]) => ({ ...sommier, produit }));
  await ecrire(fichesDuBon(creer, { client: CLIENT, station: STATION, reception: RECEPTION, camion: CAMION, chauffeur: CHAUFFEUR, sommiers }, destination.id as string));
  const bons = bonsDEssai(geste, bon, { client: CLIENT, station: STATION, camion: CAMION, chauffeur: CHAUFFEUR, sommiers: SOMMIERS, destination, transporteur });
  return { navigateur, serveur, page, session, lire, ecrire, creer, geste, bon, destination, transporteur, ...bons };
}
export type BonsOuverts = Awaited<ReturnType<typeof ouvrirLesBonsDEssai>>;

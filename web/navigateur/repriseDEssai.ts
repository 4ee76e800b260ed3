// The take-over screen opened for a browser test or benchmark (navigateur/pages/ecranReprise.tsx): a fresh
// company given the reference data by the real server, one client with its station, and note files of
// that company's prefix, dated on a day a network price structure is in force.
import type { Page } from 'playwright-core';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

export const MAINTENANT = '2026-11-09T10:52:00.000Z';
export const idDEssai = (n: number) => `e5000000-0000-4000-8000-${String(n).padStart(12, '0')}`;

export interface RepriseOuverte {
  navigateur: NavigateurOuvert;
  serveur: ServeurDEssai;
  page: Page;
  session: SessionDEssai;
  /** The year of the notes, a day a network price structure is in force. */
  annee: number;
  lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
  ecrire(ecritures: Ecriture[]): Promise<unknown>;
  /** A note file, titles first, one line per number (its line in the file is its rank plus 2). */
  fichierDeBons(numeros: number[], options?: { client?: string; sansTransporteur?: boolean }): string;
  choisirLeFichier(nom: string, contenu: string | Buffer): Promise<void>;
  fermer(): Promise<void>;
}

export async function ouvrirLaReprise(base: string, appareil: string): Promise<RepriseOuverte> {
  const navigateur = await ouvrirLeNavigateur({ essais: true });
  const page = await navigateur.ouvrirUnOnglet('/navigateur/pages/ecranReprise.html');
  const serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  const session = await serveur.connecter(appareil);
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiEcranReprise !== undefined);
  await page.evaluate(([b, s]) => window.essaiEcranReprise.preparer(b, s as never), [base, session] as const);
  await page.evaluate((a) => window.essaiEcranReprise.synchroniser(a), accesDeSynchro(serveur, session));
  for (const sql of [
    'SELECT id FROM reglages_marketeur',
    'SELECT id FROM destinations',
    'SELECT id FROM structures_prix',
    'SELECT id FROM transporteurs WHERE propre = 1',
  ]) {
    await attendreQue(page, async (q) => (await window.essaiEcranReprise.lire(q)).length > 0, sql);
  }
  const lire = (sql: string, parametres: unknown[] = []) =>
    page.evaluate(([s, p]) => window.essaiEcranReprise.lire(s, p), [sql, parametres] as const);
  const ecrire = (ecritures: Ecriture[]) =>
    page.evaluate(([e, c]) => window.essaiEcranReprise.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);

  const prefixe = (await lire('SELECT prefixe_bons FROM reglages_marketeur'))[0]!.prefixe_bons as string;
  const destination = (await lire('SELECT id, nom FROM destinations ORDER BY ordre LIMIT 1'))[0]!;
  const transporteur = (await lire('SELECT nom FROM transporteurs WHERE propre = 1'))[0]!.nom as string;
  const enVigueur = (await lire("SELECT max(en_vigueur_le) AS le FROM structures_prix WHERE regime_id = 'ttc-reseau'"))[0]!.le as string;
  const annee = Number(enVigueur.slice(0, 4));
  const jour = `${enVigueur.slice(8, 10)}/${enVigueur.slice(5, 7)}/${annee}`;
  const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
  await ecrire([
    creer('clients', idDEssai(1), {
      nom: 'Kaloum Énergie', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1,
    }),
    creer('stations_client', idDEssai(2), {
      client_id: idDEssai(1), nom: 'Station Kaloum', destination_id: destination.id, remise_essence: 0, remise_gasoil: 0, actif: 1,
    }),
  ]);
  await page.getByRole('heading', { name: 'Reprise des données', level: 1 }).waitFor();

  return {
    navigateur,
    serveur,
    page,
    session,
    annee,
    lire,
    ecrire,
    fichierDeBons(numeros, { client = 'Kaloum Énergie', sansTransporteur = false } = {}) {
      const titres = ['N°', 'Date', 'Client', 'Destination', 'Produit', 'Qté', ...(sansTransporteur ? [] : ['Transporteur'])];
      const lignes = numeros.map((n) => [
        `${prefixe}/${String(annee).slice(2)}/${String(n).padStart(3, '0')}`, jour, client, destination.nom as string, 'Essence', '33 000',
        ...(sansTransporteur ? [] : [transporteur]),
      ]);
      return [titres, ...lignes].map((l) => l.join(';')).join('\n');
    },
    choisirLeFichier: (nom, contenu) =>
      page.locator('input[type=file]').setInputFiles({ name: nom, mimeType: 'application/octet-stream', buffer: Buffer.from(contenu) }),
    async fermer() {
      await serveur.fermer();
      await navigateur.fermer();
    },
  };
}

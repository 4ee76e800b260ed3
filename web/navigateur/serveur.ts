// The company's server for browser tests: the real server binary on a loopback port, with a company of
// its own in a fresh folder, reachable from the test pages' origin, or serving the test pages itself on
// its own origin; it can be stopped and started again on the same port and folder, as a network that goes
// and comes back. Serving the pages itself, it also serves further companies, each on its sub-domain of
// localhost (keroval.localhost:port), which pages of http://localhost:port may call, as the desktop
// host's page calls the company it keeps.
import { type ChildProcess, execFileSync, spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import type { AccesSynchro } from '../src/donnees/protocole';

const BINAIRE = fileURLToPath(new URL('../../build/bin/ambrelune-serveur', import.meta.url));
/** The moment the browser tests write their rows at. */
const MOMENT_DES_ESSAIS = '2026-11-09T10:52:00.000Z';
const PAGES_D_ESSAI = fileURLToPath(new URL('../../build/web-essais', import.meta.url));
export const VERSION = readFileSync(fileURLToPath(new URL('../../VERSION', import.meta.url)), 'utf8').trim();
export const ENTETE_DE_VERSION = 'X-Ambrelune-Version';
export const TELEPHONE = '622102030';
/** The administrator's temporary password. */
export const MOT_DE_PASSE = 'provisoire-1';
/** The password `connecter` gives the administrator in place of the temporary one. */
export const MOT_DE_PASSE_DEFINITIF = 'definitif-1';

export interface SessionDEssai {
  jeton: string;
  abonne: { id: string };
  utilisateur: { id: string };
  appareil: { id: string; emetteur: boolean };
}

/** A further company: its code names its sub-domain; the administrator's details are the first one's. */
export interface SocieteDEssai {
  code: string;
  nom: string;
  /** "marketeur,transport", "transport"… */
  modules: string;
}

export interface ServeurDEssai {
  /** "http://127.0.0.1:port" */
  adresse: string;
  /** "http://localhost:port", or with a company code "http://code.localhost:port" (pages served by the server). */
  surLocalhost(code?: string): string;
  /**
   * Signs in the company's administrator from that workstation (the first one is the issuing desk), with
   * the secret that workstation keeps; the first time, replaces the temporary password by
   * MOT_DE_PASSE_DEFINITIF, since a temporary password opens nothing else.
   */
  connecter(appareil: string): Promise<SessionDEssai>;
  /** The rows of a query on the company's file as the server keeps it (read only, beside the running server). */
  lire(code: string, sql: string): Array<Record<string, unknown>>;
  arreter(): Promise<void>;
  /**
   * The administrator's change of issuing desk (`ambrelune-serveur emetteur`), made while the server is
   * stopped: the company's workstation `appareil` numbers the notes from now on, after the former desk's last.
   */
  changerDePosteEmetteur(code: string, appareil: string): void;
  /** Starts again on the same port, with the same data, unless it runs. */
  relancer(): Promise<void>;
  fermer(): Promise<void>;
}

/**
 * A fresh company served to pages of `origine`; or, with `origine` null, with the test build's pages on
 * its own origin, where the application finds its API and sync service as it does in a product. With
 * `referentiels`, the national tables hold the demonstration's reference data (the products, the depots,
 * their destinations and the price structures). With `demonstration`, the only company is the demonstration's, as
 * `make demo` sets it up with its activity. With `pages`, serves that built folder in place of the test build.
 */
export async function demarrerLeServeur(
  origine: string | null,
  autres: SocieteDEssai[] = [],
  {
    referentiels = false,
    demonstration = false,
    pages = PAGES_D_ESSAI,
  }: { referentiels?: boolean; demonstration?: boolean; pages?: string } = {},
): Promise<ServeurDEssai> {
  const dossier = mkdtempSync(join(tmpdir(), 'ambrelune-serveur-'));
  const donnees = join(dossier, 'donnees');
  const essai = { code: 'essai', nom: 'Essai Carburants', modules: 'marketeur,transport' };
  for (const { code, nom, modules } of demonstration ? autres : [essai, ...autres]) {
    const creation = spawnSync(
      BINAIRE,
      ['societe', 'creer', '--donnees', donnees, '--code', code, '--nom', nom, '--modules', modules,
        '--administrateur', 'Awa Camara', '--telephone', TELEPHONE],
      { input: `${MOT_DE_PASSE}\n`, encoding: 'utf8' },
    );
    if (creation.status !== 0) throw new Error(`la société ${code} n'a pas été créée : ${creation.stderr}`);
  }
  // After the companies, so that the test company stays the one served by default.
  // The reference data alone hangs on the moment the tests write at, so that its prices stay in force on
  // their day whatever the clock; the demonstration lives, as `make demo`, on the clock's.
  if (referentiels || demonstration) {
    const moment = demonstration ? [] : ['--maintenant', MOMENT_DES_ESSAIS];
    const preparation = spawnSync(BINAIRE, ['demo', '--donnees', donnees, ...moment], { encoding: 'utf8' });
    if (preparation.status !== 0) throw new Error(`les référentiels n'ont pas été écrits : ${preparation.stderr}`);
  }

  let processus: ChildProcess | undefined;
  const lancer = (ecoute: string) =>
    new Promise<string>((pret, echec) => {
      const port = new URL(`http://${ecoute}`).port;
      const web = origine === null ? ['--web', pages, '--origine', `http://localhost:${port}`] : ['--origine', origine];
      const p = spawn(BINAIRE, ['--donnees', donnees, '--ecoute', ecoute, ...web], { stdio: ['ignore', 'pipe', 'pipe'] });
      processus = p;
      let sortie = '';
      const lire = (morceau: Buffer) => {
        sortie += morceau.toString();
        const adresse = /http:\/\/127\.0\.0\.1:\d+/.exec(sortie)?.[0];
        if (adresse) pret(adresse);
      };
      p.stdout.on('data', lire);
      p.stderr.on('data', lire);
      p.on('exit', (code) => echec(new Error(`le serveur s'est arrêté (${code}) : ${sortie}`)));
    });
  const adresse = await lancer(`127.0.0.1:${await portLibre()}`);
  const arreter = async () => {
    const p = processus;
    processus = undefined;
    if (!p || p.exitCode !== null) return;
    await new Promise((fini) => {
      p.once('exit', fini);
      p.kill();
    });
  };

  let motDePasseActuel = MOT_DE_PASSE;
  return {
    adresse,
    surLocalhost: (code) => `http://${code ? `${code}.` : ''}localhost:${new URL(adresse).port}`,
    async connecter(appareil) {
      const appel = async (chemin: string, corps: unknown, jeton?: string) => {
        const reponse = await fetch(`${adresse}/api${chemin}`, {
          method: 'POST',
          headers: {
            'content-type': 'application/json',
            [ENTETE_DE_VERSION]: VERSION,
            ...(jeton ? { authorization: `Bearer ${jeton}` } : {}),
          },
          body: JSON.stringify(corps),
        });
        if (!reponse.ok) throw new Error(`${chemin} refusé : ${reponse.status}`);
        return reponse.status === 204 ? null : ((await reponse.json()) as SessionDEssai);
      };
      const secret = appareil.replaceAll('-', '').repeat(2);
      const session = (await appel('/auth/connexion', {
        telephone: TELEPHONE,
        motDePasse: motDePasseActuel,
        appareil: { id: appareil, nom: 'Poste du bureau', genre: 'poste', secret },
      }))!;
      if (motDePasseActuel === MOT_DE_PASSE) {
        await appel('/auth/mot-de-passe', { ancien: MOT_DE_PASSE, nouveau: MOT_DE_PASSE_DEFINITIF }, session.jeton);
        motDePasseActuel = MOT_DE_PASSE_DEFINITIF;
      }
      return session;
    },
    lire(code, sql) {
      const sortie = execFileSync('sqlite3', ['-readonly', '-json', join(donnees, 'societes', `${code}.db`), sql], { encoding: 'utf8' });
      return sortie.trim() === '' ? [] : (JSON.parse(sortie) as Array<Record<string, unknown>>);
    },
    arreter,
    changerDePosteEmetteur(code, appareil) {
      const changement = spawnSync(BINAIRE, ['emetteur', '--donnees', donnees, '--societe', code, '--appareil', appareil], { encoding: 'utf8' });
      if (changement.status !== 0) throw new Error(`le poste émetteur n'a pas changé : ${changement.stderr}`);
    },
    async relancer() {
      if (!processus) await lancer(new URL(adresse).host);
    },
    async fermer() {
      await arreter();
      rmSync(dossier, { recursive: true, force: true });
    },
  };
}

/** A free loopback port, so that the origin the server admits can name it before it starts. */
function portLibre(): Promise<number> {
  return new Promise((pret, echec) => {
    const essai = createServer();
    essai.once('error', echec);
    essai.listen(0, '127.0.0.1', () => {
      const { port } = essai.address() as { port: number };
      essai.close(() => pret(port));
    });
  });
}

/** How the worker reaches the test server for that session: its absolute addresses, this version's header. */
export function accesDeSynchro(serveur: ServeurDEssai, session: SessionDEssai): AccesSynchro {
  return {
    jeton: session.jeton,
    emetteur: session.appareil.emetteur,
    api: `${serveur.adresse}/api`,
    synchro: `${serveur.adresse}/synchro`,
    version: { entete: ENTETE_DE_VERSION, valeur: VERSION },
    versionRefusee: null,
  };
}

/** The write context of that session's device as the issuing desk, with no person named. */
export const contexteDuPosteEmetteur = (session: SessionDEssai, maintenant: string): ContexteEcriture => ({
  abonneId: session.abonne.id,
  utilisateurId: null,
  appareilId: session.appareil.id,
  emetteur: true,
  maintenant,
});

/** A row that session's company creates at that instant. */
export const ligneACreer = (session: SessionDEssai, maintenant: string, table: string, id: string, donnees: Ligne): Ecriture => ({
  table,
  operation: 'PUT',
  id,
  donnees: { abonne_id: session.abonne.id, cree_le: maintenant, ...donnees },
});

/**
 * One upload of another device of the company straight to the server, as its lot `lot` (a device numbers
 * its lots 1, 2, …): whether it was accepted.
 */
export async function envoyerDUnAutrePoste(serveur: ServeurDEssai, autre: SessionDEssai, lot: string, ecritures: Ecriture[]): Promise<boolean> {
  const reponse = await fetch(`${serveur.adresse}/api/sync/remontee`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', authorization: `Bearer ${autre.jeton}`, [ENTETE_DE_VERSION]: VERSION },
    body: JSON.stringify({ lots: [{ id: lot, ecritures }], dernierBon: null }),
  });
  const { resultats } = (await reponse.json()) as { resultats: Array<{ accepte: boolean }> };
  return resultats[0]!.accepte;
}

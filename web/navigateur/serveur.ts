// The company's server for browser tests: the real server binary on a loopback port, with a company of
// its own in a fresh folder, reachable from the test pages' origin, or serving the test pages itself on
// its own origin; it can be stopped and started again on the same port and folder, as a network that goes
// and comes back.
import { type ChildProcess, spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { AccesSynchro } from '../src/donnees/protocole';

const BINAIRE = fileURLToPath(new URL('../../build/bin/ambrelune-serveur', import.meta.url));
const PAGES_D_ESSAI = fileURLToPath(new URL('../../build/web-essais', import.meta.url));
export const VERSION = readFileSync(fileURLToPath(new URL('../../VERSION', import.meta.url)), 'utf8').trim();
export const ENTETE_DE_VERSION = 'X-Ambrelune-Version';
export const TELEPHONE = '622102030';
/** The administrator's temporary password. */
export const MOT_DE_PASSE = 'provisoire-1';

export interface SessionDEssai {
  jeton: string;
  abonne: { id: string };
  utilisateur: { id: string };
  appareil: { id: string; emetteur: boolean };
}

export interface ServeurDEssai {
  /** "http://127.0.0.1:port" */
  adresse: string;
  /** Signs in the company's administrator from that workstation (the first one is the issuing desk). */
  connecter(appareil: string): Promise<SessionDEssai>;
  arreter(): Promise<void>;
  /** Starts again on the same port, with the same data, unless it runs. */
  relancer(): Promise<void>;
  fermer(): Promise<void>;
}

/**
 * A fresh company served to pages of `origine`; or, with `origine` null, with the test build's pages on
 * its own origin, where the application finds its API and sync service as it does in a product.
 */
export async function demarrerLeServeur(origine: string | null): Promise<ServeurDEssai> {
  const dossier = mkdtempSync(join(tmpdir(), 'ambrelune-serveur-'));
  const donnees = join(dossier, 'donnees');
  const creation = spawnSync(
    BINAIRE,
    ['societe', 'creer', '--donnees', donnees, '--code', 'essai', '--nom', 'Essai Carburants', '--modules', 'marketeur,transport',
      '--administrateur', 'Awa Camara', '--telephone', TELEPHONE],
    { input: `${MOT_DE_PASSE}\n`, encoding: 'utf8' },
  );
  if (creation.status !== 0) throw new Error(`la société n'a pas été créée : ${creation.stderr}`);

  let processus: ChildProcess | undefined;
  const lancer = (ecoute: string) =>
    new Promise<string>((pret, echec) => {
      const pages = origine === null ? ['--web', PAGES_D_ESSAI] : ['--origine', origine];
      const p = spawn(BINAIRE, ['--donnees', donnees, '--ecoute', ecoute, ...pages], { stdio: ['ignore', 'pipe', 'pipe'] });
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
  const adresse = await lancer('127.0.0.1:0');
  const arreter = async () => {
    const p = processus;
    processus = undefined;
    if (!p || p.exitCode !== null) return;
    await new Promise((fini) => {
      p.once('exit', fini);
      p.kill();
    });
  };

  return {
    adresse,
    async connecter(appareil) {
      const reponse = await fetch(`${adresse}/api/auth/connexion`, {
        method: 'POST',
        headers: { 'content-type': 'application/json', [ENTETE_DE_VERSION]: VERSION },
        body: JSON.stringify({
          telephone: TELEPHONE,
          motDePasse: MOT_DE_PASSE,
          appareil: { id: appareil, nom: 'Poste du bureau', genre: 'poste' },
        }),
      });
      if (!reponse.ok) throw new Error(`connexion refusée : ${reponse.status}`);
      return (await reponse.json()) as SessionDEssai;
    },
    arreter,
    async relancer() {
      if (!processus) await lancer(new URL(adresse).host);
    },
    async fermer() {
      await arreter();
      rmSync(dossier, { recursive: true, force: true });
    },
  };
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

// The company's real server (build/bin/ambrelune-serveur) for browser tests: a fresh company in a folder
// of its own, served on a free loopback port together with the test build of the page (build/web-essais),
// so that the page, its API and its sync service share one origin.
import { type ChildProcess, execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const RACINE = fileURLToPath(new URL('../..', import.meta.url));
const SERVEUR = join(RACINE, 'build/bin/ambrelune-serveur');

export interface SocieteDEssai {
  /** "http://127.0.0.1:port" */
  adresse: string;
  telephone: string;
  /** The administrator's temporary password. */
  provisoire: string;
  arreter(): Promise<void>;
}

export async function demarrerUneSociete(): Promise<SocieteDEssai> {
  const dossier = mkdtempSync(join(tmpdir(), 'ambrelune-serveur-'));
  const donnees = join(dossier, 'donnees');
  const societe = { telephone: '622102030', provisoire: 'provisoire-1' };
  execFileSync(
    SERVEUR,
    ['societe', 'creer', '--donnees', donnees, '--code', 'essai', '--nom', 'Essai Carburants', '--modules', 'marketeur',
      '--administrateur', 'Awa Camara', '--telephone', societe.telephone],
    { input: `${societe.provisoire}\n`, stdio: ['pipe', 'ignore', 'inherit'] },
  );
  const processus: ChildProcess = spawn(
    SERVEUR,
    ['--donnees', donnees, '--ecoute', '127.0.0.1:0', '--web', join(RACINE, 'build/web-essais')],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  const arreter = async () => {
    if (processus.exitCode === null) {
      const fini = new Promise((f) => processus.once('exit', f));
      processus.kill();
      await fini;
    }
    rmSync(dossier, { recursive: true, force: true });
  };
  try {
    // The server prints its address once it listens.
    const adresse = await new Promise<string>((trouvee, echec) => {
      let sortie = '';
      processus.stdout!.on('data', (morceau: Buffer) => {
        sortie += morceau.toString();
        const adresse = /http:\/\/127\.0\.0\.1:\d+/.exec(sortie)?.[0];
        if (adresse) trouvee(adresse);
      });
      processus.once('exit', (code) => echec(new Error(`le serveur s'est arrêté (${code}) : ${sortie}`)));
    });
    return { adresse, ...societe, arreter };
  } catch (erreur) {
    await arreter();
    throw erreur;
  }
}

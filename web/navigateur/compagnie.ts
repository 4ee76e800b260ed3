// The benchmarks' company (ambrelune-compagnie) for browser tests and benchmarks: its download stream,
// written once per size under build/, served by a small company server of its own on a loopback port
// (serveurDeLaCompagnie.mjs): the download credential, then the stream, which stays open after its
// checkpoint as a server's does. Uploads are answered as by a server out of reach: the lots wait in the
// queue. The page's session names the fixture's company.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { Worker } from 'node:worker_threads';
import type { AccesSynchro } from '../src/donnees/protocole';
import type { Session } from '../src/socle/session/sessionGardee';
import { ENTETE_DE_VERSION, VERSION } from './serveur';

const GENERATEUR = fileURLToPath(new URL('../../build/bin/ambrelune-compagnie', import.meta.url));
const DOSSIER = fileURLToPath(new URL('../../build/compagnie/', import.meta.url));
/** The fixture's company, its settings row and the day its activity ends. */
export const ABONNE = 'a0000000-0000-4000-8000-000000000001';
export const JOUR_DE_LA_COMPAGNIE = '2026-11-20T10:00:00.000Z';

/** The stream of the company divided by `diviseur` (1: the full size), written the first time it is asked. */
export function fluxDeLaCompagnie(diviseur: number): string {
  const fichier = `${DOSSIER}flux-${diviseur}.ndjson`;
  if (!existsSync(fichier)) {
    mkdirSync(DOSSIER, { recursive: true });
    execFileSync('sh', ['-c', `"${GENERATEUR}" --diviseur ${diviseur} > "${fichier}.tmp" && mv "${fichier}.tmp" "${fichier}"`], {
      stdio: ['ignore', 'ignore', 'inherit'],
    });
  }
  return fichier;
}

export interface ServeurDeLaCompagnie {
  acces: AccesSynchro;
  fermer(): Promise<void>;
}

/** Serves the company's stream to the worker, from a thread of its own (serveurDeLaCompagnie.mjs). */
export async function servirLaCompagnie(diviseur: number): Promise<ServeurDeLaCompagnie> {
  const fil = new Worker(new URL('./serveurDeLaCompagnie.mjs', import.meta.url), { workerData: { flux: fluxDeLaCompagnie(diviseur) } });
  const port = await new Promise<number>((ecoute, echec) => {
    fil.once('message', ecoute);
    fil.once('error', echec);
  });
  const adresse = `http://127.0.0.1:${port}`;
  return {
    acces: {
      jeton: 'session',
      emetteur: true,
      api: `${adresse}/api`,
      synchro: `${adresse}/synchro`,
      version: { entete: ENTETE_DE_VERSION, valeur: VERSION },
      versionRefusee: null,
    },
    async fermer() {
      await fil.terminate();
    },
  };
}

/** A session of the company's administrator on its issuing desk, as the server would have given it. */
export const SESSION_DE_LA_COMPAGNIE: Session = {
  jeton: 'session',
  expireLe: '2027-11-20T10:00:00.000Z',
  utilisateur: { id: 'u0000000-0000-4000-8000-000000000001', nom: 'Mariama Diallo', telephone: '622102030', role: 'administrateur', administrateur: true },
  abonne: {
    id: ABONNE,
    nom: 'Keroval Carburants',
    nomCourt: 'Keroval',
    sousDomaine: 'keroval',
    ville: 'Conakry',
    modules: { marketeur: true, transport: true, station: false },
  },
  appareil: { id: 'd0000000-0000-4000-8000-000000000001', nom: 'Poste du bureau', genre: 'poste', emetteur: true },
};

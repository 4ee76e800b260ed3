// The benchmarks' company (ambrelune-compagnie) for browser tests and benchmarks: its download stream,
// written once per size under build/, served by a small company server of its own on a loopback port:
// the download credential, then the stream, which stays open after its checkpoint as a server's does.
// Uploads are answered as by a server out of reach: the lots wait in the queue. The page's session names
// the fixture's company.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync } from 'node:fs';
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { fileURLToPath } from 'node:url';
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

function autoriser(requete: IncomingMessage, reponse: ServerResponse): void {
  reponse.setHeader('access-control-allow-origin', requete.headers.origin ?? '*');
  reponse.setHeader('access-control-allow-headers', 'authorization, content-type, x-ambrelune-version');
  reponse.setHeader('access-control-allow-methods', 'GET, POST, OPTIONS');
}

/** Serves the company's stream to the worker: everything on the first connection, nothing more after. */
export async function servirLaCompagnie(diviseur: number): Promise<ServeurDeLaCompagnie> {
  const flux = fluxDeLaCompagnie(diviseur);
  const ouvertes = new Set<ServerResponse>();
  const serveur = createServer((requete, reponse) => {
    autoriser(requete, reponse);
    const chemin = new URL(requete.url ?? '/', 'http://localhost').pathname;
    if (requete.method === 'OPTIONS') return reponse.writeHead(204).end();
    if (requete.method === 'POST' && chemin === '/api/sync/jeton') {
      return reponse.writeHead(200, { 'content-type': 'application/json' }).end(JSON.stringify({ jeton: 'flux' }));
    }
    if (requete.method === 'GET' && chemin === '/synchro/flux') {
      reponse.writeHead(200, { 'content-type': 'application/x-ndjson' });
      ouvertes.add(reponse);
      reponse.on('close', () => ouvertes.delete(reponse));
      if (new URL(requete.url ?? '/', 'http://localhost').searchParams.has('depuis')) return;
      createReadStream(flux).on('data', (bloc) => reponse.write(bloc));
      return;
    }
    reponse.writeHead(503).end();
  });
  await new Promise<void>((pret) => serveur.listen(0, '127.0.0.1', pret));
  const adresse = `http://127.0.0.1:${(serveur.address() as AddressInfo).port}`;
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
      for (const reponse of ouvertes) reponse.destroy();
      await new Promise((ferme) => serveur.close(ferme));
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

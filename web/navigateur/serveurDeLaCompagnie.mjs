// The company server of compagnie.ts, in a thread of its own: in the test runner's thread, the stream's
// writes waited behind the runner and the browser's driver, and held a full download back by a third.
// workerData: the stream's file. Posts its loopback port once it listens.
import { createReadStream } from 'node:fs';
import { createServer } from 'node:http';
import { parentPort, workerData } from 'node:worker_threads';

function autoriser(requete, reponse) {
  reponse.setHeader('access-control-allow-origin', requete.headers.origin ?? '*');
  reponse.setHeader('access-control-allow-headers', 'authorization, content-type, x-ambrelune-version');
  reponse.setHeader('access-control-allow-methods', 'GET, POST, OPTIONS');
}

// Everything on the first connection, nothing more after; the stream stays open as a server's does.
const serveur = createServer((requete, reponse) => {
  autoriser(requete, reponse);
  const adresse = new URL(requete.url ?? '/', 'http://localhost');
  if (requete.method === 'OPTIONS') return reponse.writeHead(204).end();
  if (requete.method === 'POST' && adresse.pathname === '/api/sync/jeton') {
    return reponse.writeHead(200, { 'content-type': 'application/json' }).end(JSON.stringify({ jeton: 'flux' }));
  }
  if (requete.method === 'GET' && adresse.pathname === '/synchro/flux') {
    reponse.writeHead(200, { 'content-type': 'application/x-ndjson' });
    if (adresse.searchParams.has('depuis')) return;
    createReadStream(workerData.flux).on('data', (bloc) => reponse.write(bloc));
    return;
  }
  reponse.writeHead(503).end();
});
serveur.listen(0, '127.0.0.1', () => parentPort.postMessage(serveur.address().port));

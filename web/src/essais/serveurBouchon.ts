// For tests: a real HTTP server on loopback that records every request and answers as the test says.
// An answer of null leaves the request hanging (a server that never answers); 'coupure' drops the
// connection (a network that fails).
import { createServer, type IncomingHttpHeaders } from 'node:http';
import type { AddressInfo } from 'node:net';

export interface RequeteRecue {
  methode: string;
  chemin: string;
  entetes: IncomingHttpHeaders;
  corps: string;
}

export interface ReponseDuBouchon {
  statut: number;
  corps?: string;
  type?: string;
}

export interface ServeurBouchon {
  /** Origin of the server, "http://127.0.0.1:port". */
  adresse: string;
  requetes: RequeteRecue[];
  repondre: (requete: RequeteRecue) => ReponseDuBouchon | null | 'coupure';
  arreter(): Promise<void>;
}

/** A JSON answer. */
export const json = (statut: number, valeur: unknown): ReponseDuBouchon => ({
  statut,
  corps: JSON.stringify(valeur),
  type: 'application/json',
});

export async function demarrerBouchon(): Promise<ServeurBouchon> {
  const bouchon: ServeurBouchon = {
    adresse: '',
    requetes: [],
    repondre: () => ({ statut: 204 }),
    arreter: async () => {
      serveur.closeAllConnections();
      await new Promise((fini) => serveur.close(fini));
    },
  };
  const serveur = createServer((entree, sortie) => {
    const morceaux: Buffer[] = [];
    entree.on('data', (morceau: Buffer) => morceaux.push(morceau));
    entree.on('end', () => {
      const requete: RequeteRecue = {
        methode: entree.method ?? '',
        chemin: entree.url ?? '',
        entetes: entree.headers,
        corps: Buffer.concat(morceaux).toString('utf8'),
      };
      bouchon.requetes.push(requete);
      const reponse = bouchon.repondre(requete);
      if (reponse === null) return;
      if (reponse === 'coupure') {
        entree.socket.destroy();
        return;
      }
      sortie.writeHead(reponse.statut, reponse.type ? { 'content-type': reponse.type } : {});
      sortie.end(reponse.corps ?? '');
    });
  });
  await new Promise<void>((pret) => serveur.listen(0, '127.0.0.1', pret));
  bouchon.adresse = `http://127.0.0.1:${(serveur.address() as AddressInfo).port}`;
  return bouchon;
}

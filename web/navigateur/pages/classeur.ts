// A test page that loads the domain and reads workbooks with it, timing each read (the benchmark).
import { chargerDomaine, lireXlsx } from '../../src/domaine';

declare global {
  interface Window {
    essaiClasseur: {
      /** Reads the workbook `fois` times: the rows of its first sheet and each read's duration in ms. */
      lire(octets: number[], fois: number): Promise<{ lignes: number; durees: number[] }>;
    };
  }
}

await chargerDomaine();
window.essaiClasseur = {
  async lire(octets, fois) {
    const fichier = new Uint8Array(octets);
    const durees: number[] = [];
    let lignes = 0;
    for (let i = 0; i < fois; i++) {
      const debut = performance.now();
      lignes = (await lireXlsx(fichier))[0]!.lignes.length;
      durees.push(performance.now() - debut);
    }
    return { lignes, durees };
  },
};

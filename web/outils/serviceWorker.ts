// Writes the service worker `/sw.js` into a built page's folder: the worker of sw/sw.ts bundled into one
// classic script, with its precache list read from the folder itself. The list holds every file of the
// build, as the desktop host's asset table does, less the source maps, `sw.js`, the compressed copies
// for the server and the fonts' subsets of scripts the application does not write (Cyrillic, Greek,
// Vietnamese, symbols: the browser still fetches one when a text needs it, online); a file under `assets/` carries its content hash in its name (Vite names them so) and
// needs no revision, any other file gets its content digest.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import { estUneCopieCompressee } from './copiesCompressees.ts';

export interface EntreeDuPrecache {
  url: string;
  revision: string | null;
}

const SERVICE_WORKER = 'sw.js';
/** The fonts' subsets of the French texts and the names of people and places: `inter-latin-ext-wght-…`. */
const SOUS_ENSEMBLES_ECRITS = /-latin(-ext)?-wght-/;

const estUnePoliceNonEcrite = (url: string) => url.endsWith('.woff2') && !SOUS_ENSEMBLES_ECRITS.test(url);

export function listeDuPrecache(dossier: string): EntreeDuPrecache[] {
  return readdirSync(dossier, { recursive: true, withFileTypes: true })
    .filter((entree) => entree.isFile())
    .map((entree) => relative(dossier, join(entree.parentPath, entree.name)).split(sep).join('/'))
    .filter(
      (url) =>
        url !== SERVICE_WORKER && !url.endsWith('.map') && !estUneCopieCompressee(url) && !estUnePoliceNonEcrite(url),
    )
    .sort()
    .map((url) => ({
      url,
      revision: url.startsWith('assets/') ? null : createHash('sha256').update(readFileSync(join(dossier, url))).digest('hex'),
    }));
}

/** Bundles the worker, with the folder's precache list, into `sw.js` at the folder's root. */
export async function construireLeServiceWorker(dossier: string): Promise<void> {
  await build({
    configFile: false,
    logLevel: 'warn',
    publicDir: false,
    define: {
      __LISTE_DU_PRECACHE__: JSON.stringify(listeDuPrecache(dossier)),
      // The toolkit's development logging stays out of the product.
      'process.env.NODE_ENV': JSON.stringify('production'),
    },
    build: {
      outDir: dossier,
      emptyOutDir: false,
      target: 'es2022',
      lib: {
        entry: fileURLToPath(new URL('../sw/sw.ts', import.meta.url)),
        formats: ['iife'],
        name: 'serviceWorker',
        fileName: () => SERVICE_WORKER,
      },
    },
  });
}

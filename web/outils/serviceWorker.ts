// Writes the service worker `/sw.js` into a built page's folder: the worker of sw/sw.ts bundled into one
// classic script, with its precache list read from the folder itself. The list holds every file of the
// build, as the desktop host's asset table does, less the source maps and `sw.js`; a file under
// `assets/` carries its content hash in its name (Vite names them so) and needs no revision, any other
// file gets its content digest.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build, type Plugin } from 'vite';

export interface EntreeDuPrecache {
  url: string;
  revision: string | null;
}

const SERVICE_WORKER = 'sw.js';

export function listeDuPrecache(dossier: string): EntreeDuPrecache[] {
  return readdirSync(dossier, { recursive: true, withFileTypes: true })
    .filter((entree) => entree.isFile())
    .map((entree) => relative(dossier, join(entree.parentPath, entree.name)).split(sep).join('/'))
    .filter((url) => url !== SERVICE_WORKER && !url.endsWith('.map'))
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

/** The page's build writes its service worker once every other file is written. */
export function serviceWorker(): Plugin {
  let dossier = '';
  return {
    name: 'ambrelune-service-worker',
    apply: 'build',
    configResolved(configuration) {
      dossier = resolve(configuration.root, configuration.build.outDir);
    },
    async closeBundle() {
      await construireLeServiceWorker(dossier);
    },
  };
}

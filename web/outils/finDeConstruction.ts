// What the page's build writes once every other file is written: the service worker `/sw.js` with its
// precache list, then the compressed copies of every file for the company's server (`/sw.js` included).
// The browser tests' build (mode `essais`) has no compressed copies: no test reads them, and making them
// again there doubled the build's longest step.
import { resolve } from 'node:path';
import type { Plugin } from 'vite';
import { ecrireLesCopiesCompressees } from './copiesCompressees.ts';
import { construireLeServiceWorker } from './serviceWorker.ts';

export function finDeConstruction(): Plugin {
  let dossier = '';
  let compresser = true;
  return {
    name: 'ambrelune-fin-de-construction',
    apply: 'build',
    configResolved(configuration) {
      dossier = resolve(configuration.root, configuration.build.outDir);
      compresser = configuration.mode !== 'essais';
    },
    async closeBundle() {
      await construireLeServiceWorker(dossier);
      if (compresser) await ecrireLesCopiesCompressees(dossier);
    },
  };
}

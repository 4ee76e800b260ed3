// What the page's build writes once every other file is written: the service worker `/sw.js` with its
// precache list, then the compressed copies of every file for the company's server (`/sw.js` included).
import { resolve } from 'node:path';
import type { Plugin } from 'vite';
import { ecrireLesCopiesCompressees } from './copiesCompressees.ts';
import { construireLeServiceWorker } from './serviceWorker.ts';

export function finDeConstruction(): Plugin {
  let dossier = '';
  return {
    name: 'ambrelune-fin-de-construction',
    apply: 'build',
    configResolved(configuration) {
      dossier = resolve(configuration.root, configuration.build.outDir);
    },
    async closeBundle() {
      await construireLeServiceWorker(dossier);
      await ecrireLesCopiesCompressees(dossier);
    },
  };
}

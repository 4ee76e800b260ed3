// The compressed copies of a built page's files that the company's server sends to browsers that accept
// them (name.br and name.gz beside name): made once at build time with Debian's brotli and gzip at their
// best, for the files that compress (not the fonts and images, compressed already, nor the source maps,
// which no page loads). A copy no smaller than its file is not kept: the file goes out as it is.
import { spawn } from 'node:child_process';
import { closeSync, openSync, readdirSync, rmSync, statSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { extname, join } from 'node:path';

const A_COMPRESSER = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.svg', '.json', '.webmanifest', '.txt']);

/** Each coding: its copy's suffix and the command that writes the compressed bytes out. */
const CODAGES = [
  { suffixe: '.br', commande: 'brotli', options: ['--best', '--lgwin=24', '--stdout'] },
  { suffixe: '.gz', commande: 'gzip', options: ['--best', '--no-name', '--stdout'] },
] as const;

/** Writes `fichier`'s copy as a new file, so that it is not older than the file (the server checks). */
async function compresser(fichier: string, commande: string, options: readonly string[], copie: string): Promise<void> {
  const sortie = openSync(copie, 'w');
  try {
    await new Promise<void>((fini, echec) => {
      const processus = spawn(commande, [...options, '--', fichier], { stdio: ['ignore', sortie, 'inherit'] });
      processus.once('error', echec);
      processus.once('close', (code) => (code === 0 ? fini() : echec(new Error(`${commande} ${fichier} : code ${code}`))));
    });
  } finally {
    closeSync(sortie);
  }
}

/** A copy this build step writes, not a file of the page. */
export function estUneCopieCompressee(chemin: string): boolean {
  return CODAGES.some(({ suffixe }) => chemin.endsWith(suffixe));
}

export async function ecrireLesCopiesCompressees(dossier: string): Promise<void> {
  const fichiers = readdirSync(dossier, { recursive: true, withFileTypes: true })
    .filter((entree) => entree.isFile() && A_COMPRESSER.has(extname(entree.name)))
    .map((entree) => join(entree.parentPath, entree.name));
  const travaux = fichiers.flatMap((fichier) => CODAGES.map((codage) => ({ fichier, ...codage })));
  const suivant = () => travaux.pop();
  // The largest files (the WebAssembly modules) take most of the time: several at once.
  await Promise.all(
    Array.from({ length: Math.min(availableParallelism(), travaux.length) }, async () => {
      for (let travail = suivant(); travail; travail = suivant()) {
        const { fichier, suffixe, commande, options } = travail;
        await compresser(fichier, commande, options, fichier + suffixe);
        if (statSync(fichier + suffixe).size >= statSync(fichier).size) rmSync(fichier + suffixe);
      }
    }),
  );
}

// The compressed copies of a built page, written beside its files by Debian's brotli and gzip.
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { afterEach, expect, it } from 'vitest';
import { ecrireLesCopiesCompressees } from './copiesCompressees';

let dossier: string;
afterEach(() => rmSync(dossier, { recursive: true, force: true }));

it('copies each file that compresses, as its bytes, no older than the file; nothing for the others', async () => {
  dossier = mkdtempSync(join(tmpdir(), 'ambrelune-copies-'));
  const script = 'export const ligne = "une ligne du script";\n'.repeat(200);
  const fichiers: Record<string, string> = {
    'index.html': `<!doctype html><title>Ambrelune</title>${'<p>page</p>'.repeat(50)}`,
    'assets/index-CzDle9zP.js': script,
    'assets/index-CzDle9zP.js.map': script,
    'assets/inter-latin-Dx4kXJAl.woff2': script,
    'a.txt': 'a',
  };
  for (const [chemin, contenu] of Object.entries(fichiers)) {
    mkdirSync(join(dossier, chemin, '..'), { recursive: true });
    writeFileSync(join(dossier, chemin), contenu);
  }
  await ecrireLesCopiesCompressees(dossier);

  const copies = readdirSync(dossier, { recursive: true, encoding: 'utf8' }).filter((f) => /\.(br|gz)$/.test(f));
  expect(copies.sort()).toEqual(['assets/index-CzDle9zP.js.br', 'assets/index-CzDle9zP.js.gz', 'index.html.br', 'index.html.gz']);
  for (const fichier of ['index.html', 'assets/index-CzDle9zP.js']) {
    const chemin = join(dossier, fichier);
    expect(brotliDecompressSync(readFileSync(`${chemin}.br`)).toString()).toBe(fichiers[fichier]);
    expect(gunzipSync(readFileSync(`${chemin}.gz`)).toString()).toBe(fichiers[fichier]);
    // The server sends a copy only when it is not older than its file.
    for (const copie of [`${chemin}.br`, `${chemin}.gz`]) expect(statSync(copie).mtimeMs).toBeGreaterThanOrEqual(statSync(chemin).mtimeMs);
  }
});

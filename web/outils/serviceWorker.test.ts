// The precache list of /sw.js, read from a built page's folder.
import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, expect, it } from 'vitest';
import { listeDuPrecache } from './serviceWorker';

let dossier: string;
afterEach(() => rmSync(dossier, { recursive: true, force: true }));

it('lists every file but the source maps, the worker, the compressed copies and the fonts of unwritten scripts, a digest only for names without a hash', () => {
  dossier = mkdtempSync(join(tmpdir(), 'ambrelune-precache-'));
  const fichiers: Record<string, string> = {
    'index.html': '<!doctype html>',
    'manifest.webmanifest': '{}',
    'sw.js': 'ancien',
    'assets/index-CzDle9zP.js': 'page',
    'assets/index-CzDle9zP.js.map': '{}',
    'assets/index-CzDle9zP.js.br': 'page compressée',
    'index.html.gz': 'page compressée',
    'assets/inter-latin-wght-normal-Dx4kXJAl.woff2': 'police',
    'assets/inter-latin-ext-wght-normal-DO1Apj_S.woff2': 'police',
    'assets/inter-cyrillic-ext-wght-normal-BOeWTOD4.woff2': 'police',
    'assets/geist-mono-greek-wght-normal-CkhJZR-_.woff2': 'police',
    'assets/geist-mono-symbols2-wght-normal-CO5SzqOn.woff2': 'police',
    'icone.svg': '<svg/>',
  };
  for (const [chemin, contenu] of Object.entries(fichiers)) {
    mkdirSync(join(dossier, chemin, '..'), { recursive: true });
    writeFileSync(join(dossier, chemin), contenu);
  }
  const empreinte = (texte: string) => createHash('sha256').update(texte).digest('hex');
  expect(listeDuPrecache(dossier)).toEqual([
    { url: 'assets/index-CzDle9zP.js', revision: null },
    { url: 'assets/inter-latin-ext-wght-normal-DO1Apj_S.woff2', revision: null },
    { url: 'assets/inter-latin-wght-normal-Dx4kXJAl.woff2', revision: null },
    { url: 'icone.svg', revision: empreinte('<svg/>') },
    { url: 'index.html', revision: empreinte('<!doctype html>') },
    { url: 'manifest.webmanifest', revision: empreinte('{}') },
  ]);
});

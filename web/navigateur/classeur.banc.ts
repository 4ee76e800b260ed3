// Reading a deflated workbook of 10 000 rows × 8 columns (written by openpyxl) in Chromium, through the
// domain's WebAssembly, as the take-over of earlier data does (make bench; figures, no threshold).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, expect, it } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';

let ouverte: PageOuverte | undefined;
afterAll(async () => {
  await ouverte?.fermer();
});

it('lireXlsx of a deflated 10 000 × 8 workbook', async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'ambrelune-banc-'));
  const fichier = join(dossier, 'classeur.xlsx');
  const script = new URL('../../domain/tests/socle/classeur/classeurs_openpyxl.py', import.meta.url).pathname;
  execFileSync('/usr/bin/python3', [script, 'banc', fichier]);
  const octets = [...readFileSync(fichier)];
  rmSync(dossier, { recursive: true });

  ouverte = await ouvrirLaPage('/navigateur/pages/classeur.html', { essais: true });
  await ouverte.page.waitForFunction(() => window.essaiClasseur !== undefined);
  const { lignes, durees } = await ouverte.page.evaluate(([o]) => window.essaiClasseur.lire(o, 10), [octets] as const);
  expect(lignes).toBe(10_001);
  const triees = [...durees].sort((a, b) => a - b);
  console.log(
    `lireXlsx, ${octets.length} octets, 10 000 lignes × 8 colonnes : première lecture ${durees[0]!.toFixed(1)} ms, ` +
      `médiane ${triees[Math.floor(triees.length / 2)]!.toFixed(1)} ms`,
  );
});

// Writes src/genere/lignes.ts: `NomTable` and the row type of each synchronised table (`Ligne` and the
// table name in capitalised words), from the catalogue as the domain's WebAssembly module gives it.
// `npm run build` runs it before the TypeScript compile, so the types follow the catalogue.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadConfigFromFile, runnerImport } from 'vite';

const web = fileURLToPath(new URL('..', import.meta.url));
const { config } = await loadConfigFromFile({ command: 'build', mode: 'production' }, `${web}/vite.config.ts`);
const { module: domaine } = await runnerImport('/src/domaine/index.ts', { ...config, root: web, logLevel: 'silent' });
await domaine.chargerDomaine(readFileSync(new URL('../../build/wasm/modules/ambrelune.wasm', import.meta.url)));

const TYPES = { text: 'string', integer: 'number', real: 'number' };
const nomDuType = (table) => `Ligne${table.replace(/(^|_)([a-z])/g, (_, __, lettre) => lettre.toUpperCase())}`;

const tables = Object.entries(domaine.CATALOGUE);
const texte = [
  '// Written by outils/generer-lignes.mjs from the table catalogue at each build: do not edit.',
  '',
  'export type NomTable =',
  ...tables.map(([table], rang) => `  | '${table}'${rang === tables.length - 1 ? ';' : ''}`),
  ...tables.flatMap(([table, { colonnes }]) => [
    '',
    `export interface ${nomDuType(table)} {`,
    '  id: string;',
    ...Object.entries(colonnes).map(
      ([colonne, { type, obligatoire }]) => `  ${colonne}: ${TYPES[type]}${obligatoire ? '' : ' | null'};`,
    ),
    '}',
  ]),
  '',
].join('\n');

mkdirSync(`${web}/src/genere`, { recursive: true });
writeFileSync(`${web}/src/genere/lignes.ts`, texte);

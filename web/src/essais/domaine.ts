// For tests: the domain facade loaded from the WebAssembly module of the build tree (read by path,
// which also works under jsdom).
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chargerDomaine } from '../domaine/module';

const MODULE = resolve(dirname(fileURLToPath(import.meta.url)), '../../../build/wasm/modules/ambrelune.wasm');

export async function chargerLeDomaineConstruit(): Promise<void> {
  await chargerDomaine(readFileSync(MODULE));
}

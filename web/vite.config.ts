import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';
import { finDeConstruction } from './outils/finDeConstruction.ts';

const racine = fileURLToPath(new URL('..', import.meta.url));
const version = readFileSync(`${racine}/VERSION`, 'utf8').trim();

export default defineConfig({
  plugins: [react(), finDeConstruction()],
  publicDir: 'static',
  // The installation's settings (server address template, fixed server, fixed lock delay) are read from
  // the environment of the build: see src/socle/configuration.ts.
  envPrefix: ['VITE_', 'CFG_AM_'],
  define: { __AMBRELUNE_VERSION__: JSON.stringify(version) },
  resolve: { alias: { '@modules': `${racine}/build/wasm/modules` } },
  server: { fs: { allow: [racine] } },
  build: { target: 'es2022', sourcemap: true },
  // The local database's worker is a module worker, split and bundled like the page.
  worker: { format: 'es' },
  test: {
    include: ['src/**/*.test.{ts,tsx}', 'outils/**/*.test.ts'],
    environment: 'node',
    // Each file still has its own modules (the domain's state, the mocks), in a thread rather than a
    // process of its own, and one file per core (Vitest keeps a core free by default, which leaves one of
    // two at work): 150 → 97 s on two cores.
    pool: 'threads',
    maxWorkers: '100%',
  },
});

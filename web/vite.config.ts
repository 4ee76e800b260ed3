import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

const racine = fileURLToPath(new URL('..', import.meta.url));
const version = readFileSync(`${racine}/VERSION`, 'utf8').trim();

export default defineConfig({
  plugins: [react()],
  publicDir: 'static',
  // The installation's settings (server address template, fixed server, fixed lock delay) are read from
  // the environment of the build: see src/socle/configuration.ts.
  envPrefix: ['VITE_', 'CFG_AM_'],
  define: { __AMBRELUNE_VERSION__: JSON.stringify(version) },
  resolve: { alias: { '@modules': `${racine}/build/wasm/modules` } },
  server: { fs: { allow: [racine] } },
  build: { target: 'es2022', sourcemap: true },
  test: {
    include: ['src/**/*.test.{ts,tsx}'],
    environment: 'node',
  },
});

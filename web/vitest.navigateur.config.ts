// Browser tests: Debian's Chromium, driven by playwright-core, against the built page (web/dist).
import { defineConfig } from 'vitest/config';
import configuration from './vite.config.ts';

export default defineConfig({
  ...configuration,
  test: {
    include: ['navigateur/**/*.test.ts'],
    environment: 'node',
    testTimeout: 60_000,
    hookTimeout: 60_000,
    // A busy machine takes seconds where an idle one takes a tenth: what a test waits to see is given
    // fifteen seconds, not Vitest's one.
    expect: { poll: { timeout: 15_000 } },
    // Two files at once: a browser test spends much of its time waiting on its own server and worker, and
    // each file has its own server, port, profile and database files.
    fileParallelism: true,
    maxWorkers: 2,
    // A file's state is its own browser, server and page, opened in its hooks: the helpers it imports hold
    // none, so that a worker loads them (Playwright, Vite) once rather than again for every file.
    isolate: false,
  },
});

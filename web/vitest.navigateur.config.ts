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
    fileParallelism: false,
  },
});

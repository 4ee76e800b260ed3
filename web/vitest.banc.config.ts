// Browser benchmarks (make bench, never make test): Debian's Chromium driving the test build; each
// prints its figures, with no threshold.
import { defineConfig } from 'vitest/config';
import configuration from './vite.config.ts';

export default defineConfig({
  ...configuration,
  test: {
    include: ['navigateur/**/*.banc.ts'],
    environment: 'node',
    testTimeout: 900_000,
    hookTimeout: 120_000,
    fileParallelism: false,
  },
});

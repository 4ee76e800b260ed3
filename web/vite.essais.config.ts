// The build that the browser tests drive (build/web-essais): the application, the test pages under
// navigateur/pages/, and the test-only hooks that `import.meta.env.MODE === 'essais'` keeps out of the
// product's build.
import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { mergeConfig } from 'vite';
import configuration from './vite.config.ts';

const ici = (chemin: string) => fileURLToPath(new URL(chemin, import.meta.url));

// Every test page of navigateur/pages/, by its file name.
const pagesDEssai = Object.fromEntries(
  readdirSync(ici('navigateur/pages'))
    .filter((fichier) => fichier.endsWith('.html'))
    .map((fichier) => [fichier.slice(0, -'.html'.length), ici(`navigateur/pages/${fichier}`)]),
);

export default mergeConfig(configuration, {
  mode: 'essais',
  build: {
    outDir: ici('../build/web-essais'),
    emptyOutDir: true,
    rollupOptions: {
      input: { index: ici('index.html'), ...pagesDEssai },
    },
  },
});

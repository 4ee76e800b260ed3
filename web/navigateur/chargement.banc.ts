// The first visit and a return to the sign-in screen in Chromium, against the company's server serving the
// product's build (web/dist) (make bench; figures, no threshold): the time until the sign-in form can be
// used, the bytes received by then and once everything started has arrived (the service worker keeping the
// application included), on a link throttled through Chromium's DevTools protocol to 1 Mbit/s each way
// with 300 ms of latency, then on the machine's own network. Chromium's emulation gives each target its own
// link: while the page, its database worker and the service worker download at once, they share more than
// 1 Mbit/s.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { demarrerLeServeur, type ServeurDEssai } from './serveur';
import { type MesureDeVisite, type Reseau, visiter } from './visite';

const PRODUIT = fileURLToPath(new URL('../dist', import.meta.url));
const LIEN_LENT: Reseau = { debit: 125_000, latence: 300 };

let serveur: ServeurDEssai;
beforeAll(async () => {
  serveur = await demarrerLeServeur(null, [], { pages: PRODUIT });
});
afterAll(async () => {
  await serveur?.fermer();
});

const ko = (octets: number) => `${(octets / 1000).toFixed(1)} ko`;

function afficher(titre: string, mesure: MesureDeVisite): void {
  const plusGros = mesure.parAdresse
    .slice(0, 6)
    .map(([adresse, octets]) => `${URL.canParse(adresse) ? new URL(adresse).pathname : adresse} ${ko(octets)}`)
    .join(', ');
  console.log(
    `${titre} : connexion utilisable à ${(mesure.connexionUtilisable / 1000).toFixed(2)} s, ` +
      `${ko(mesure.octetsAvantLaConnexion)} reçus avant, ${ko(mesure.octetsEnTout)} en tout (${plusGros})`,
  );
}

for (const [nom, reseau] of [
  ['1 Mbit/s, 300 ms', LIEN_LENT],
  ['sans limite', null],
] as const) {
  it(`first visit and return to the sign-in screen, ${nom}`, async () => {
    const profil = mkdtempSync(join(tmpdir(), 'ambrelune-chargement-'));
    try {
      const premiere = await visiter(`${serveur.surLocalhost()}/`, profil, reseau);
      const retour = await visiter(`${serveur.surLocalhost()}/`, profil, reseau);
      afficher(`Première visite, ${nom}`, premiere);
      afficher(`Retour, ${nom}`, retour);
      expect(retour.octetsEnTout).toBeLessThan(premiere.octetsEnTout);
    } finally {
      rmSync(profil, { recursive: true, force: true });
    }
  });
}

// The session provider and the rights gates in Chromium, over the page's real local database and the
// company's real server: a person whose profile reads the clients only signs in with a temporary password
// (no synchronisation yet, so no profile row: no zone opens), replaces it, and once the download brings
// the profile sees the clients without entry, the entry screen closed and the charges closed.
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { demarrerLeServeur, ENTETE_DE_VERSION, type ServeurDEssai, type SessionDEssai, VERSION } from './serveur';

const TELEPHONE_LECTRICE = '622000111';
const PROVISOIRE = 'provisoire-2';
const PROFIL_LECTURE = 'c0000000-0000-4000-8000-000000000001';

let serveur: ServeurDEssai;
let navigateur: NavigateurOuvert;
let page: Page;
beforeAll(async () => {
  serveur = await demarrerLeServeur(null);
  await creerLaLectrice(await serveur.connecter('d0000000-0000-4000-8000-000000000001'));
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(`${serveur.adresse}/navigateur/pages/session.html`);
  await page.waitForFunction(() => window.essaiSession?.valeur() !== undefined);
});
afterAll(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});

/** One API call of the administrator, who manages the accounts. */
async function api(chemin: string, jeton: string, corps: unknown): Promise<unknown> {
  const reponse = await fetch(`${serveur.adresse}/api${chemin}`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', authorization: `Bearer ${jeton}`, [ENTETE_DE_VERSION]: VERSION },
    body: JSON.stringify(corps),
  });
  if (!reponse.ok) throw new Error(`${chemin} : ${reponse.status} ${await reponse.text()}`);
  return reponse.status === 204 ? null : reponse.json();
}

/** The administrator makes a profile that reads the clients only, and an account that holds it. */
async function creerLaLectrice(administrateur: SessionDEssai): Promise<void> {
  const profil = {
    table: 'profils',
    operation: 'PUT',
    id: PROFIL_LECTURE,
    donnees: { abonne_id: administrateur.abonne.id, nom: 'Lecture des clients', zones: '{"clients":"lecture"}', gestes: '[]' },
  };
  const envoi = await api('/sync/remontee', administrateur.jeton, { lots: [{ id: '1', ecritures: [profil] }], dernierBon: null });
  expect(envoi).toEqual({ resultats: [{ accepte: true }] });
  await api('/utilisateurs', administrateur.jeton, {
    nom: 'Fanta Keita',
    telephone: TELEPHONE_LECTRICE,
    profilId: PROFIL_LECTURE,
    motDePasse: PROVISOIRE,
  });
}

const section = (nom: string): Locator => page.getByRole('region', { name: nom });
const VOYEZ = 'Voyez avec la personne qui gère les comptes de votre société.';


it('opens no zone before the profile arrives, then the zones the profile reads, without entry', async () => {
  await page.evaluate(
    ([telephone, provisoire]) => window.essaiSession.valeur().connecter(telephone, provisoire),
    [TELEPHONE_LECTRICE, PROVISOIRE] as const,
  );
  await page.getByText('Phase : mot-de-passe-a-changer').waitFor();
  // No synchronisation while the password is temporary: the local database has no profile row yet.
  await expect.poll(() => section('Clients').getByRole('heading').textContent()).toBe("Votre profil n'ouvre pas cette zone");
  await expect.poll(() => section('Clients').textContent()).toContain(VOYEZ);

  await page.evaluate(() => window.essaiSession.valeur().choisirMotDePasse(null, 'definitif-2'));
  await page.getByText('Phase : code-a-choisir').waitFor();
  await section('Clients').getByText('Liste des clients').waitFor({ timeout: 30_000 });
  await expect.poll(() => section('Clients').getByRole('button').count()).toBe(0);
  await expect.poll(() => section('Nouveau client').getByRole('heading').textContent()).toBe('Votre profil ne permet pas cette saisie');
  await expect.poll(() => section('Nouveau client').textContent()).toContain(VOYEZ);
  await expect.poll(() => section('Nouveau client').getByRole('form').count()).toBe(0);
  await expect.poll(() => section('Charges').getByRole('heading').textContent()).toBe("Votre profil n'ouvre pas cette zone");
  await expect.poll(() => section('Charges').textContent()).toContain(VOYEZ);
  await capturer(page, 'session-portes');
  expect(navigateur.erreurs).toEqual([]);
});

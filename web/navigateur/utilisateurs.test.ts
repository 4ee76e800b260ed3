// The users card, the new-user screen and the profiles editor in Chromium, against the company's real
// server serving the application, signed in as the demonstration's administrator (Mariama Diallo, of a
// company with both modules): a new user refused on a short password without a call, then on a taken
// telephone by the server, then created; the card's gestures by row and a deactivation named once its
// journal row comes down; a crafted call of a person without the right refused by the server; the
// profiles' count, a name taken in another case, an offline change waiting to leave; and a haulier-only
// company's three supplied profiles. Screenshots at both sizes.
import type { Locator, Page, Request } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { capturer, emulerUnTelephone, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { seConnecter } from './connexion';
import { demarrerLeServeur, ENTETE_DE_VERSION, MOT_DE_PASSE, MOT_DE_PASSE_DEFINITIF, type ServeurDEssai, TELEPHONE, VERSION } from './serveur';

/** The demonstration's sign-in details, as `ambrelune-serveur demo` prints them. */
const ADMINISTRATRICE = { telephone: '622102030', motDePasse: 'keroval-demo' };
const SECOND = { telephone: '655102030', motDePasse: 'provisoire-demo' };
const CODE = '1234';

let serveur: ServeurDEssai;
let navigateur: NavigateurOuvert;
let page: Page;
const appelsDeComptes: Request[] = [];

beforeAll(async () => {
  serveur = await demarrerLeServeur(null, [{ code: 'routier', nom: 'Routier du Fouta', modules: 'transport' }], { referentiels: true });
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost('keroval')}/connexion`);
  page.on('request', (r) => {
    if (new URL(r.url()).pathname.startsWith('/api/utilisateurs')) appelsDeComptes.push(r);
  });
  await seConnecter(page, ADMINISTRATRICE.telephone, ADMINISTRATRICE.motDePasse);
  await page.getByRole('navigation', { name: 'Menu du marketeur' }).waitFor({ timeout: 30_000 });
}, 120_000);
afterAll(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});

/** Goes to an address inside the running application, as a link would: the page is not reloaded. */
async function aller(onglet: Page, adresse: string): Promise<void> {
  await onglet.evaluate((a) => {
    history.pushState(null, '', a);
    dispatchEvent(new PopStateEvent('popstate'));
  }, adresse);
}

/** The help line under a labelled field. */
const sousLeChamp = (champ: Locator) => champ.locator('xpath=following-sibling::*[contains(@class, "help")][1]');
const ligneDe = (nom: string) => page.getByRole('row').filter({ hasText: nom });
const boutonsDe = async (nom: string) => (await ligneDe(nom).getByRole('button').allTextContents()).map((t) => t.trim());

describe('the demonstration company, signed in as its administrator', () => {
  it('refuses a short password without a call and a taken telephone from the server, then creates the person', async () => {
    await aller(page, '/marketeur/reglages/utilisateurs/nouveau');
    await page.getByRole('heading', { name: 'Nouvel utilisateur' }).waitFor();
    await page.getByLabel('Prénom et nom').fill('Fatou Camara');
    const telephone = page.getByLabel('Téléphone de connexion');
    await telephone.fill(SECOND.telephone);
    const motDePasse = page.getByLabel('Mot de passe provisoire');
    await motDePasse.fill('abc');
    await page.getByRole('radio', { name: /^Comptable/ }).check();
    expect(await telephone.inputValue()).toBe('655\u00a010\u00a020\u00a030');
    await capturer(page, 'utilisateurs-nouveau');
    const enregistrer = page.getByRole('button', { name: "Enregistrer l'utilisateur" });
    await enregistrer.click();
    await expect.poll(() => sousLeChamp(motDePasse).textContent()).toBe('Le mot de passe fait au moins 8 caractères.');
    expect(appelsDeComptes).toEqual([]);

    await motDePasse.fill('provisoire-3');
    await enregistrer.click();
    await expect.poll(() => sousLeChamp(telephone).textContent()).toBe("Ce numéro de téléphone est déjà celui d'un autre compte.");
    expect(appelsDeComptes).toHaveLength(1);

    await telephone.fill('622445566');
    await enregistrer.click();
    await page.getByRole('status').filter({ hasText: 'Utilisateur enregistré : Fatou Camara, qui se connecte avec son téléphone et le mot de passe donné ici.' }).waitFor();
    const adresse = new URL(page.url());
    expect([adresse.pathname, adresse.hash]).toEqual(['/marketeur/reglages', '#utilisateurs']);
  });

  it('offers no gesture on one’s own row, "Supprimer" only never signed in, and names who deactivated', async () => {
    await ligneDe('Fatou Camara').waitFor({ timeout: 30_000 });
    expect(await boutonsDe('Mariama Diallo')).toEqual([]);
    expect(await boutonsDe('Fatou Camara')).toEqual(['Comptable', 'Nouveau mot de passe provisoire', 'Désactiver', 'Supprimer']);
    expect(await ligneDe('Fatou Camara').getByText('Mot de passe provisoire', { exact: true }).count()).toBe(1);
    await ligneDe('Fatou Camara').getByRole('button', { name: 'Désactiver' }).click();
    const question = page.getByRole('dialog', { name: 'Désactiver le compte de Fatou Camara ?' });
    await question.getByRole('button', { name: 'Désactiver le compte' }).click();
    await question.waitFor({ state: 'detached' });
    await ligneDe('Fatou Camara').getByText(/^Désactivé par M\. Diallo, le \d\d\/\d\d$/).waitFor({ timeout: 30_000 });
    expect(await boutonsDe('Fatou Camara')).toEqual(['Comptable', 'Réactiver', 'Supprimer']);
    await capturer(page, 'utilisateurs-carte');
  });

  it('a person without the right to manage accounts is refused by the server', async () => {
    const [{ id: administratrice }] = serveur.lire('keroval', `SELECT id FROM utilisateurs WHERE telephone = '${ADMINISTRATRICE.telephone}'`) as [{ id: string }];
    const reponse = await page.evaluate(
      async ({ second, cible, entete, version }) => {
        const poster = async (chemin: string, corps: unknown, jeton?: string) =>
          fetch(`/api${chemin}`, {
            method: 'POST',
            headers: { 'content-type': 'application/json', [entete]: version, ...(jeton ? { authorization: `Bearer ${jeton}` } : {}) },
            body: JSON.stringify(corps),
          });
        const appareil = crypto.randomUUID();
        const connexion = await poster('/auth/connexion', {
          telephone: second.telephone,
          motDePasse: second.motDePasse,
          appareil: { id: appareil, nom: 'Poste du dépôt', genre: 'poste', secret: appareil.replaceAll('-', '').repeat(2) },
        });
        const { jeton } = (await connexion.json()) as { jeton: string };
        await poster('/auth/mot-de-passe', { ancien: second.motDePasse, nouveau: 'definitif-2' }, jeton);
        const refus = await poster(`/utilisateurs/${cible}/desactiver`, {}, jeton);
        return { statut: refus.status, message: ((await refus.json()) as { message: string }).message };
      },
      { second: SECOND, cible: administratrice, entete: ENTETE_DE_VERSION, version: VERSION },
    );
    expect(reponse).toEqual({ statut: 403, message: 'Votre profil ne permet pas de gérer les comptes et les profils.' });
    expect(serveur.lire('keroval', `SELECT actif FROM utilisateurs WHERE id = '${administratrice}'`)).toEqual([{ actif: 1 }]);
    // Signed in once, the account is no longer one to delete.
    await expect.poll(() => boutonsDe('Ibrahima Sow'), { timeout: 30_000 }).toEqual(['Opérationnel', 'Nouveau mot de passe provisoire', 'Désactiver']);
  });

  it('counts five supplied profiles, refuses a name taken in another case, and keeps an offline change to send', async () => {
    await aller(page, '/marketeur/reglages/profils');
    await page.getByText('Cinq fournis, modifiables ; ajoutez les vôtres').waitFor();
    await page.getByRole('button', { name: 'Nouveau profil' }).click();
    const nom = page.getByLabel('Nom du profil');
    await nom.fill('comptable');
    await page.getByRole('button', { name: 'Enregistrer le profil' }).click();
    await expect.poll(() => sousLeChamp(nom).textContent()).toBe('Un autre profil porte déjà ce nom.');

    // The server stops too: the page's offline emulation does not reach the shared worker, which would send the change.
    await page.context().setOffline(true);
    await serveur.arreter();
    await page.getByRole('button', { name: /^Suivi/ }).click();
    await page.getByRole('radio', { name: 'Charges : Saisie' }).check();
    await page.getByRole('button', { name: 'Enregistrer le profil' }).click();
    await page.getByRole('status').filter({ hasText: 'Profil enregistré.' }).waitFor();
    await page.getByRole('button', { name: /^Suivi/ }).getByText('à envoyer').waitFor();
    await capturer(page, 'utilisateurs-profils');
    await serveur.relancer();
    await page.context().setOffline(false);
    await expect.poll(() => page.getByText('à envoyer').count(), { timeout: 30_000 }).toBe(0);
    const [suivi] = serveur.lire('keroval', "SELECT zones FROM profils WHERE fourni = 'suivi'") as [{ zones: string }];
    expect(JSON.parse(suivi.zones).charges).toBe('saisie');
  });
});

describe('on a phone of the same company', () => {
  it('shows the users card and the profiles laid out for the phone', async () => {
    const telephone = await navigateur.ouvrirUnOnglet('about:blank');
    await emulerUnTelephone(telephone);
    await telephone.goto(`${serveur.surLocalhost('keroval')}/marketeur/reglages`);
    await telephone.getByLabel('Code à quatre chiffres').fill(CODE);
    await telephone.getByRole('region', { name: /^Utilisateurs/ }).getByText('Fatou Camara').waitFor({ timeout: 30_000 });
    await telephone.screenshot({ path: '../build/captures/utilisateurs-telephone-390x844.png', fullPage: true });
    await aller(telephone, '/marketeur/reglages/profils');
    await telephone.getByText('Cinq fournis, modifiables ; ajoutez les vôtres').waitFor();
    await telephone.screenshot({ path: '../build/captures/utilisateurs-profils-telephone-390x844.png' });
    await telephone.close();
  });
});

describe('a haulier-only company', () => {
  it('has three supplied profiles and no printing gesture', async () => {
    const onglet = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost('routier')}/connexion`);
    await seConnecter(onglet, TELEPHONE, MOT_DE_PASSE, MOT_DE_PASSE_DEFINITIF);
    await onglet.getByRole('navigation', { name: 'Menu du transport' }).waitFor({ timeout: 30_000 });
    await aller(onglet, '/transport/reglages/profils');
    await onglet.getByText('Trois fournis, modifiables ; ajoutez les vôtres').waitFor();
    expect(await onglet.getByRole('checkbox').allTextContents()).not.toContain('Imprimer les bons de livraison');
    expect(await onglet.getByRole('checkbox', { name: 'Annuler une facture ou un paiement' }).count()).toBe(1);
    await onglet.close();
    expect(navigateur.erreurs.filter((e) => !e.startsWith('Failed to load resource'))).toEqual([]);
  });
});

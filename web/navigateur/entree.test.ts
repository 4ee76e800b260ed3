// The entry screens in Chromium, against the company's real server serving the application: the company
// code inside the desktop host (its bridge object put on the page), the login and its checks, the
// subtitle of a single-module company, the first sign-in with a temporary password through the choice of a
// device code, the lock, the lock-delay section of the settings, and the login drawn and typed into before
// the domain's module has arrived.
import type { Page, Request } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { capturer, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { demarrerLeServeur, MOT_DE_PASSE, type ServeurDEssai, TELEPHONE } from './serveur';

const NOUVEAU_MOT_DE_PASSE = 'definitif-1';
const CODE = '1234';
const ILLISIBLE = "Le code de la société s'écrit en lettres, en chiffres et en tirets, comme sur la fiche de mise en service.";

let serveur: ServeurDEssai;
let navigateur: NavigateurOuvert;
beforeAll(async () => {
  serveur = await demarrerLeServeur(null, [
    { code: 'keroval-carburants', nom: 'Keroval', modules: 'marketeur,transport' },
    { code: 'camara-transports', nom: 'Camara Transports', modules: 'transport' },
  ]);
  navigateur = await ouvrirLeNavigateur({ essais: true });
});
afterAll(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});


/** The API requests the page sends from now on. */
function requetesDe(page: Page): Request[] {
  const vues: Request[] = [];
  page.on('request', (requete) => {
    if (new URL(requete.url()).pathname.startsWith('/api/')) vues.push(requete);
  });
  return vues;
}

const sousTitre = (page: Page) => page.locator('.entree-sous-titre').textContent();

describe('the company code, inside the host', () => {
  let page: Page;
  let requetes: Request[];
  beforeAll(async () => {
    page = await navigateur.ouvrirUnOnglet('about:blank');
    await page.addInitScript(() => {
      (globalThis as { __AMBRELUNE_HOTE__?: unknown }).__AMBRELUNE_HOTE__ = { invoke: () => Promise.resolve(null) };
    });
    requetes = requetesDe(page);
    await page.goto(`${serveur.surLocalhost()}/connexion`);
    await page.getByRole('heading', { name: 'Votre société' }).waitFor();
  });
  afterAll(() => page.close());

  const taper = async (code: string) => {
    await page.getByLabel('Code de la société').fill(code);
    await page.getByRole('button', { name: 'Continuer' }).click();
  };

  it('refuses a code that is not a DNS label without calling any server', async () => {
    expect(await sousTitre(page)).toBe('Première ouverture sur ce poste');
    for (const code of ['-abc', 'abc-', 'a'.repeat(64)]) {
      await taper(code);
      await expect.poll(() => page.getByRole('alert').textContent(), { message: code }).toBe(ILLISIBLE);
    }
    await taper('  ');
    await expect.poll(() => page.getByRole('alert').textContent()).toBe('Tapez le code de votre société.');
    await page.getByLabel('Code de la société').fill('k');
    await expect.poll(() => page.getByRole('alert').count(), { message: 'typing clears the error' }).toBe(0);
    expect(requetes).toEqual([]);
    await capturer(page, 'entree-code-de-societe');
  });

  it("says when no company has the code, from the server's 404", async () => {
    await taper('inconnue');
    await expect
      .poll(() => page.getByRole('alert').textContent())
      .toBe('Aucune société ne porte ce code : vérifiez la fiche de mise en service.');
    expect(requetes.map((r) => r.url())).toEqual([`${serveur.surLocalhost('inconnue')}/api/auth/abonne`]);
  });

  it('checks the code trimmed and in lower case, keeps it, reloads and greets the company found', async () => {
    requetes.length = 0;
    await taper(' KEROVAL-carburants ');
    await page.getByRole('heading', { name: 'Connexion' }).waitFor();
    expect(requetes[0]!.method()).toBe('GET');
    expect(requetes[0]!.url()).toBe(`${serveur.surLocalhost('keroval-carburants')}/api/auth/abonne`);
    expect(await page.getByRole('status').textContent()).toBe('Société trouvée : Keroval, marketeur et transport');
    expect(await page.evaluate(() => localStorage.getItem('am.societe'))).toBe('keroval-carburants');
    await expect.poll(() => sousTitre(page), { message: 'the kept company, once announced' }).toBe('Keroval');
    await capturer(page, 'entree-societe-trouvee');

    await page.getByRole('button', { name: 'Changer de société' }).click();
    await page.getByRole('heading', { name: 'Votre société' }).waitFor();
    expect(await page.evaluate(() => [localStorage.getItem('am.societe'), sessionStorage.getItem('am.societe-trouvee')])).toEqual([
      null,
      null,
    ]);
  });
});

describe('the login, the temporary password, the device code and the lock', () => {
  let page: Page;
  let requetes: Request[];
  beforeAll(async () => {
    page = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost('essai')}/`);
    requetes = requetesDe(page);
    await page.getByRole('heading', { name: 'Connexion' }).waitFor();
  });

  const seConnecter = async (telephone: string, motDePasse: string) => {
    await page.getByLabel('Numéro de téléphone').fill(telephone);
    await page.getByLabel('Mot de passe', { exact: true }).fill(motDePasse);
    await page.getByRole('button', { name: 'Se connecter' }).click();
  };
  const connexions = () => requetes.filter((r) => r.url().endsWith('/api/auth/connexion'));

  it('checks the telephone before any request, sends its digits, and shows the refusal unchanged', async () => {
    expect(await sousTitre(page)).toBe('Poste du bureau');
    expect(await page.getByLabel('Numéro de téléphone').getAttribute('placeholder')).toBe('600 00 00 00');
    await seConnecter('', 'x');
    await expect.poll(() => page.getByRole('alert').textContent()).toBe('Tapez votre numéro de téléphone.');
    await seConnecter('655 10 20 3', 'x');
    await expect.poll(() => page.getByRole('alert').textContent()).toBe('Écrivez les neuf chiffres du numéro, comme 655\u00a010\u00a020\u00a030.');
    await seConnecter('655-10-20-30', '');
    await expect.poll(() => page.getByRole('alert').textContent()).toBe('Tapez votre mot de passe.');
    expect(connexions()).toEqual([]);

    await seConnecter('655-10-20-30', 'pas-le-bon');
    await expect
      .poll(() => page.getByRole('alert').textContent())
      .toBe("Le numéro de téléphone ou le mot de passe n'est pas le bon.");
    expect(connexions().map((r) => r.postDataJSON().telephone)).toEqual(['655102030']);
    expect(await page.getByLabel('Numéro de téléphone').inputValue(), 'rewritten on leaving the field').toBe('655\u00a010\u00a020\u00a030');
    await capturer(page, 'entree-connexion');
  });

  it('replaces the temporary password, asked again after a reload, then has a device code chosen', async () => {
    await seConnecter(TELEPHONE, MOT_DE_PASSE);
    await page.getByRole('heading', { name: 'Choisissez votre mot de passe' }).waitFor();
    expect(await page.getByLabel('Mot de passe provisoire').count(), 'the temporary password is in memory').toBe(0);
    await page.reload();
    await page.getByLabel('Mot de passe provisoire').waitFor();
    expect(await sousTitre(page)).toBe('Essai Carburants');

    await page.getByLabel('Mot de passe provisoire').fill(MOT_DE_PASSE);
    await page.getByLabel('Nouveau mot de passe').fill(NOUVEAU_MOT_DE_PASSE);
    await page.getByLabel('Le nouveau, encore une fois').fill('definitif-2');
    await page.getByRole('button', { name: 'Garder ce mot de passe' }).click();
    await expect.poll(() => page.getByRole('alert').textContent()).toBe('Les deux mots de passe ne sont pas les mêmes.');
    await capturer(page, 'entree-mot-de-passe');
    await page.getByLabel('Le nouveau, encore une fois').fill(NOUVEAU_MOT_DE_PASSE);
    await page.getByRole('button', { name: 'Garder ce mot de passe' }).click();

    await page.getByRole('heading', { name: 'Votre code pour rouvrir' }).waitFor();
    const premier = page.getByLabel('Code à quatre chiffres');
    await premier.pressSequentially('12a3456');
    expect(await premier.inputValue(), 'digits only, at most four').toBe(CODE);
    await page.getByLabel('Le code, encore une fois').fill('1243');
    await page.getByRole('button', { name: 'Garder ce code' }).click();
    const ligne = page.locator('.f', { has: page.getByLabel('Le code, encore une fois') }).getByRole('alert');
    await expect.poll(() => ligne.textContent(), { message: 'under the second field' }).toBe('Les deux codes ne sont pas les mêmes.');
    await capturer(page, 'entree-code');
    await page.getByLabel('Le code, encore une fois').fill(CODE);
    await page.getByRole('button', { name: 'Garder ce code' }).click();
    await page.getByRole('navigation', { name: 'Menu du marketeur' }).waitFor({ timeout: 30_000 });
  });

  it('reopens on a wrong code with the tries left, a try at a time, then on the right code', async () => {
    // Two tries left: three wrong codes were typed before this load, which starts locked.
    await page.evaluate(() => localStorage.setItem('am.code.essais', '3'));
    await page.reload();
    await page.getByRole('heading', { name: 'Ambrelune est verrouillé' }).waitFor();
    expect(await page.getByText('Awa Camara, tapez votre code à quatre chiffres pour rouvrir.').count()).toBe(1);

    const champ = page.getByLabel('Code à quatre chiffres');
    await champ.pressSequentially('1111');
    // Enter while the fourth digit's check runs.
    await champ.press('Enter');
    await expect.poll(() => page.getByRole('alert').textContent()).toBe("Ce n'est pas le bon code. Encore 1 essai.");
    expect(await champ.inputValue(), 'the field empties').toBe('');
    expect(await page.evaluate(() => localStorage.getItem('am.code.essais')), 'one try counted').toBe('4');
    await capturer(page, 'entree-verrou');

    await champ.pressSequentially(CODE);
    await page.getByRole('navigation', { name: 'Menu du marketeur' }).waitFor({ timeout: 30_000 });
    expect(await page.evaluate(() => localStorage.getItem('am.code.essais'))).toBe(null);
  });

  it("the lock-delay section saves the chosen delay as one write of the company's settings", async () => {
    await page.goto(`${serveur.surLocalhost('essai')}/navigateur/pages/verrou.html`);
    await page.getByLabel('Code à quatre chiffres').pressSequentially(CODE);

    const choix = page.getByLabel('Verrouiller après');
    const enregistrer = page.getByRole('button', { name: 'Enregistrer' });
    await expect.poll(() => choix.inputValue(), { message: 'the stored delay, 10 when unset' }).toBe('10');
    expect(await enregistrer.isDisabled(), 'unchanged').toBe(true);
    expect(await page.getByText('Après ce temps sans rien faire, Ambrelune se verrouille sur tous les appareils de Essai Carburants').count()).toBe(1);
    await choix.selectOption({ label: '15 minutes' });
    await enregistrer.click();
    await expect.poll(() => page.getByRole('status').textContent()).toBe('Réglage enregistré.');
    expect(await choix.inputValue()).toBe('15');
    expect(await enregistrer.isDisabled(), 'the stored delay is now the one shown').toBe(true);
    await capturer(page, 'entree-rubrique-verrou');

    // One lot, accepted by the server, which now keeps the delay.
    const { abonne, appareil } = await page.evaluate(() => JSON.parse(localStorage.getItem('am.session')!));
    const decides = () => serveur.lire('essai', `SELECT accepte FROM serveur_lots_decides WHERE appareil_id = '${appareil.id}'`);
    await expect.poll(decides, { timeout: 20_000 }).toEqual([{ accepte: 1 }]);
    expect(serveur.lire('essai', 'SELECT id, verrou_minutes FROM reglages_abonne')).toEqual([{ id: abonne.id, verrou_minutes: 15 }]);
  });
});

describe('a first visit while the domain module still arrives', () => {
  it('draws the login at once, takes what is typed, and sends it once the module is there', async () => {
    // A browser of its own: no service worker or cache of the other visits answers for the network.
    const premier = await ouvrirLeNavigateur({ essais: true });
    try {
      const page = await premier.ouvrirUnOnglet('about:blank');
      let livrer = () => {};
      const livre = new Promise<void>((fin) => (livrer = fin));
      const demandes: string[] = [];
      // The page's domain module, not the database worker's (ambrelune-base-…).
      await page.route(/\/assets\/ambrelune-(?!base-)[\w-]+\.wasm$/, async (route) => {
        demandes.push(route.request().url());
        await livre;
        await route.continue();
      });
      await page.goto(`${serveur.surLocalhost('essai')}/`);
      await page.getByRole('heading', { name: 'Connexion' }).waitFor();
      expect(demandes, 'the module is on its way').not.toEqual([]);
      await page.getByLabel('Numéro de téléphone').fill('655-10-20-30');
      await page.getByLabel('Mot de passe', { exact: true }).fill('pas-le-bon');
      await page.getByRole('button', { name: 'Se connecter' }).click();
      await page.getByRole('button', { name: 'Connexion…' }).waitFor();
      livrer();
      await expect
        .poll(() => page.getByRole('alert').textContent())
        .toBe("Le numéro de téléphone ou le mot de passe n'est pas le bon.");
      expect(await page.getByLabel('Numéro de téléphone').inputValue(), 'rewritten once the module came').toBe('655\u00a010\u00a020\u00a030');
      expect(premier.erreurs.filter((e) => !e.startsWith('Failed to load resource'))).toEqual([]);
    } finally {
      await premier.fermer();
    }
  });
});

describe('the subtitle of the login screens', () => {
  it("names a transport-only company's workstation", async () => {
    const page = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost('camara-transports')}/mot-de-passe-oublie`);
    await page.getByRole('heading', { name: 'Mot de passe oublié' }).waitFor();
    await expect.poll(() => sousTitre(page)).toBe('Transport · poste du bureau');
    expect(await page.getByRole('listitem').last().textContent()).toMatch(
      /^Si c'est vous qui gérez les comptes, appelez le support Quarnel au \d{3}\u00a0\d{2}\u00a0\d{2}\u00a0\d{2}, ou écrivez-lui sur WhatsApp au même numéro, du lundi au vendredi, de 9 h à 18 h\.$/,
    );
    await capturer(page, 'entree-mot-de-passe-oublie');
    await page.getByRole('link', { name: 'Retour à la connexion' }).click();
    await page.getByRole('heading', { name: 'Connexion' }).waitFor();
    await expect.poll(() => sousTitre(page)).toBe('Transport · poste du bureau');
  });

  it('no page error was seen', () => {
    expect(navigateur.erreurs.filter((e) => !e.startsWith('Failed to load resource'))).toEqual([]);
  });
});

// The frame as keyboard, screen-reader and thumb users meet it, on the demonstration company: axe-core's
// WCAG 2.1 A and AA rules find nothing on the entry screens, both modules' shells, a form with its errors,
// a list with an open filter, a dialog, the settings with the users card, the profiles, the trip list, the
// sommiers and the comparison with the SGP position, and the reference data with its forms open, at the
// workstation's size and on a phone; and what the frame promises each of them holds: a dialog keeps the
// focus, a sign-in error leads to its field, every control on a phone takes the touch target, a link goes
// past the menu and a new screen is announced by its title.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { capturerALaTaille, emulerUnTelephone, type NavigateurOuvert, ouvrirLeNavigateur, petitesCibles } from './chromium';
import { seConnecter } from './connexion';
import { demarrerLeServeur, type ServeurDEssai } from './serveur';

const TELEPHONE = '622102030';
const MOT_DE_PASSE = 'keroval-demo';
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const WCAG_21_A_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
/** The account link is named "Mon compte : {nom}" while it shows the name and the profile. */
const EXCEPTION_ADMISE = { regle: 'label-content-name-mismatch', cible: '.coque-compte' };

interface Violation {
  id: string;
  nodes: Array<{ target: string[] }>;
}

/** The violations axe-core finds on the page as it stands, by rule and element. */
async function auditer(page: Page, regles: { tags?: string[]; regles?: string[] } = { tags: WCAG_21_A_AA }): Promise<string[]> {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(AXE);
  const violations = await page.evaluate(
    (runOnly) => (window as unknown as { axe: { run(d: Document, o: object): Promise<{ violations: Violation[] }> } }).axe
      .run(document, { runOnly, resultTypes: ['violations'] })
      .then((r) => r.violations.map((v) => ({ id: v.id, nodes: v.nodes.map((n) => ({ target: n.target.map(String) })) }))),
    regles.regles ? { type: 'rule', values: regles.regles } : { type: 'tag', values: regles.tags! },
  );
  return violations.flatMap((v) =>
    v.nodes
      .filter((n) => !(v.id === EXCEPTION_ADMISE.regle && n.target.join(' ').includes(EXCEPTION_ADMISE.cible)))
      .map((n) => `${v.id}: ${n.target.join(' ')}`),
  );
}

let serveur: ServeurDEssai;
let navigateur: NavigateurOuvert;
let page: Page;

const titre = (onglet: Page) => onglet.getByRole('heading', { level: 1 });
/** The focused element: its tag, then its name or text. */
const focus = (onglet: Page) =>
  onglet.evaluate(() => {
    const actif = document.activeElement;
    if (!actif || actif === document.body) return 'body';
    return `${actif.tagName.toLowerCase()} ${actif.getAttribute('aria-label') ?? actif.textContent ?? ''}`.trim();
  });

/** Goes to an address inside the running application, as a link would: the page is not reloaded. */
async function aller(onglet: Page, adresse: string): Promise<void> {
  await onglet.evaluate((a) => {
    history.pushState(null, '', a);
    dispatchEvent(new PopStateEvent('popstate'));
  }, adresse);
}

beforeAll(async () => {
  serveur = await demarrerLeServeur(null, [], { demonstration: true });
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost()}/connexion`);
  await page.setViewportSize({ width: 1366, height: 768 });
  page.setDefaultTimeout(20_000);
}, 90_000);
afterAll(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});

describe('on a workstation', () => {
  it('puts an empty sign-in on the telephone: its field marked, described by the line under the password, and focused', async () => {
    await page.getByRole('button', { name: 'Se connecter' }).click();
    const telephone = page.getByLabel('Numéro de téléphone');
    await expect.poll(() => page.getByRole('alert').textContent()).toBe('Tapez votre numéro de téléphone.');
    await expect.poll(() => focus(page)).toBe('input');
    expect(await page.evaluate(() => document.activeElement?.id)).toBe(await telephone.getAttribute('id'));
    expect(await telephone.getAttribute('aria-invalid')).toBe('true');
    const ligne = await telephone.getAttribute('aria-describedby');
    expect(await page.locator(`[id="${ligne}"]`).textContent()).toBe('Tapez votre numéro de téléphone.');
    const motDePasse = page.getByLabel('Mot de passe', { exact: true });
    expect(await motDePasse.getAttribute('aria-invalid')).toBeNull();
    expect(await motDePasse.getAttribute('aria-describedby')).toBeNull();
    expect(await auditer(page)).toEqual([]);
    // The password missing is the password's own fault.
    await telephone.fill(TELEPHONE);
    await page.getByRole('button', { name: 'Se connecter' }).click();
    await expect.poll(() => page.getByRole('alert').textContent()).toBe('Tapez votre mot de passe.');
    expect(await motDePasse.getAttribute('aria-invalid')).toBe('true');
    expect(await telephone.getAttribute('aria-invalid')).toBeNull();
  });

  it('finds nothing on the entry screens', async () => {
    await page.getByRole('link', { name: 'Mot de passe oublié ?' }).click();
    await titre(page).filter({ hasText: 'Mot de passe oublié' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('link', { name: 'Retour à la connexion' }).click();
    await seConnecter(page, TELEPHONE, MOT_DE_PASSE);
    await page.getByRole('navigation', { name: 'Menu du marketeur' }).waitFor({ timeout: 30_000 });
  });

  it('goes past the menu by the first link, then moves the focus and the document title to each new screen', async () => {
    await page.getByRole('navigation', { name: 'Menu du marketeur' }).getByRole('link', { name: /Bons de commande/ }).click();
    await expect.poll(() => titre(page).textContent()).toBe('Bons de commande');
    await expect.poll(() => focus(page)).toBe('h1 Bons de commande');
    expect(await page.title()).toBe('Bons de commande · Ambrelune');
    // The link stands first in the tab order, before the menu's first link, and shows once focused.
    const menu = page.getByRole('navigation', { name: 'Menu du marketeur' });
    await menu.getByRole('link').first().focus();
    await page.keyboard.press('Shift+Tab');
    expect(await focus(page)).toBe("a Aller à l'écran");
    expect((await page.getByRole('link', { name: "Aller à l'écran" }).boundingBox())!.width).toBeGreaterThan(40);
    await page.keyboard.press('Shift+Tab');
    expect(await focus(page)).toBe('body');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    expect(await focus(page)).toBe('h1 Bons de commande');
    await page.getByRole('navigation', { name: 'Menu du marketeur' }).getByRole('link', { name: /Bons de livraison/ }).click();
    await expect.poll(() => focus(page)).toBe('h1 Bons de livraison');
    expect(await page.title()).toBe('Bons de livraison · Ambrelune');
  });

  it('finds nothing on the shell and on a list with an open filter', async () => {
    await page.getByRole('navigation', { name: 'Menu du marketeur' }).getByRole('link', { name: /Bons de commande/ }).click();
    await expect.poll(() => titre(page).textContent()).toBe('Bons de commande');
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Client', exact: true }).click();
    const filtre = page.getByRole('listbox');
    await filtre.waitFor();
    expect(await auditer(page)).toEqual([]);
    // Within the page's landmarks.
    expect(await auditer(page, { regles: ['region'] })).toEqual([]);
    await capturerALaTaille(page, 'accessibilite-filtre-ouvert', 1366, 768);
    await page.keyboard.press('Escape');
  });

  it('finds nothing on the sommier list with its detail, nor on the comparison with the SGP position', async () => {
    await aller(page, '/marketeur/sommiers');
    await page.getByRole('table', { name: 'Liste des sommiers' }).waitFor();
    await page.getByRole('region', { name: /^Détail du sommier / }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/sommiers/situation-sgp');
    await page.getByRole('button', { name: 'Enregistrer la situation' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await capturerALaTaille(page, 'accessibilite-situation-sgp', 1366, 768);
  });

  it("finds nothing on the reception list, the request to SONAP and the arrival with their errors, and a file's card", async () => {
    await aller(page, '/marketeur/receptions');
    await page.getByRole('table', { name: 'Liste des dossiers de réception' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await capturerALaTaille(page, 'accessibilite-receptions', 1366, 768);
    await aller(page, '/marketeur/receptions/nouvelle');
    await page.getByRole('button', { name: 'Enregistrer la demande' }).click();
    await page.getByRole('alert').first().waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/receptions/arrivee');
    await page.getByLabel('Gasoil, sans demande saisie').check();
    await page.getByRole('button', { name: "Noter l'arrivée et les sommiers" }).click();
    await page.getByRole('alert').first().waitFor();
    expect(await auditer(page)).toEqual([]);
    // Back as it opened, the form lets the next screen come without asking.
    await page.getByLabel('Gasoil, sans demande saisie').uncheck();
    await aller(page, '/marketeur/receptions');
    await page.getByRole('table', { name: 'Liste des dossiers de réception' }).getByRole('link').first().click();
    await page.getByRole('heading', { name: 'Le dossier' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/bons-de-commande');
    await expect.poll(() => titre(page).textContent()).toBe('Bons de commande');
  });

  it("finds nothing on the client list and on a client's card", async () => {
    await aller(page, '/marketeur/clients');
    const clients = page.getByRole('table', { name: 'Liste des clients' });
    await clients.locator('tbody tr').first().waitFor();
    expect(await auditer(page)).toEqual([]);
    await clients.locator('tbody tr td:first-child a').first().click();
    await page.getByRole('heading', { name: /^Ses bons de commande/ }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await capturerALaTaille(page, 'accessibilite-fiche-client', 1366, 768);
  });

  it('keeps the focus inside a dialog, the page behind it inert, and gives it back on closing', async () => {
    await page.getByRole('link', { name: 'Nouveau bon de commande' }).first().click();
    await expect.poll(() => titre(page).textContent()).toBe('Nouveau bon de commande');
    // The form's cursor wins over the title.
    await expect.poll(() => page.evaluate(() => document.activeElement?.tagName)).toBe('INPUT');
    await page.getByRole('button', { name: 'Enregistrer le bon de commande' }).click();
    await expect.poll(() => page.getByRole('alert').count()).toBeGreaterThan(0);
    expect(await auditer(page)).toEqual([]);
    await capturerALaTaille(page, 'accessibilite-formulaire-refuse', 1366, 768);

    await page.getByLabel('Client', { exact: true }).click();
    await page.keyboard.type('Fouta Carburants');
    await page.getByRole('option', { name: 'Fouta Carburants' }).click();
    const avant = await page.evaluate(() => document.activeElement?.id);
    await page.keyboard.press('Escape');
    const dialogue = page.getByRole('dialog', { name: 'Quitter sans enregistrer ?' });
    await dialogue.waitFor();
    expect(await focus(page)).toBe('button Continuer la saisie');
    expect(await page.evaluate(() => document.querySelector('.coque')?.closest('[inert]') !== null)).toBe(true);
    expect(await auditer(page)).toEqual([]);
    await capturerALaTaille(page, 'accessibilite-dialogue', 1366, 768);
    const tour: Array<[string, string]> = [
      ['Tab', 'Quitter sans enregistrer'],
      ['Tab', 'Continuer la saisie'],
      ['Shift+Tab', 'Quitter sans enregistrer'],
      ['Shift+Tab', 'Continuer la saisie'],
    ];
    for (const [touche, attendu] of tour) {
      await page.keyboard.press(touche);
      expect(await focus(page), touche).toBe(`button ${attendu}`);
    }
    await page.keyboard.press('Escape');
    await dialogue.waitFor({ state: 'detached' });
    expect(await page.evaluate(() => document.activeElement?.id)).toBe(avant);
    expect(await page.evaluate(() => document.querySelectorAll('[inert]').length)).toBe(0);
  });

  it('finds nothing on the settings with the users card, on the profiles, the charges, the result, the equalisation, the situations, the new invoice and in the transport shell', async () => {
    await aller(page, '/marketeur/reglages');
    await page.getByRole('table', { name: /Utilisateurs/ }).or(page.getByRole('region', { name: 'Utilisateurs' })).first().waitFor();
    expect(await auditer(page)).toEqual([]);
    expect(await auditer(page, { regles: ['empty-table-header'] })).toEqual([]);
    await aller(page, '/marketeur/reglages/profils');
    await page.getByRole('radio').first().waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/charges');
    await page.getByRole('button', { name: 'Enregistrer la charge' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/resultat');
    await page.getByRole('table', { name: 'Résultat par mois' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/perequation');
    await page.getByRole('table', { name: 'Par livraison' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/situations');
    await page.getByRole('table', { name: 'Situation du mois' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/reglements-des-clients/nouvelle-facture');
    await page.getByRole('button', { name: 'Enregistrer la facture' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/transport');
    await page.getByRole('navigation', { name: /Menu du transport/ }).waitFor();
    expect(await auditer(page)).toEqual([]);
  });

  it('finds nothing on the home, the alert list and the search results', async () => {
    await aller(page, '/marketeur');
    await page.getByRole('region', { name: 'Alertes' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/alertes');
    await page.getByRole('region', { name: 'À traiter' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/recherche?q=a');
    await page.getByRole('heading', { level: 1, name: /^Résultats pour/ }).waitFor();
    expect(await auditer(page)).toEqual([]);
  });

  it('finds nothing on the take-over of a note file with a name to match', async () => {
    await aller(page, '/marketeur/reprise-des-donnees');
    const fichier = 'N°;Date;Client;Produit;Qté;Transporteur\nKVR/25/001;01/10/2025;Diallo et Fils;Essence;33 000;Bah\n';
    await page.locator('input[type=file]').setInputFiles({ name: 'bons.csv', mimeType: 'text/csv', buffer: Buffer.from(fichier) });
    await page.getByRole('heading', { name: 'Faire correspondre les noms' }).waitFor();
    expect(await auditer(page)).toEqual([]);
  });

  it("finds nothing on the carrier list, a carrier's card, the carrier form with its checks, the carrier invoices and one invoice's card", async () => {
    await aller(page, '/marketeur/transporteurs');
    const liste = page.getByRole('table', { name: 'Liste des transporteurs' });
    await liste.locator('tbody tr').first().waitFor();
    expect(await auditer(page)).toEqual([]);
    await liste.locator('tbody tr a').first().click();
    await page.getByRole('table', { name: 'Ses factures et leurs bons de livraison' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/transporteurs/nouveau');
    await page.getByRole('button', { name: 'Enregistrer le transporteur' }).click();
    await page.getByText('Dites si ce transporteur a la clé TVA.').waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/factures-des-transporteurs?groupe=transporteur');
    await page.getByRole('table', { name: 'Liste des factures des transporteurs' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('table', { name: 'Liste des factures des transporteurs' }).locator('tbody tr a').first().click();
    await page.getByRole('table', { name: 'Contrôle ligne à ligne' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/factures-des-transporteurs/nouvelle');
    await page.getByRole('heading', { name: 'Nouvelle facture', level: 1 }).waitFor();
    await page.getByRole('button', { name: 'Enregistrer la facture' }).or(page.getByRole('link', { name: 'Nouveau transporteur' })).first().waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/marketeur/reglements-des-clients?groupe=client');
    await page.getByRole('button', { name: 'Enregistrer le chèque' }).waitFor();
    expect(await auditer(page)).toEqual([]);
  });

  it('finds nothing on the trip list, with its truck filter open', async () => {
    await aller(page, '/transport/voyages');
    await page.getByRole('table', { name: 'Liste des voyages' }).or(page.locator('.vide')).first().waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Camion', exact: true }).click();
    await page.getByRole('listbox').waitFor();
    expect(await auditer(page)).toEqual([]);
    expect(await auditer(page, { regles: ['region'] })).toEqual([]);
    await page.keyboard.press('Escape');
  });

  it("finds nothing on a trip's card, nor in the dialog of its driver's costs", async () => {
    await aller(page, '/transport/voyages?periode=tout');
    await page.getByRole('table', { name: 'Liste des voyages' }).locator('a[href^="/transport/voyages/"]').first().click();
    await page.getByRole('navigation', { name: /^Avancement du voyage/ }).waitFor();
    expect(await auditer(page)).toEqual([]);
    // A trip settled to its driver at the allowance offers no correction.
    const geste = page.getByRole('region', { name: 'Frais du chauffeur pour ce voyage' }).getByRole('button');
    if ((await geste.count()) === 0) return;
    await geste.first().click();
    await page.getByRole('dialog').waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.keyboard.press('Escape');
    await page.getByRole('dialog').waitFor({ state: 'detached' });
  });

  it("finds nothing on the reference data, with a destination's form and the structure's form open", async () => {
    await aller(page, '/marketeur/referentiels');
    await page.getByRole('button', { name: /^Modifier la destination / }).first().click();
    await page.getByLabel('Tarif par litre chez vous').waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Annuler' }).click();
    await page.getByRole('button', { name: 'Modifier les montants' }).click();
    await page.getByLabel('Marge du distributeur, Essence, en francs par litre').waitFor();
    expect(await auditer(page)).toEqual([]);
    await capturerALaTaille(page, 'accessibilite-referentiels', 1366, 768);
    await page.getByRole('button', { name: 'Annuler' }).click();
  });

  it('finds nothing on the travel costs, with the allowance form and a payment dialog open', async () => {
    await aller(page, '/transport/frais-de-voyage');
    await page.getByRole('button', { name: 'Modifier les forfaits' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Modifier les forfaits' }).click();
    await page.getByRole('button', { name: 'Enregistrer les forfaits' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Annuler' }).click();
    await page.getByRole('button', { name: 'Noter un paiement' }).first().click();
    await page.getByRole('dialog').waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Fermer' }).click();
    await page.getByRole('dialog').waitFor({ state: 'detached' });
  });

  it("finds nothing on the driver list, a driver's card, the settling of his statement and the driver form", async () => {
    await aller(page, '/transport/chauffeurs');
    await page.getByRole('table', { name: 'Liste des chauffeurs' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('table', { name: 'Liste des chauffeurs' }).getByRole('link').first().click();
    await page.getByRole('heading', { name: 'Ses voyages, mois par mois' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, `${new URL(page.url()).pathname}/decompte`);
    await page.getByRole('heading', { name: 'Le montant, calculé seul' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/transport/chauffeurs/nouveau');
    await page.getByRole('button', { name: 'Enregistrer le chauffeur' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Annuler' }).click();
  });

  it('finds nothing on the haulier\'s settings and profitability', async () => {
    await aller(page, '/transport/reglages');
    await page.getByRole('heading', { level: 2, name: 'Les bons carburant' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/transport/rentabilite');
    await page.getByText(/^Hors salaire du chauffeur/).waitFor();
    expect(await auditer(page)).toEqual([]);
  });

  it("finds nothing on the haulier's home, alert list and search", async () => {
    await aller(page, '/transport');
    await page.getByRole('heading', { level: 2, name: /^Papiers et entretiens/ }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/transport/alertes');
    await page.getByText(/^« Rappeler dans 7 jours »/).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/transport/recherche?q=a');
    await page.getByRole('region', { name: 'Voyages' }).waitFor();
    expect(await auditer(page)).toEqual([]);
  });

  it("finds nothing on the invoice list, an invoice's card and the new invoice", async () => {
    await aller(page, '/transport/factures');
    const liste = page.getByRole('table', { name: 'Liste des factures' });
    await liste.waitFor();
    expect(await auditer(page)).toEqual([]);
    await liste.locator('a[href^="/transport/factures/"]').first().click();
    await page.getByRole('heading', { name: 'Les bons de livraison de la facture' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/transport/factures/nouvelle');
    await page.getByRole('button', { name: /^Créer et imprimer la facture / }).waitFor();
    expect(await auditer(page)).toEqual([]);
  });

  it("finds nothing on the truck list, a truck's card and its mileage dialog", async () => {
    await aller(page, '/transport/camions');
    await page.getByRole('table', { name: 'Liste des camions' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('table', { name: 'Liste des camions' }).getByRole('link').first().click();
    await page.getByRole('heading', { name: 'Les papiers du camion' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Noter le kilométrage' }).click();
    await page.getByRole('dialog').waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Annuler' }).click();
    await page.getByRole('dialog').waitFor({ state: 'detached' });
  });

  it("finds nothing on the marketers and stations, a marketer's card, a station's card and the station form", async () => {
    await aller(page, '/transport/marketeurs-et-stations');
    const marketeurs = page.getByRole('table', { name: /^Marketeurs/ });
    await marketeurs.waitFor();
    expect(await auditer(page)).toEqual([]);
    await marketeurs.getByRole('link').first().click();
    await page.getByRole('heading', { name: 'Ses bons de livraison et vos voyages' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/transport/marketeurs-et-stations');
    await page.getByRole('table', { name: /^Stations/ }).getByRole('link').first().click();
    await page.getByRole('heading', { name: 'Vos voyages à cette station' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await aller(page, '/transport/marketeurs-et-stations/nouvelle-station');
    await page.getByRole('button', { name: 'Enregistrer la station' }).waitFor();
    expect(await auditer(page)).toEqual([]);
    await page.getByRole('button', { name: 'Annuler' }).click();
  });

  it('finds nothing on the new trip form, nor once an empty save shows its faults', async () => {
    await aller(page, '/transport/voyages/nouveau');
    const enregistrer = page.getByRole('button', { name: 'Enregistrer le voyage' });
    await enregistrer.waitFor();
    expect(await auditer(page)).toEqual([]);
    await enregistrer.click();
    await page.getByText('Choisissez le camion.').waitFor();
    expect(await auditer(page)).toEqual([]);
  });
});

describe('on a phone', () => {
  let telephone: Page;
  beforeAll(async () => {
    telephone = await navigateur.ouvrirUnOnglet('about:blank');
    await emulerUnTelephone(telephone);
    telephone.setDefaultTimeout(20_000);
    await telephone.goto(`${serveur.surLocalhost()}/marketeur/menu`);
    await telephone.getByLabel('Code à quatre chiffres').waitFor();
  }, 60_000);

  const ouvrir = async (chemin: string, attendre: (onglet: Page) => Promise<unknown>) => {
    await aller(telephone, chemin);
    await attendre(telephone);
  };

  it('finds nothing on the lock, and its controls take the touch target', async () => {
    expect(await auditer(telephone)).toEqual([]);
    expect(await petitesCibles(telephone)).toEqual([]);
    await capturerALaTaille(telephone, 'accessibilite-telephone-verrou', 390, 844);
    await telephone.getByLabel('Code à quatre chiffres').fill('1234');
    await telephone.getByRole('navigation', { name: 'Onglets' }).waitFor({ timeout: 30_000 });
  });

  const ecrans: Array<[string, string, (onglet: Page) => Promise<unknown>]> = [
    ['menu', '/marketeur/menu', (o) => o.getByRole('region', { name: 'Menu' }).getByRole('link', { name: /^Bons de commande/ }).waitFor()],
    ['commandes', '/marketeur/bons-de-commande', (o) => o.getByRole('table', { name: 'Liste des bons de commande' }).getByRole('row').nth(5).waitFor()],
    ['receptions', '/marketeur/receptions', (o) => o.getByRole('table', { name: 'Liste des dossiers de réception' }).waitFor()],
    ['demande', '/marketeur/receptions/nouvelle', (o) => o.getByRole('button', { name: 'Enregistrer la demande' }).waitFor()],
    ['arrivee', '/marketeur/receptions/arrivee', (o) => o.getByLabel('Gasoil, sans demande saisie').waitFor()],
    [
      'dossier',
      '/marketeur/receptions',
      async (o) => {
        await o.getByRole('table', { name: 'Liste des dossiers de réception' }).getByRole('link').first().click();
        await o.getByRole('heading', { name: 'Le dossier' }).waitFor();
      },
    ],
    ['reglages', '/marketeur/reglages', (o) => o.getByRole('button', { name: /Désactiver|Supprimer/ }).first().waitFor()],
    ['profils', '/marketeur/reglages/profils', (o) => o.getByRole('radio').first().waitFor()],
    ['referentiels', '/marketeur/referentiels', (o) => o.getByRole('button', { name: /^Modifier la destination / }).first().waitFor()],
    ['compte', '/marketeur/compte', (o) => o.getByRole('heading', { level: 1 }).waitFor()],
    ['charges', '/marketeur/charges', (o) => o.getByRole('button', { name: 'Enregistrer la charge' }).waitFor()],
    ['situation-sgp', '/marketeur/sommiers/situation-sgp', (o) => o.getByRole('button', { name: 'Enregistrer la situation' }).waitFor()],
    ['apporteurs', '/marketeur/ceux-qui-rapportent-l-affaire', (o) => o.getByRole('heading', { name: /^Relevé d/ }).first().waitFor()],
    ['apporteur', '/marketeur/ceux-qui-rapportent-l-affaire/nouveau', (o) => o.getByRole('button', { name: 'Enregistrer la personne' }).waitFor()],
    [
      'fiche-apporteur',
      '/marketeur/ceux-qui-rapportent-l-affaire',
      async (o) => {
        await o.getByRole('group', { name: "Ceux qui rapportent l'affaire" }).getByRole('link').first().click();
        await o.getByRole('heading', { name: /^Ses affaires/ }).waitFor();
      },
    ],
    ['clients', '/marketeur/clients', (o) => o.getByRole('table', { name: 'Liste des clients' }).locator('tbody tr').first().waitFor()],
    ['resultat', '/marketeur/resultat', (o) => o.getByRole('table', { name: 'Résultat par mois' }).waitFor()],
    ['perequation', '/marketeur/perequation', (o) => o.getByRole('table', { name: 'Par livraison' }).waitFor()],
    ['situations', '/marketeur/situations', (o) => o.getByRole('table', { name: 'Situation du mois' }).waitFor()],
    ['transport', '/transport/menu', (o) => o.getByRole('region', { name: 'Menu' }).waitFor()],
    ['frais', '/transport/frais-de-voyage', (o) => o.getByRole('button', { name: 'Modifier les forfaits' }).waitFor()],
    ['chauffeurs', '/transport/chauffeurs', (o) => o.getByRole('table', { name: 'Liste des chauffeurs' }).waitFor()],
    ['chauffeur', '/transport/chauffeurs/nouveau', (o) => o.getByRole('button', { name: 'Enregistrer le chauffeur' }).waitFor()],
    ['camion', '/transport/camions/nouveau', (o) => o.getByRole('button', { name: 'Enregistrer le camion' }).waitFor()],
    ['marketeurs-et-stations', '/transport/marketeurs-et-stations', (o) => o.getByRole('table', { name: /^Stations/ }).waitFor()],
    ['nouveau-voyage', '/transport/voyages/nouveau', (o) => o.getByRole('button', { name: 'Enregistrer le voyage' }).waitFor()],
    ['reglages-transport', '/transport/reglages', (o) => o.getByRole('heading', { level: 2, name: 'Les bons carburant' }).waitFor()],
    ['rentabilite', '/transport/rentabilite', (o) => o.getByText(/^Hors salaire du chauffeur/).waitFor()],
    ['accueil-transport', '/transport', (o) => o.getByRole('link', { name: /^À recevoir/ }).waitFor()],
    ['voyages-telephone', '/transport/voyages', (o) => o.getByRole('region', { name: 'En cours' }).waitFor()],
    [
      'voyage-telephone',
      '/transport/voyages',
      async (o) => {
        await o.getByRole('region', { name: 'En cours' }).locator('a.ligne').first().click();
        await o.getByRole('heading', { level: 1, name: /^Voyage du bon de livraison / }).waitFor();
      },
    ],
    ['factures-telephone', '/transport/factures', (o) => o.locator('.carte').first().getByRole('link').first().waitFor()],
    ['camions-telephone', '/transport/camions', (o) => o.locator('.carte').first().waitFor()],
    ['transporteurs', '/marketeur/transporteurs', (o) => o.getByRole('table', { name: 'Liste des transporteurs' }).locator('tbody tr').first().waitFor()],
    ['transporteur-nouveau', '/marketeur/transporteurs/nouveau', (o) => o.getByRole('button', { name: 'Ajouter un camion' }).waitFor()],
    ['factures-transport', '/marketeur/factures-des-transporteurs', (o) => o.getByRole('table', { name: 'Liste des factures des transporteurs' }).waitFor()],
    ['nouvelle-facture', '/marketeur/reglements-des-clients/nouvelle-facture', (o) => o.getByRole('button', { name: 'Enregistrer la facture' }).waitFor()],
    ['facture-transport-nouvelle', '/marketeur/factures-des-transporteurs/nouvelle', (o) => o.getByRole('heading', { name: 'Nouvelle facture', level: 1 }).waitFor()],
    ['reglements', '/marketeur/reglements-des-clients', (o) => o.getByRole('button', { name: 'Enregistrer le chèque' }).waitFor()],
    ['factures-recues', '/marketeur/factures-recues', (o) => o.getByRole('button', { name: 'Enregistrer la facture' }).waitFor()],
    ['alertes', '/marketeur/alertes', (o) => o.getByRole('region', { name: 'À traiter' }).waitFor()],
    ['recherche', '/marketeur/recherche?q=a', (o) => o.getByRole('heading', { level: 1, name: /^Résultats pour/ }).waitFor()],
    ['accueil', '/marketeur', (o) => o.getByRole('region', { name: 'Bons de livraison en cours' }).waitFor()],
    ['argent', '/marketeur/argent', (o) => o.getByRole('link', { name: /^Dû par les clients/ }).waitFor()],
    ['bons', '/marketeur/bons-de-livraison', (o) => o.getByRole('region', { name: 'Bons de livraison en cours' }).getByRole('link').first().waitFor()],
    ['retours', '/marketeur/bons-de-livraison?onglet=retour_recu', (o) => o.getByRole('region').first().getByRole('link').first().waitFor()],
    [
      'bon',
      '/marketeur/bons-de-livraison',
      async (o) => {
        await o.getByRole('region', { name: 'Bons de livraison en cours' }).locator('a[href*="/bons-de-livraison/"]').first().click();
        await o.getByRole('list', { name: /^Étapes du bon de livraison/ }).waitFor();
      },
    ],
    ['sommiers', '/marketeur/sommiers', (o) => o.getByRole('region').first().getByRole('link').first().waitFor()],
  ];

  it.each(ecrans)('finds nothing on the %s screen, whose every control takes the touch target', async (nom, chemin, attendre) => {
    await ouvrir(chemin, attendre);
    expect(await auditer(telephone)).toEqual([]);
    expect(await petitesCibles(telephone)).toEqual([]);
    await capturerALaTaille(telephone, `accessibilite-telephone-${nom}`, 390, 844);
  });

  it('titles the phone menu for screen readers and the document', async () => {
    await ouvrir('/marketeur/menu', (o) => o.getByRole('region', { name: 'Menu' }).waitFor());
    expect(await titre(telephone).textContent()).toBe('Menu');
    expect(await telephone.title()).toBe('Menu · Ambrelune');
  });
});

describe('the showcase', () => {
  it('lets its wide tables be scrolled by keyboard', async () => {
    const vitrine = await navigateur.ouvrirUnOnglet(`${serveur.surLocalhost()}/design`);
    await vitrine.setViewportSize({ width: 390, height: 844 });
    await vitrine.getByRole('group', { name: 'Tableau' }).waitFor();
    expect(await auditer(vitrine, { regles: ['scrollable-region-focusable'] })).toEqual([]);
  });
});

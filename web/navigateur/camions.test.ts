// The haulier's truck form and the truck dialogs in Chromium over the worker's real database, the national
// rows and the settings row brought down by the real server, then offline so that each write waits in the
// upload queue where the test reads it: a tank refused by its check, a new truck with an unnamed
// compartment and its usual driver, one with a mileage, a change of driver that leaves a driver who names
// another truck alone; the list and the card of a truck without papers, of a deactivated truck and of a
// paper in renewal; the card's dialogs: the mileage's checks, refusal and failure, a paper added and one renewed.
// Screenshots at 1366×768 and in the phone shell at 390×844.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur, petitesCibles } from './chromium';
import { type Changement, changementsEnAttente } from './fileDEnvois';
import { flotteDEssai } from './pages/fichesTransport';
import { accesDeSynchro, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/camions.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9100000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const CAMION_T = id(1);
const PAPIER = id(2);
const MAMADOU = id(3);
const CAMION_U = id(4);
const BINTA = id(5);
const CAMION_D = id(6);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string, parametres: unknown[] = []) => page.evaluate(([s, p]) => window.essaiCamions.lire(s, p), [sql, parametres] as const);
const contexte = (): ContexteEcriture => ({ abonneId: session.abonne.id, utilisateurId: null, appareilId: session.appareil.id, emetteur: true, maintenant: MAINTENANT });
const ecrire = (ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiCamions.ecrire(e, c), [ecritures, contexte()] as const);
const creer = (table: string, ligne: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligne, donnees);
const aller = (adresse: string) => page.evaluate((a) => (location.hash = a), `#${adresse}`);
const arrive = (sql: string) =>
  vi.waitFor(
    async () => {
      if ((await lire(sql)).length === 0) throw new Error(`rien encore pour ${sql}`);
    },
    { interval: 100, timeout: 20_000 },
  );

const enAttente = () => changementsEnAttente(lire);
const depuis = async (avant: number) => (await enAttente()).slice(avant);
const attendreLesChangements = async (avant: number, nombre: number) => {
  await vi.waitFor(async () => expect((await depuis(avant)).length).toBe(nombre), { timeout: 10_000 });
  return depuis(avant);
};

/** Neither squeezed nor cut on the phone, and every control a thumb's size. */
async function lisibleSurLeTelephone(nom: string): Promise<void> {
  expect(await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth), nom).toBe(false);
  expect(await petitesCibles(page), nom).toEqual([]);
}

/** The screen at 1366×768, then in the phone shell at 390×844 scrolled to the table `voir`, then back on the workstation. */
async function capturer(nom: string, titre: string, voir = 'La citerne'): Promise<void> {
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiCamions.montrer('telephone'));
  await page.setViewportSize({ width: 390, height: 844 });
  await page.getByRole('heading', { name: titre, level: 1 }).waitFor();
  await page.getByRole('table', { name: voir }).evaluate((table) => table.scrollIntoView({ block: 'center' }));
  await capturerALaTaille(page, nom, 390, 844);
  await lisibleSurLeTelephone(nom);
  await page.evaluate(() => window.essaiCamions.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.getByRole('heading', { name: titre, level: 1 }).waitFor();
}

const fenetre = () => page.getByRole('dialog');
const compartiment = (n: number) => page.getByRole('textbox', { name: `Compartiment ${n}`, exact: true });
const capacite = (n: number) => page.getByRole('textbox', { name: `Capacité en litres, compartiment ${n}` });

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('8c2e3d4f-5061-4b72-9c83-ad94e5f60719');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiCamions !== undefined);
  await page.evaluate((s) => window.essaiCamions.preparer('essai-camions.db', s as never), session);
  await page.evaluate((a) => window.essaiCamions.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM reglages_transport');
  await page.evaluate(() => window.essaiCamions.deconnecter());
  const [camion, papier, mamadou] = flotteDEssai(creer, { camion: CAMION_T, papier: PAPIER, chauffeur: MAMADOU }) as [Ecriture, Ecriture, Ecriture];
  await ecrire([
    { table: 'reglages_transport', operation: 'PATCH', id: session.abonne.id, donnees: { alerte_papier_jours: 30 } },
    camion,
    papier,
    ...[1, 2, 3].map((rang) =>
      creer('compartiments_camion', id(10 + rang), { camion_id: CAMION_T, rang, nom: `C${rang}`, capacite_litres: 12000 }),
    ),
    creer('camions', CAMION_U, { ...camion.donnees, immatriculation: 'RC 7788 BF' }),
    mamadou,
    creer('chauffeurs', BINTA, { ...mamadou.donnees, nom: 'Binta Camara' }),
    creer('camions', CAMION_D, { ...camion.donnees, immatriculation: 'RC 5555 DD', actif: 0 }),
    creer('documents_camion', id(7), { ...papier.donnees, camion_id: CAMION_D, genre: 'assurance_camion' }),
  ]);
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the truck form', () => {
  it('refuses two compartments named alike under the tank and queues nothing', async () => {
    const avant = (await enAttente()).length;
    await aller('/transport/camions/nouveau');
    await page.getByRole('heading', { name: 'Nouveau camion', level: 1 }).waitFor();
    await page.getByLabel('Immatriculation').fill('RC 9000 ZZ');
    await compartiment(1).fill('C1');
    await capacite(1).fill('15 000');
    await page.getByRole('button', { name: 'Ajouter un compartiment' }).click();
    await compartiment(2).fill('c 1');
    await capacite(2).fill('12 000');
    await page.getByRole('button', { name: 'Enregistrer le camion' }).click();
    await expect.poll(() => page.locator('#camion-citerne-ligne').innerText()).toBe("Deux compartiments s'appellent c 1.");
    expect(await depuis(avant)).toEqual([]);
    await capturer('camion-nouveau', 'Nouveau camion');
  });

  it('writes a new truck, its unnamed second compartment as "C2", its paper, then points its driver at it', async () => {
    // The capture drew the shells anew: the form is empty again.
    const avant = (await enAttente()).length;
    await page.getByLabel('Immatriculation').fill(' rc 9000  zz ');
    await page.getByRole('button', { name: 'Ajouter un compartiment' }).click();
    await capacite(2).fill('15 000');
    await page.getByRole('group', { name: 'Chauffeur habituel' }).getByRole('button', { name: 'Binta Camara' }).click();
    await page.getByLabel('Visite technique').fill('31/01/2027');
    await page.getByRole('button', { name: 'Enregistrer le camion' }).click();
    const [camion, compartimentC2, papier, binta] = (await attendreLesChangements(avant, 4)) as [Changement, Changement, Changement, Changement];
    expect(camion).toMatchObject({
      op: 'PUT',
      type: 'camions',
      data: {
        immatriculation: 'RC 9000 ZZ', compartiments: 1, capacite_litres: 15000, kilometrage: null, kilometrage_releve_le: null,
        chauffeur_habituel_id: BINTA, vidange_tous_les_km: 10000, transporteur_id: null, actif: 1,
      },
    });
    expect(compartimentC2).toMatchObject({ op: 'PUT', type: 'compartiments_camion', data: { camion_id: camion.id, nom: 'C2', rang: 1, capacite_litres: 15000 } });
    expect(papier).toMatchObject({ op: 'PUT', type: 'documents_camion', data: { camion_id: camion.id, genre: 'visite_technique', valable_jusquau: '2027-01-31' } });
    expect(binta).toEqual({ op: 'PATCH', type: 'chauffeurs', id: BINTA, data: { camion_habituel_id: camion.id } });
    await vi.waitFor(() => expect(page.url()).toContain(`#/transport/camions/${camion.id}`));
  });

  it('reads a typed mileage today', async () => {
    await aller('/transport/camions/nouveau');
    await page.getByRole('heading', { name: 'Nouveau camion', level: 1 }).waitFor();
    const avant = (await enAttente()).length;
    await page.getByLabel('Immatriculation').fill('RC 9100 ZZ');
    await page.getByLabel('Kilométrage au compteur').fill('120 000');
    await capacite(1).fill('30 000');
    await page.getByRole('button', { name: 'Enregistrer le camion' }).click();
    const [camion] = (await attendreLesChangements(avant, 2)) as [Changement];
    expect(camion.data).toMatchObject({ kilometrage: 120000, kilometrage_releve_le: '2026-11-09', chauffeur_habituel_id: null });
    // The card opens once the write is answered: the next test's address must not be overtaken by it.
    await vi.waitFor(() => expect(page.url()).toContain(`#/transport/camions/${camion.id}`));
  });

  it('gives the truck another driver without clearing the former one, who already names another truck', async () => {
    await ecrire([
      { table: 'camions', operation: 'PATCH', id: CAMION_T, donnees: { chauffeur_habituel_id: MAMADOU } },
      { table: 'chauffeurs', operation: 'PATCH', id: MAMADOU, donnees: { camion_habituel_id: CAMION_U } },
    ]);
    await aller(`/transport/camions/${CAMION_T}/modifier`);
    await page.getByRole('heading', { name: 'Modifier la fiche', level: 1 }).waitFor();
    await expect.poll(() => capacite(3).inputValue()).toBe('12\u202F000');
    expect(await page.getByRole('button', { name: /^Retirer/ }).count()).toBe(0);
    await capturer('camion-modifier', 'Modifier la fiche');
    const avant = (await enAttente()).length;
    await page.getByRole('group', { name: 'Chauffeur habituel' }).getByRole('button', { name: 'Binta Camara' }).click();
    await capacite(3).fill('13 000');
    await page.getByRole('button', { name: 'Enregistrer le camion' }).click();
    // The queue keeps what changed: the two compartments left as they were write nothing.
    const changements = await attendreLesChangements(avant, 3);
    expect(changements.map((c) => `${c.op} ${c.type} ${c.id}`)).toEqual([
      `PATCH camions ${CAMION_T}`,
      `PATCH compartiments_camion ${id(13)}`,
      `PATCH chauffeurs ${BINTA}`,
    ]);
    expect(changements[0]!.data).toMatchObject({ chauffeur_habituel_id: BINTA, capacite_litres: 37000 });
    expect(changements[1]!.data).toEqual({ capacite_litres: 13000 });
    await vi.waitFor(() => expect(page.url()).toMatch(new RegExp(`#/transport/camions/${CAMION_T}$`)));
    await page.getByText('Fiche du RC 4521 AE modifiée.').waitFor();
  });
});

describe('the truck list and card', () => {
  const ligneDe = (immatriculation: string) =>
    page.getByRole('table', { name: 'Liste des camions' }).locator('tbody tr').filter({ hasText: immatriculation });

  it('lists a truck without papers as up to date, keeps the deactivated one apart and out of what to follow', async () => {
    await aller('/transport/camions');
    await page.getByRole('heading', { name: 'Camions et citernes', level: 1 }).waitFor();
    await expect.poll(() => ligneDe('RC 7788 BF').locator('td').nth(3).innerText()).toBe('À jour\n0 papier valable');
    expect(await ligneDe('RC 4521 AE').locator('td').nth(3).innerText()).toBe('1 à régler\nvisite technique expirée');
    expect(await ligneDe('RC 5555 DD').count()).toBe(0);
    const desactives = page.getByRole('region', { name: 'Camions désactivés' });
    expect(await desactives.getByRole('link').allInnerTexts()).toEqual(['RC 5555 DD']);
    const aSuivre = page.getByRole('region', { name: /^Papiers et entretiens à suivre/ });
    expect(await aSuivre.locator('li strong').allInnerTexts()).toEqual(['Visite technique du RC 4521 AE expirée', 'Vidange du RC 4521 AE', 'Vidange du RC 7788 BF']);
    // On a phone the list is the phone's own screen: the workstation's alone is captured.
    await capturerALaTaille(page, 'camions', 1366, 768);
    await desactives.getByRole('link', { name: 'RC 5555 DD' }).click();
    await page.getByRole('heading', { name: 'Camion RC 5555 DD', level: 1 }).waitFor();
    expect(await page.locator('.titre-de-la-saisie .pill').allInnerTexts()).toEqual(['Désactivé', 'Au parc', '1 papier à régler']);
  });

  it("gives a truck without papers no badge of papers up to date", async () => {
    await aller(`/transport/camions/${CAMION_U}`);
    await page.getByRole('heading', { name: 'Camion RC 7788 BF', level: 1 }).waitFor();
    expect(await page.locator('.titre-de-la-saisie .pill').allInnerTexts()).toEqual(['Au parc']);
  });

  it('shows a paper in renewal as such and keeps its "Renouveler" while it is not valid', async () => {
    await ecrire([{ table: 'documents_camion', operation: 'PATCH', id: PAPIER, donnees: { renouvellement_en_cours_le: MAINTENANT } }]);
    await aller(`/transport/camions/${CAMION_T}`);
    const papiers = page.getByRole('table', { name: 'Les papiers du camion' });
    const visite = papiers.locator('tbody tr').filter({ hasText: 'Visite technique' });
    await expect.poll(() => visite.locator('td').nth(2).innerText()).toBe('Renouvellement en cours');
    await visite.getByRole('button', { name: 'Renouveler' }).waitFor();
    await capturer('camion', 'Camion RC 4521 AE', 'Les papiers du camion');
  });
});

describe('the truck dialogs', () => {
  const ouvrir = async (bouton: string) => {
    await aller(`/transport/camions/${CAMION_T}`);
    await page.getByRole('button', { name: bouton, exact: true }).click();
    await fenetre().waitFor();
  };
  const ligneSous = (champ: string) => fenetre().locator(`#${champ}-ligne`);

  it('notes the mileage: checks the number, shows the rule under the meter and a failure under the fields, writes once', async () => {
    await ouvrir('Noter le kilométrage');
    expect(await fenetre().getByRole('heading').innerText()).toBe('Noter le kilométrage du RC 4521 AE');
    expect(await fenetre().locator('#kilometrage-explication').innerText()).toBe(
      'Le dernier relevé : 125\u202F000 km, le 08/11/2026. Le compteur ne recule pas.',
    );
    expect(await fenetre().getByLabel('Relevé le').inputValue()).toBe('09/11/2026');
    const avant = (await enAttente()).length;
    const compteur = fenetre().getByLabel('Kilométrage au compteur');
    await compteur.fill('abc');
    await fenetre().getByRole('button', { name: 'Noter le kilométrage' }).click();
    await expect.poll(() => ligneSous('kilometrage-compteur').innerText()).toBe('Écrivez le kilométrage au compteur, un nombre entier.');
    await compteur.fill('100 000');
    await fenetre().getByRole('button', { name: 'Noter le kilométrage' }).click();
    await expect.poll(() => ligneSous('kilometrage-compteur').innerText()).toBe(
      'Le compteur ne recule pas : le nouveau kilométrage ne peut pas être plus bas que le dernier relevé.',
    );
    await page.evaluate(() => window.essaiCamions.echouerALaProchaineEcriture());
    await compteur.fill('126 000');
    await fenetre().getByRole('button', { name: 'Noter le kilométrage' }).click();
    await expect.poll(() => fenetre().locator('#kilometrage-erreur').innerText()).toBe(
      "Le kilométrage n'a pas pu être enregistré sur cet appareil. Réessayez.",
    );
    expect(await depuis(avant)).toEqual([]);
    await capturerALaTaille(page, 'camion-kilometrage', 1366, 768);
    // Two submits in a row write once, and the dialog closes.
    await compteur.focus();
    await page.keyboard.press('Control+Enter');
    await page.keyboard.press('Control+Enter');
    const [releve] = (await attendreLesChangements(avant, 1)) as [Changement];
    expect(releve).toEqual({
      op: 'PATCH',
      type: 'camions',
      id: CAMION_T,
      data: { kilometrage: 126000, kilometrage_releve_le: '2026-11-09' },
    });
    await fenetre().waitFor({ state: 'detached' });
  });

  it('adds a paper by a name typed as one of the kinds, after asking for its name', async () => {
    await ouvrir('Nouveau papier');
    const avant = (await enAttente()).length;
    await fenetre().getByRole('button', { name: 'Enregistrer le papier' }).click();
    await expect.poll(() => ligneSous('papier-nom').innerText()).toBe('Choisissez le papier, ou écrivez son nom.');
    await fenetre().getByLabel('Papier', { exact: true }).fill('accès au port');
    await fenetre().getByLabel('Délivré le').fill('01/11/2026');
    await fenetre().getByLabel("Valable jusqu'au").fill('31/10/2027');
    await fenetre().getByLabel("Valable jusqu'au").press('Control+Enter');
    const [papier] = (await attendreLesChangements(avant, 1)) as [Changement];
    expect(papier).toMatchObject({
      op: 'PUT',
      type: 'documents_camion',
      data: { camion_id: CAMION_T, genre: 'acces_port', delivre_le: '2026-11-01', valable_jusquau: '2027-10-31', remplace_id: null },
    });
  });

  it('renews the expired paper on a phone, the old one kept and named by the new one', async () => {
    await page.evaluate(() => window.essaiCamions.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await ouvrir('Renouveler');
    expect(await fenetre().getByRole('heading').innerText()).toBe('Renouveler : Visite technique');
    expect(await fenetre().locator('#renouveler-explication').innerText()).toBe(
      "RC 4521 AE · l'ancien finit le 01/11/2026 ; sa date reste sur la fiche du camion.",
    );
    const avant = (await enAttente()).length;
    await fenetre().getByLabel("Valable jusqu'au").fill('08/11/2027');
    await capturerALaTaille(page, 'camion-renouveler', 390, 844);
    await lisibleSurLeTelephone('camion-renouveler');
    await fenetre().getByRole('button', { name: 'Renouveler le papier' }).click();
    const [papier] = (await attendreLesChangements(avant, 1)) as [Changement];
    expect(papier).toMatchObject({
      op: 'PUT',
      type: 'documents_camion',
      data: { camion_id: CAMION_T, genre: 'visite_technique', delivre_le: '2026-11-09', valable_jusquau: '2027-11-08', remplace_id: PAPIER },
    });
    await page.evaluate(() => window.essaiCamions.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
  });
});

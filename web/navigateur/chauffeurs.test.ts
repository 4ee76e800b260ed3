// The haulier's driver list, form, card and the settling of a statement in Chromium over the worker's real
// database, the national rows and the settings row brought down by the real server, then offline so that each
// write waits in the upload queue where the test reads it: the list with only a deactivated driver, a new
// driver refused for his phone then written with his usual truck, a change of truck that leaves another
// driver's truck alone, a balance carried settled alone, two trips settled with less than their total, a
// statement changed since the screen was filled, and a deactivated driver deleted from his card.
// Screenshots at 1366×768 and in the phone shell at 390×844.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur, petitesCibles } from './chromium';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import { accesDeSynchro, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/chauffeurs.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const CAMION_T = id(1);
const PAPIER = id(2);
const BINTA = id(3);
const CAMION_U = id(4);
const SORY = id(5);
const ALPHA = id(7);
const MARKETEUR = id(8);
const STATION = id(9);
const SIGUIRI = 'sgp-conakry-siguiri';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string, parametres: unknown[] = []) => page.evaluate(([s, p]) => window.essaiChauffeurs.lire(s, p), [sql, parametres] as const);
const contexte = (): ContexteEcriture => ({ abonneId: session.abonne.id, utilisateurId: null, appareilId: session.appareil.id, emetteur: true, maintenant: MAINTENANT });
const ecrire = (ecritures: Ecriture[]) => page.evaluate(([e, c]) => window.essaiChauffeurs.ecrire(e, c), [ecritures, contexte()] as const);
const creer = (table: string, ligne: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligne, donnees);
const aller = (adresse: string) => page.evaluate((a) => (location.hash = a), `#${adresse}`);
const arrive = (sql: string) =>
  vi.waitFor(
    async () => {
      if ((await lire(sql)).length === 0) throw new Error(`rien encore pour ${sql}`);
    },
    { interval: 100, timeout: 20_000 },
  );

interface Changement {
  op: string;
  type: string;
  id: string;
  data: Record<string, unknown>;
}
const enAttente = async (): Promise<Changement[]> =>
  (await lire('SELECT changement FROM file_envois ORDER BY entree')).map((l) => JSON.parse(l.changement as string) as Changement);
const depuis = async (avant: number) => (await enAttente()).slice(avant);

/** The screen at 1366×768, then in the phone shell at 390×844 (with thumb-sized targets when `cibles`), then back on the workstation. */
async function capturer(nom: string, titre: string, cibles = false): Promise<void> {
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiChauffeurs.montrer('telephone'));
  await page.setViewportSize({ width: 390, height: 844 });
  await page.getByRole('heading', { name: titre, level: 1 }).waitFor();
  await capturerALaTaille(page, nom, 390, 844);
  // Nothing is squeezed to a word per line nor leaves the screen.
  const deborde = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
  expect(deborde, nom).toBe(false);
  if (cibles) expect(await petitesCibles(page), nom).toEqual([]);
  await page.evaluate(() => window.essaiChauffeurs.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.getByRole('heading', { name: titre, level: 1 }).waitFor();
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('8c2e3d4f-5061-4b72-9c83-ad94e5f60718');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiChauffeurs !== undefined);
  await page.evaluate((s) => window.essaiChauffeurs.preparer('essai-chauffeurs.db', s as never), session);
  await page.evaluate((a) => window.essaiChauffeurs.synchroniser(a), accesDeSynchro(serveur, session));
  await arrive('SELECT id FROM reglages_transport');
  await page.evaluate(() => window.essaiChauffeurs.deconnecter());
  const [camion, papier, binta] = flotteDEssai(creer, { camion: CAMION_T, papier: PAPIER, chauffeur: BINTA }) as [Ecriture, Ecriture, Ecriture];
  await ecrire([
    { table: 'reglages_transport', operation: 'PATCH', id: session.abonne.id, donnees: { alerte_papier_jours: 30 } },
    camion,
    papier,
    creer('camions', CAMION_U, { ...camion.donnees, immatriculation: 'RC 7788 BF' }),
    { ...binta, donnees: { ...binta.donnees, nom: 'Binta Camara', actif: 0 } },
    creer('chauffeurs', SORY, { ...binta.donnees, nom: 'Sory Bah', actif: 0 }),
  ]);
  await page.getByRole('heading', { name: 'Chauffeurs', level: 1 }).waitFor();
}, 60_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the driver list', () => {
  it('with no active driver, reads every licence valid and keeps the deactivated drivers apart', async () => {
    const permis = page.locator('.kpi').filter({ hasText: 'Permis' });
    await expect.poll(() => permis.innerText()).toBe('Permis\nÀ jour\ntous valables plus de 30 jours');
    const desactives = page.getByRole('region', { name: 'Chauffeurs désactivés' });
    await expect.poll(() => desactives.getByRole('link').allInnerTexts()).toEqual(['Binta Camara', 'Sory Bah']);
    expect(await page.getByRole('table', { name: 'Liste des chauffeurs' }).count()).toBe(0);
  });
});

describe('the driver form', () => {
  let mamadou: string;

  it('refuses a driver without phone under "Téléphone" and queues nothing', async () => {
    const avant = (await enAttente()).length;
    await page.getByRole('link', { name: 'Nouveau chauffeur' }).click();
    await page.getByLabel('Prénom et nom').fill('Mamadou Diallo');
    await page.getByLabel('Numéro du permis').fill('GN-0412-2019');
    await page.getByRole('button', { name: 'Enregistrer le chauffeur' }).click();
    const ligne = page.locator('#chauffeur-telephone-ligne');
    await expect.poll(() => ligne.innerText()).toBe('Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030.');
    expect(await depuis(avant)).toEqual([]);
    await capturer('chauffeur-nouveau', 'Nouveau chauffeur');
  });

  it('writes the driver, then his usual truck naming him, and opens his card', async () => {
    const avant = (await enAttente()).length;
    await page.getByLabel('Prénom et nom').fill('Mamadou Diallo');
    await page.getByLabel('Téléphone').fill('622 12 34 56');
    await page.getByLabel('Numéro du permis').fill('GN-0412-2019');
    await page.getByLabel("Valable jusqu'au").fill('30/06/2028');
    await page.getByRole('group', { name: 'Camion habituel' }).getByRole('button', { name: 'RC 4521 AE' }).click();
    await page.getByRole('button', { name: 'Enregistrer le chauffeur' }).click();
    await vi.waitFor(async () => expect((await depuis(avant)).length).toBe(2), { timeout: 10_000 });
    const [chauffeur, camion] = (await depuis(avant)) as [Changement, Changement];
    expect(chauffeur).toMatchObject({
      op: 'PUT',
      type: 'chauffeurs',
      data: { nom: 'Mamadou Diallo', telephone: '622123456', transporteur_id: null, permis_delivre_le: null, actif: 1, permis_categorie: 'C' },
    });
    expect(camion).toEqual({ op: 'PATCH', type: 'camions', id: CAMION_T, data: { chauffeur_habituel_id: chauffeur.id } });
    mamadou = chauffeur.id;
    await vi.waitFor(() => expect(page.url()).toContain(`#/transport/chauffeurs/${mamadou}`));
    await page.getByText('Chauffeur enregistré : Mamadou Diallo.').waitFor();
    await page.getByRole('heading', { name: 'Mamadou Diallo', level: 1 }).waitFor();
  });

  it('moves him from T to U without clearing T when T already names another driver', async () => {
    await ecrire([{ table: 'camions', operation: 'PATCH', id: CAMION_T, donnees: { chauffeur_habituel_id: SORY } }]);
    await aller(`/transport/chauffeurs/${mamadou}/modifier`);
    await page.getByRole('heading', { name: 'Modifier la fiche', level: 1 }).waitFor();
    expect(await page.getByLabel('Téléphone').inputValue()).toBe('622\u00A012\u00A034\u00A056');
    // The shells are drawn anew for the capture: the form is filled again after it.
    await capturer('chauffeur-modifier', 'Modifier la fiche');
    const avant = (await enAttente()).length;
    await page.getByRole('group', { name: 'Camion habituel' }).getByRole('button', { name: 'RC 7788 BF' }).click();
    await page.getByRole('button', { name: 'Enregistrer le chauffeur' }).click();
    await vi.waitFor(async () => expect((await depuis(avant)).length).toBe(2), { timeout: 10_000 });
    expect(await depuis(avant)).toMatchObject([
      { op: 'PATCH', type: 'chauffeurs', id: mamadou, data: { camion_habituel_id: CAMION_U } },
      { op: 'PATCH', type: 'camions', id: CAMION_U, data: { chauffeur_habituel_id: mamadou } },
    ]);
    // The form opens the card once the write is answered, which may come after the queue is seen: the next
    // test's address must not be overtaken by it.
    await vi.waitFor(() => expect(page.url()).toMatch(new RegExp(`#/transport/chauffeurs/${mamadou}$`)));
    await page.getByText('Fiche de Mamadou Diallo modifiée.').waitFor();
  });

  it('lists him with his truck and phone', async () => {
    await aller('/transport/chauffeurs');
    const ligne = page.getByRole('table', { name: 'Liste des chauffeurs' }).locator('tbody tr');
    await expect.poll(() => ligne.locator('td').allInnerTexts()).toEqual([
      'Mamadou Diallo\n622\u00A012\u00A034\u00A056',
      "GN-0412-2019\njusqu'au 30/06/2028",
      'RC 7788 BF',
      'Prime par voyage',
      'Au parc',
      '0\nrien à régler',
    ]);
    await capturer('chauffeurs', 'Chauffeurs');
  });
});

describe('the driver card', () => {
  it('shows a balance carried from the last statement as to retain, and offers to settle it', async () => {
    const [{ id: mamadou }] = (await lire("SELECT id FROM chauffeurs WHERE nom = 'Mamadou Diallo'")) as [{ id: string }];
    await ecrire([
      creer('reglements_chauffeur', id(6), {
        chauffeur_id: mamadou, date_reglement: '2026-11-02', salaire_mois: null, salaire_montant: null, verse: 0, solde_reporte: -200000,
      }),
    ]);
    await aller(`/transport/chauffeurs/${mamadou}`);
    const decompte = page.getByRole('region', { name: 'Le décompte à régler' });
    await expect.poll(() => decompte.locator('.row').first().innerText()).toBe('Reste à retenir\nreporté du décompte du 02/11\n\u2212200\u202F000');
    await decompte.getByRole('link', { name: 'Régler le décompte' }).waitFor();
    await capturer('chauffeur', 'Mamadou Diallo');
  });
});

describe('settling the statement', () => {
  const regler = () => page.locator('.barre-saisie').getByRole('button', { name: 'Régler le décompte' });
  const question = () => page.getByRole('dialog');
  const solde = () => page.getByRole('region', { name: 'Le montant, calculé seul' }).getByRole('status');

  it('settles a balance carried alone: nothing proposed, the balance carried again, and no line', async () => {
    const [{ id: mamadou }] = (await lire("SELECT id FROM chauffeurs WHERE nom = 'Mamadou Diallo'")) as [{ id: string }];
    await page.getByRole('region', { name: 'Le décompte à régler' }).getByRole('link', { name: 'Régler le décompte' }).click();
    await page.getByRole('heading', { name: 'Régler le décompte', level: 1 }).waitFor();
    expect(await page.getByLabel('Montant versé').inputValue()).toBe('0');
    await expect.poll(() => solde().innerText()).toBe('Solde reporté au décompte suivant\ndû au transporteur : reste à retenir\n\u2212200\u202F000');
    expect(await page.getByText('Aucun voyage à régler pour le moment.').count()).toBe(1);
    const avant = (await enAttente()).length;
    await regler().click();
    await question().getByRole('heading', { name: 'Verser 0\u00A0GNF à Mamadou Diallo ?' }).waitFor();
    await question().getByRole('button', { name: 'Régler le décompte' }).click();
    await vi.waitFor(() => expect(page.url()).toMatch(new RegExp(`#/transport/chauffeurs/${mamadou}$`)));
    const ecrits = await depuis(avant);
    expect(ecrits).toHaveLength(1);
    expect(ecrits[0]).toMatchObject({ op: 'PUT', type: 'reglements_chauffeur', data: { chauffeur_id: mamadou, date_reglement: '2026-11-09', verse: 0, solde_reporte: -200000 } });
    // The card took the screen's address: going back does not open it again.
    await page.goBack();
    await vi.waitFor(() => expect(page.url()).not.toContain('/decompte'));
  });

  it('checks the day, the amount and the ticks before asking, then writes the ticked trips with what was handed', async () => {
    const siguiri = (await lire(`SELECT id, depot_id, tarif FROM destinations WHERE id = '${SIGUIRI}'`))[0]!;
    const parties = { marketeur: MARKETEUR, station: STATION, destination: siguiri, camion: CAMION_T, chauffeur: ALPHA };
    const [, , modele] = flotteDEssai(creer, { camion: CAMION_T, papier: PAPIER, chauffeur: ALPHA }) as [Ecriture, Ecriture, Ecriture];
    const voyage = (ligne: string, numero: string) => {
      const v = voyageDEssai(creer, ligne, numero, '2026-11-02', parties);
      return { ...v, donnees: { ...v.donnees, prime: 100000 } };
    };
    await ecrire([
      marketeurDEssai(creer, MARKETEUR, 'Kaloum Pétrole'),
      stationLivreeDEssai(creer, STATION, 'Station de Siguiri Centre', MARKETEUR, 'Siguiri'),
      creer('chauffeurs', ALPHA, { ...modele.donnees, nom: 'Alpha Barry', telephone: '622654321', camion_habituel_id: null }),
      voyage(id(10), 'KVR/26/036'),
      voyage(id(11), 'KVR/26/038'),
    ]);
    const rendu = { charge_litres: 33000, charge_le: '2026-11-03', km_depart: null, depote_litres: 33000, depote_le: '2026-11-05', contre_plein_litres: 0, bon_signe: 1 };
    await ecrire([id(10), id(11)].map((v) => ({ table: 'voyages', operation: 'PATCH', id: v, donnees: rendu })));
    await aller(`/transport/chauffeurs/${ALPHA}/decompte`);
    await page.getByRole('heading', { name: 'Régler le décompte', level: 1 }).waitFor();
    const voyages = page.getByRole('group', { name: 'Les voyages à régler' });
    await expect.poll(() => voyages.getByRole('checkbox', { checked: true }).count()).toBe(2);
    expect(await page.getByLabel('Montant versé').inputValue()).toBe('200\u202F000');
    await capturer('regler-le-decompte', 'Régler le décompte', true);
    const avant = (await enAttente()).length;

    await page.getByLabel('Montant versé').fill('150 000');
    await regler().click();
    await question().getByRole('heading', { name: 'Verser 150\u202F000\u00A0GNF à Alpha Barry ?' }).waitFor();
    expect(await question().getByText(/^2 voyages/).innerText()).toBe(
      '2 voyages ; 50\u202F000\u00A0GNF reportés au décompte suivant, dus au chauffeur. Un règlement fait ne se modifie plus.',
    );
    await capturerALaTaille(page, 'regler-le-decompte-question', 1366, 768);
    await question().getByRole('button', { name: 'Revenir au décompte' }).click();
    await question().waitFor({ state: 'detached' });

    for (const coche of await voyages.getByRole('checkbox').all()) await coche.uncheck();
    await page.getByLabel('Montant versé').fill('-5');
    await page.getByLabel('Réglé le').fill('10/11/2026');
    await regler().click();
    await page.getByText('Cochez au moins un voyage.').waitFor();
    expect(await page.locator('#reglement-verse-ligne').innerText()).toBe("Ce qui est versé s'écrit en francs, sans décimales, zéro ou plus.");
    expect(await page.locator('#reglement-jour-ligne').innerText()).toBe("Un règlement ne se date pas d'un jour à venir.");
    expect(await question().count()).toBe(0);
    await capturerALaTaille(page, 'regler-le-decompte-refus', 1366, 768);

    for (const coche of await voyages.getByRole('checkbox').all()) await coche.check();
    await page.getByLabel('Montant versé').fill('150 000');
    await page.getByLabel('Réglé le').fill('09/11/2026');
    await regler().click();
    await question().getByRole('button', { name: 'Régler le décompte' }).click();
    await vi.waitFor(() => expect(page.url()).toMatch(new RegExp(`#/transport/chauffeurs/${ALPHA}$`)));
    const ecrits = await depuis(avant);
    expect(ecrits.map((e) => e.type)).toEqual(['reglements_chauffeur', 'lignes_reglement_chauffeur', 'lignes_reglement_chauffeur']);
    expect(ecrits[0]!.data).toMatchObject({ verse: 150000, solde_reporte: 50000, salaire_mois: null });
    expect(ecrits.slice(1).map((e) => [e.data.voyage_id, e.data.du])).toEqual([[id(11), 100000], [id(10), 100000]]);
  });

  it('keeps the screen with the rule\'s sentence beside the button when an unloading arrived since it was filled', async () => {
    const siguiri = (await lire(`SELECT id, depot_id, tarif FROM destinations WHERE id = '${SIGUIRI}'`))[0]!;
    const v = voyageDEssai(creer, id(12), 'KVR/26/040', '2026-11-06', { marketeur: MARKETEUR, station: STATION, destination: siguiri, camion: CAMION_T, chauffeur: ALPHA });
    await ecrire([{ ...v, donnees: { ...v.donnees, prime: 100000 } }]);
    await ecrire([{ table: 'voyages', operation: 'PATCH', id: id(12), donnees: { charge_litres: 33000, charge_le: '2026-11-07', km_depart: null } }]);
    await aller(`/transport/chauffeurs/${ALPHA}/decompte`);
    const voyages = page.getByRole('group', { name: 'Les voyages à régler' });
    await expect.poll(() => voyages.innerText()).toContain('prime 100\u202F000 · contre-plein au dépotage');
    await page.getByText('Un contre-plein pas encore connu se réglera au décompte suivant, s\'il y en a un.').waitFor();
    await ecrire([
      { table: 'voyages', operation: 'PATCH', id: id(12), donnees: { depote_litres: 32900, depote_le: '2026-11-08', contre_plein_litres: 100, bon_signe: 1 } },
    ]);
    const avant = (await enAttente()).length;
    await regler().click();
    await question().getByRole('button', { name: 'Régler le décompte' }).click();
    await page.getByText('Le voyage KVR/26/040 a changé depuis : rouvrez le décompte pour le régler.').waitFor();
    expect(page.url()).toContain('/decompte');
    expect(await depuis(avant)).toEqual([]);
  });
});

describe("a deactivated driver's card", () => {
  it('offers to reactivate him and, with no trip nor settlement, to delete him, then opens the list', async () => {
    // The record gestures go to a profile with the gesture "fiches".
    await page.evaluate(() => window.essaiChauffeurs.poserLesGestes(['fiches']));
    await aller(`/transport/chauffeurs/${BINTA}`);
    await page.getByRole('heading', { name: 'Binta Camara', level: 1 }).waitFor();
    expect(await page.locator('.tete-de-fiche').getByText('Désactivé', { exact: true }).count()).toBe(1);
    await page.getByRole('button', { name: 'Réactiver' }).waitFor();
    const avant = (await enAttente()).length;
    await page.getByRole('button', { name: 'Supprimer' }).click();
    await page.getByRole('dialog').getByRole('button', { name: /^Supprimer/ }).click();
    await page.getByRole('heading', { name: 'Chauffeurs', level: 1 }).waitFor();
    expect(await depuis(avant)).toMatchObject([{ op: 'DELETE', type: 'chauffeurs', id: BINTA }]);
  });
});

// A supply file's card in Chromium, over the worker's real database filled by the real server
// (navigateur/pages/listesMarketeur.tsx, the module's real routes), with a request of two files, a file
// started by its ship and a closed file of one sommier: an unknown id, the missing papers of a file
// started by its ship and what a read-only profile sees of them, the checks of the step forms, a proforma
// for the whole request refused then saved, the head of a closed file, the panel beside the card, the
// sommiers an arrival just created, and the main action by the rights on the sommiers. The tests' lots wait in the queue. The page's clock is 9 November 2026. Screenshots at both sizes.
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, type NavigateurOuvert } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9500000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const DEMANDE = id(1);
const ESSENCE_DEMANDEE = id(2);
const GASOIL_DEMANDE = id(3);
const SEA_STAR = id(4);
const PAR_SON_BATEAU = id(5);
const CAP_VERT = id(6);
const CLOS = id(7);
const INCONNU = id(99);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const aller = (adresse: string) => allerDansLesListes(page, adresse);
const adresse = () => page.evaluate(() => location.hash.slice(1));
const lots = async () => Number((await lire('SELECT COUNT(DISTINCT lot) AS n FROM file_envois'))[0]!.n);
const zones = (niveaux: Record<string, string>) => page.evaluate((z) => window.essaiListesBons.poserLesZones(z), niveaux);

const titre = () => page.getByRole('heading', { level: 1 });
const etape = (rang: number) => page.locator('.etapes-du-dossier > li').nth(rang);
const bouton = (nom: string) => page.getByRole('button', { name: nom, exact: true });
const champ = (libelle: string) => page.getByLabel(libelle, { exact: true });
/** The help or error line under a labelled field's group. */
const ligneSous = (libelle: string): Locator =>
  champ(libelle).locator('xpath=ancestor::div[contains(concat(" ", @class, " "), " f ")][1]/div[contains(@class, "help")]');
const barre = () => page.locator('.barre-saisie');
const panneau = (nom: string) => page.getByRole('complementary', { name: nom });

const dossier = (ligneId: string, produit: string, colonnes: Ligne) =>
  creer('dossiers_reception', ligneId, {
    produit_id: produit, demande_id: null, pretention_tonnes: null, pretention_le: null, validee_tonnes: null, validee_le: null, ...colonnes,
  });
const sommier = (ligneId: string, reception: string, dossierId: string, code: string, ferme: boolean) =>
  creer('sommiers', ligneId, {
    reception_id: reception, dossier_id: dossierId, produit_id: 'gasoil', code, reference_sgp: null, ouvert_le: '2026-11-02',
    quantite_litres: 344_400, ferme_le: ferme ? '2026-11-08' : null, ferme_motif: ferme ? 'Vidé' : null, ferme_reste_litres: ferme ? 0 : null,
  });

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-dossier-reception.db'));
  await attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, 'SELECT id FROM produits');
  await page.evaluate(() => window.essaiListesBons.deconnecter());
  await ecrire([
    dossier(ESSENCE_DEMANDEE, 'essence', { demande_id: DEMANDE, pretention_tonnes: 500, pretention_le: '2026-10-20', validee_tonnes: 480, validee_le: '2026-10-25' }),
    dossier(GASOIL_DEMANDE, 'gasoil', { demande_id: DEMANDE, pretention_tonnes: 300, pretention_le: '2026-10-20' }),
    creer('receptions', SEA_STAR, { bateau: 'Sea Star', arrivee_le: '2026-11-02', depot_id: null }),
    dossier(PAR_SON_BATEAU, 'gasoil', {}),
    sommier(id(10), SEA_STAR, PAR_SON_BATEAU, '4101', false),
    creer('receptions', CAP_VERT, { bateau: 'Cap Vert', arrivee_le: '2026-10-02', depot_id: null }),
    dossier(CLOS, 'gasoil', { pretention_tonnes: 300, pretention_le: '2026-09-01', validee_tonnes: 300, validee_le: '2026-09-05' }),
    sommier(id(11), CAP_VERT, CLOS, '3901', true),
  ]);
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe("a supply file's card", () => {
  it('replaces an unknown id by the list, which Back does not leave for it', async () => {
    await aller(`/marketeur/receptions/${CLOS}`);
    await expect.poll(() => titre().textContent()).toBe('Cap Vert · gasoil');
    expect(await page.locator('.titre-ecran .pill').first().textContent()).toBe('Clos, sommier fermé');
    await aller(`/marketeur/receptions/${INCONNU}`);
    await expect.poll(adresse).toBe('/marketeur/receptions');
    await page.goBack();
    await expect.poll(adresse).toBe(`/marketeur/receptions/${CLOS}`);
  });

  it("completes the missing guarantee of a file started by its ship, whose handing turns done by itself", async () => {
    await aller(`/marketeur/receptions/${PAR_SON_BATEAU}`);
    await expect.poll(() => titre().textContent()).toBe('Sea Star · gasoil');
    expect(await etape(3).textContent()).toBe('Garantie obtenuepas saisiCompléter');
    expect(await etape(4).textContent()).toBe('Garantie remise à la SONAPaprès la garantiepas saisie');
    const facture = panneau('La facture de la SONAP');
    expect(await facture.locator('dd').allTextContents()).toEqual(['pas encore saisie', '·', expect.stringMatching(/ GNF$/), 'échéance le 01/01/2027']);
    expect(await facture.locator('dt').nth(2).textContent()).toMatch(/^Attendulitres des sommiers × \d[\d\u202f]*$/);
    expect(await facture.getByRole('link', { name: 'Voir les factures reçues' }).getAttribute('href')).toBe(
      `#/marketeur/factures-recues?dossier=${PAR_SON_BATEAU}&periode=tout`,
    );
    expect(await facture.getByRole('link', { name: "La saisie de l'arrivée" }).getAttribute('href')).toBe(
      `#/marketeur/receptions/${PAR_SON_BATEAU}/arrivee?bateau=${SEA_STAR}`,
    );
    await capturerSurLesDeuxCoques(page, 'dossier-par-son-bateau', () => etape(3).getByRole('button', { name: 'Compléter' }));
    await etape(3).getByRole('button', { name: 'Compléter' }).click();
    await champ('Montant').fill('900 000 000');
    const avant = await lots();
    await bouton('Enregistrer').click();
    await expect.poll(() => ligneSous('Obtenue le').textContent()).toBe("Donnez la date d'obtention de la garantie.");
    expect(await lots()).toBe(avant);
    await champ('Obtenue le').fill('03/11/2026');
    await bouton('Enregistrer').click();
    await expect.poll(() => etape(4).textContent()).toBe('Garantie remise à la SONAPRemise');
    expect(await lots()).toBe(avant + 1);
  });

  it('refuses a proforma of 0 francs under its amount, writing nothing, beside the other open files', async () => {
    await aller(`/marketeur/receptions/${ESSENCE_DEMANDEE}`);
    await champ('Montant').waitFor();
    const autres = panneau('Les autres dossiers ouverts');
    expect(await autres.getByRole('link').allTextContents()).toEqual(['Demande du 20/10 · gasoil', 'Sea Star · gasoil']);
    expect(await autres.locator('li .sous').first().textContent()).toBe('300 t demandées, validation attendue');
    expect(await etape(2).getByRole('group', { name: 'Le papier vaut pour' }).getByRole('button').allTextContents()).toEqual([
      'Ce dossier',
      "Toute la demande : l'essence et le gasoil",
    ]);
    await champ('Montant').fill('0');
    const avant = await lots();
    await bouton('Noter la proforma').click();
    await expect.poll(() => ligneSous('Montant').textContent()).toBe('Le montant de la proforma est plus grand que zéro.');
    expect(await lots()).toBe(avant);
    await capturerSurLesDeuxCoques(page, 'dossier-proforma', async () => {
      await champ('Montant').fill('0');
      await bouton('Noter la proforma').click();
      await ligneSous('Montant').getByText('Le montant de la proforma est plus grand que zéro.').waitFor();
    });
  });

  it('saves a proforma for the whole request once every file of it is validated, its guarantee then starting on the whole request', async () => {
    const pourLaDemande = async () => {
      await aller(`/marketeur/receptions/${ESSENCE_DEMANDEE}`);
      await etape(2).getByRole('button', { name: "Toute la demande : l'essence et le gasoil" }).click();
      await champ('N° de la proforma').fill('PF-26-1110');
      await champ('Montant').fill('900 000 000');
      await barre().getByRole('button', { name: 'Noter la proforma' }).click();
    };
    await pourLaDemande();
    await expect.poll(() => etape(2).getByRole('alert').textContent()).toBe('La proforma vient après la quantité validée par la SONAP.');
    await aller(`/marketeur/receptions/${GASOIL_DEMANDE}`);
    await champ('Tonnes validées').fill('300');
    await barre().getByRole('button', { name: 'Noter la quantité validée' }).click();
    await expect.poll(() => etape(1).locator('.valeur').textContent()).toMatch(/^300 t · /);
    await pourLaDemande();
    await expect.poll(() => etape(2).locator('.sous').textContent()).toBe("PF-26-1110, pour l'essence et le gasoil");
    expect(await etape(3).getByRole('button', { name: /^Toute la demande/ }).getAttribute('aria-pressed')).toBe('true');
    expect(await barre().getByRole('button', { name: 'Noter la garantie obtenue' }).count()).toBe(1);
  });

  it('highlights the sommiers an arrival just created', async () => {
    await aller(`/marketeur/receptions/${PAR_SON_BATEAU}/arrivee`);
    await bouton('Ajouter un sommier de gasoil').click();
    await champ('Numéro SGP du deuxième sommier de gasoil').fill('4102');
    await champ('Quantité du deuxième sommier de gasoil, en litres').fill('100000');
    await bouton("Noter l'arrivée et les sommiers").click();
    await expect.poll(() => page.getByRole('status').filter({ hasText: 'Arrivée notée' }).textContent()).toBe('Arrivée notée : un sommier ouvert.');
    const rangees = page.getByRole('table', { name: 'Les sommiers de ce dossier' }).locator('tbody tr');
    await expect.poll(() => rangees.evaluateAll((trs) => trs.map((tr) => `${tr.querySelector('a')?.textContent}:${tr.className}`))).toEqual([
      '4101:',
      '4102:nouveau',
    ]);
  });

  it('says why a file awaiting its ship presses when its product runs low', async () => {
    await ecrire([{ table: 'reglages_marketeur', operation: 'PATCH', id: session.abonne.id, donnees: { seuil_bas_gasoil_litres: 1_000_000 } }]);
    await aller(`/marketeur/receptions/${GASOIL_DEMANDE}`);
    const presse = panneau('Pourquoi ce dossier presse');
    await expect.poll(() => presse.locator('p').textContent()).toMatch(
      /^Le gasoil n'a plus que 444.400.L en 2 sommiers\. Un bon de commande de gasoil de plus de 444.400.L ne peut pas être servie avant cette réception\.$/,
    );
    expect(await presse.getByRole('link').allTextContents()).toEqual(['Le dossier Sea Star · gasoil']);
    await ecrire([{ table: 'reglages_marketeur', operation: 'PATCH', id: session.abonne.id, donnees: { seuil_bas_gasoil_litres: 0 } }]);
  });

  it('shows the comparison with the SGP by the rights on the sommiers, and to a reading profile only grey lines', async () => {
    await aller(`/marketeur/receptions/${PAR_SON_BATEAU}`);
    await barre().getByRole('link', { name: 'Comparer avec la situation de la SGP' }).waitFor();
    await zones({ sommiers: 'lecture' });
    await expect.poll(() => barre().getByRole('link').count()).toBe(0);
    expect(await etape(0).getByRole('button', { name: 'Compléter' }).count()).toBe(1);
    await zones({ sommiers: 'lecture', receptions: 'lecture' });
    await expect.poll(() => page.getByRole('button', { name: 'Compléter' }).count()).toBe(0);
    expect(await etape(0).textContent()).toBe('Prétention envoyée à la SONAPpas saisi');
    expect(await barre().getByRole('button').allTextContents()).toEqual(['Retour : réceptions']);
    await zones({});
  });
});

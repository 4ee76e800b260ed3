// The reception list in Chromium over the worker's real database (navigateur/pages/listesMarketeur.tsx),
// which the real server fills: first with no supply file, then with a ship that brought two products, one
// of whose files is closed. The page's clock is 9 November 2026. Screenshots at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, type NavigateurOuvert } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9300000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const BATEAU = id(1);
const ESSENCE = id(2);
const GASOIL = id(3);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const aller = (adresse: string) => allerDansLesListes(page, adresse);

const chiffre = (libelle: string) => page.locator('.kpi').filter({ has: page.getByText(libelle, { exact: true }) });
const onglets = () => page.getByRole('tab').allTextContents();
const table = () => page.getByRole('table', { name: 'Liste des dossiers de réception' });

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-receptions.db'));
  await arrive('SELECT id FROM produits');
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the reception list', () => {
  it('says there is nothing with no supply file', async () => {
    await aller('/marketeur/receptions');
    await table().getByText('Aucun dossier dans cet état.').waitFor();
    expect(await chiffre('Dossiers en cours').locator('.sub').textContent()).toBe('Aucun');
    expect(await chiffre('Garantie à obtenir').locator('.sub').textContent()).toBe('Rien à obtenir');
    expect(await chiffre('Sommiers ouverts').locator('.val').textContent()).toBe('0');
    expect(await chiffre('Reçu en novembre').locator('.sub').textContent()).toBe('Aucun bateau');
    expect(await onglets()).toEqual(['Tous0', 'En cours0', 'Sommiers ouverts0', 'Clos0']);
    await capturerSurLesDeuxCoques(page, 'liste-receptions-vide', () => table().getByText('Aucun dossier dans cet état.'));
  });

  it('names a ship of two products on its group even where one of its files shows', async () => {
    const dossier = (ligneId: string, produit: string) =>
      creer('dossiers_reception', ligneId, {
        produit_id: produit, demande_id: null, pretention_tonnes: 750, pretention_le: '2026-10-20', validee_tonnes: 750, validee_le: '2026-10-25',
      });
    const sommier = (ligneId: string, dossierId: string, produit: string, code: string) =>
      creer('sommiers', ligneId, {
        reception_id: BATEAU, dossier_id: dossierId, produit_id: produit, code, reference_sgp: null, ouvert_le: '2026-11-02',
        quantite_litres: 900_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
      });
    await ecrire([
      creer('receptions', BATEAU, { bateau: 'Sea Star', arrivee_le: '2026-11-02', depot_id: null }),
      dossier(ESSENCE, 'essence'),
      dossier(GASOIL, 'gasoil'),
      sommier(id(10), ESSENCE, 'essence', '4101'),
      sommier(id(11), GASOIL, 'gasoil', '4102'),
    ]);
    await ecrire([{ table: 'sommiers', operation: 'PATCH', id: id(10), donnees: { ferme_le: '2026-11-08', ferme_motif: 'Vidé', ferme_reste_litres: 0 } }]);
    await aller('/marketeur/receptions?onglet=clos');
    await expect.poll(onglets).toEqual(['Tous2', 'En cours0', 'Sommiers ouverts1', 'Clos1']);
    await expect.poll(() => table().locator('tbody tr:not(:has(td.grp))').count()).toBe(1);
    expect(await table().locator('td.grp').allTextContents()).toEqual(['Sea Star · arrivé le 02/11/2026 · deux produits']);
    await aller('/marketeur/receptions');
    await expect.poll(() => table().locator('tbody tr').count()).toBe(3);
    await capturerSurLesDeuxCoques(page, 'liste-receptions', () => table().locator('td.grp').first());
  });
});

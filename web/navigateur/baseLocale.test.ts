// The page's local database against the company's real server, in Chromium: signed in as the application
// does, lots written offline wait in the queue, leave in entry order when the network returns, and a lot
// the server refuses comes back down the stream as a refusal row while its own row disappears.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Ecriture } from '../src/domaine';
import { attendreQue, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { demarrerLeServeur, MOT_DE_PASSE, type ServeurDEssai, TELEPHONE } from './serveur';

let serveur: ServeurDEssai;
let navigateur: NavigateurOuvert;
let page: Page;
beforeAll(async () => {
  serveur = await demarrerLeServeur(null);
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(`${serveur.adresse}/navigateur/pages/baseLocale.html`);
  await page.waitForFunction(() => window.essaiBaseLocale !== undefined);
});
afterAll(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});

const releve = () => page.evaluate(() => window.essaiBaseLocale.releve());
const attendre = (condition: string) => page.waitForFunction(`(() => { const r = window.essaiBaseLocale.releve(); return ${condition}; })()`);

const rappel = (n: number, abonneId: string, utilisateurId: string): Ecriture => ({
  table: 'rappels_alertes',
  operation: 'PUT',
  id: `b0000000-0000-4000-8000-${String(n).padStart(12, '0')}`,
  donnees: { abonne_id: abonneId, utilisateur_id: utilisateurId, signature: `alerte-${n}`, jusquau: '2026-11-16', cree_le: '2026-11-09T10:52:00.000Z' },
});

it('keeps lots written offline, sends them in order when the network returns, and brings a refusal back', async () => {
  await page.evaluate(
    ([telephone, provisoire]) => window.essaiBaseLocale.ouvrir(telephone, provisoire, 'definitif-1', 'essai-base-locale.db'),
    [TELEPHONE, MOT_DE_PASSE] as const,
  );
  await attendre('r.etat.enLigne && r.etat.premiereDescenteFaite');
  const { session } = await releve();

  await page.context().setOffline(true);
  await attendre('!r.etat.enLigne && r.etat.sansReseauDepuis !== null');
  const autreSociete = 'a0000000-0000-4000-8000-00000000ffff';
  await page.evaluate((e) => window.essaiBaseLocale.ecrire([e]), rappel(1, session.abonne.id, session.utilisateur.id));
  await page.evaluate((e) => window.essaiBaseLocale.ecrire([e]), rappel(2, session.abonne.id, session.utilisateur.id));
  // Accepted here, where the write names its own company; refused by the server, which knows the session's.
  const refuse = rappel(3, autreSociete, session.utilisateur.id);
  await page.evaluate((e) => window.essaiBaseLocale.ecrire([e], { abonneId: e.donnees!.abonne_id as string }), refuse);
  await attendre('r.envois.at(-1).length === 3');
  const lots = (await releve()).envois.at(-1)!;

  await page.context().setOffline(false);
  await attendre('r.envois.at(-1).length === 0 && r.etat.enLigne');
  const { envois, etat } = await releve();
  expect(envois.slice(envois.findIndex((e) => e.length === 3))).toEqual([lots, lots.slice(1), lots.slice(2), []]);
  expect(etat).toMatchObject({ sansReseauDepuis: null, erreurEnvoi: null });
  expect(etat.envoyes.map((e) => e.lot)).toEqual(lots.slice(0, 2));

  const lire = (sql: string, parametres: unknown[] = []) =>
    page.evaluate(([sql, parametres]) => window.essaiBaseLocale.lire(sql, parametres), [sql, parametres] as const);
  await attendreQue(
    page,
    async (id) => (await window.essaiBaseLocale.lire('SELECT id FROM envois_refuses WHERE ligne_id = ?', [id])).length === 1,
    refuse.id,
  );
  expect(await lire('SELECT signature FROM rappels_alertes ORDER BY signature')).toEqual([
    { signature: 'alerte-1' },
    { signature: 'alerte-2' },
  ]);
  expect(await lire('SELECT code, table_cible FROM envois_refuses WHERE ligne_id = ?', [refuse.id])).toEqual([
    { code: 'autre_abonne', table_cible: 'rappels_alertes' },
  ]);
  expect((await releve()).sessionTerminee).toBe(false);
});

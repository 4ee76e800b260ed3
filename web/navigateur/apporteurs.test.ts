// The business bringer's form in Chromium over the worker's real database (the module's test page
// navigateur/pages/listesMarketeur.tsx, with the real route table), which the real server fills with two
// clients and three stations, one of them brought by a known person. The page's clock is 9 November 2026.
// Screenshots at both sizes, in both shells.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, type NavigateurOuvert } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e1050000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const KALOUM = id(1);
const ECOLE = id(2);
const MATAM = id(10);
const DIXINN = id(11);
const BOKE = id(12);
const ALPHA = id(20);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiListesBons.lire(s), sql);
const arrive = (sql: string) => attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, sql);
const ecrire = (ecritures: Ecriture[]) =>
  page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const erreur = () => page.locator('.help.er');

const client = (ligneId: string, nom: string) =>
  creer('clients', ligneId, { nom, genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 });
const station = (ligneId: string, clientId: string, nom: string, destinationId: string, apporteur: string | null) =>
  creer('stations_client', ligneId, {
    client_id: clientId, nom, destination_id: destinationId, adresse: null, gerant: null, gerante: null, telephone_gerant: null,
    remise_essence: 0, remise_gasoil: 0, apporteur_id: apporteur, apporteur_par_litre: apporteur ? 2500 : null, actif: 1,
  });

beforeAll(async () => {
  ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-apporteurs.db'));
  await arrive('SELECT id FROM destinations');
  const [destination] = await lire('SELECT id FROM destinations ORDER BY ordre LIMIT 1');
  await ecrire([
    creer('apporteurs', ALPHA, { nom: 'Alpha Diallo', telephone: null, actif: 1 }),
    client(KALOUM, 'Total Kaloum'),
    client(ECOLE, 'École de Boké'),
    station(MATAM, KALOUM, 'Matam', String(destination!.id), null),
    station(DIXINN, KALOUM, 'Dixinn', String(destination!.id), ALPHA),
    station(BOKE, ECOLE, 'École de Boké', String(destination!.id), null),
  ]);
  // The form's lot waits in the queue, where the test reads it.
  await page.evaluate(() => window.essaiListesBons.deconnecter());
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the business bringer form', () => {
  it('offers the free stations first and a station already brought switched off', async () => {
    await allerDansLesListes(page, '/marketeur/ceux-qui-rapportent-l-affaire/nouveau');
    const stations = page.locator('.stations-a-cocher label');
    await expect.poll(() => stations.allTextContents()).toEqual(['École de Boké', 'Matam, Total Kaloum', 'Dixinn, Total Kaloum · déjà Alpha Diallo']);
    await capturerSurLesDeuxCoques(page, 'formulaire-apporteur', () => page.getByLabel('Prénom et nom'));
  });

  it('refuses another amount of 0 for a ticked station, then writes the person and its station in one lot', async () => {
    await page.getByLabel('Prénom et nom').fill('Mariama Bah');
    await page.getByLabel('Matam, Total Kaloum').check();
    await page.getByRole('button', { name: 'Autre', exact: true }).click();
    await page.getByLabel('Montant par litre, en GNF').fill('0');
    await page.getByRole('button', { name: 'Enregistrer la personne' }).click();
    await expect.poll(() => erreur().textContent()).toBe('Le montant par litre est plus grand que zéro.');
    const avant = Number((await lire('SELECT coalesce(max(lot), 0) AS n FROM file_envois'))[0]!.n);
    await page.getByRole('button', { name: '50 GNF', exact: true }).click();
    await page.getByRole('button', { name: 'Enregistrer la personne' }).click();
    await page.getByText("Personne qui rapporte l'affaire enregistrée : Mariama Bah, une station.").waitFor();
    const [matam] = await lire(`SELECT apporteur_id, apporteur_par_litre FROM stations_client WHERE id = '${MATAM}'`);
    const [personne] = await lire("SELECT id FROM apporteurs WHERE nom = 'Mariama Bah'");
    expect(matam).toEqual({ apporteur_id: personne!.id, apporteur_par_litre: 5000 });
    const lots = await lire(`SELECT lot, changement FROM file_envois WHERE lot > ${avant} ORDER BY entree`);
    expect(new Set(lots.map((l) => l.lot)).size).toBe(1);
    expect(lots.map((l) => JSON.parse(String(l.changement)) as { type: string; op: string }).map((c) => `${c.type} ${c.op}`)).toEqual([
      'apporteurs PUT',
      'stations_client PATCH',
    ]);
  });
});

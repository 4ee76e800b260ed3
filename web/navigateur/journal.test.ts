// The gesture journal and the alert reminders in Chromium, over the worker's real database and the real
// server on a loopback port: a note printed on this device shows no name until the server's journal comes
// down, then its uploader's; an alert set aside leaves the list, another person's reminder hides nothing,
// and the server accepts the reminder the device accepted.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture } from '../src/domaine';
import { type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { annulationDeCharge, chargeDEssai } from './pages/fiches';
import { accesDeSynchro, demarrerLeServeur, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/journal.html';
const CHARGE = 'b1000000-0000-4000-8000-000000000001';
const AUTRE_PERSONNE = 'c1000000-0000-4000-8000-000000000009';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin);
  session = await serveur.connecter('0f8fad5b-d9cb-469f-a165-70867728950e');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiJournal !== undefined);
  await page.evaluate(([s, bon]) => window.essaiJournal.preparer('essai-journal.db', s as never, bon), [session, CHARGE] as const);
});
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

const contexte = (utilisateurId: string | null): ContexteEcriture => ({
  abonneId: session.abonne.id,
  utilisateurId,
  appareilId: session.appareil.id,
  emetteur: session.appareil.emetteur,
  maintenant: '2026-11-09T10:52:00.000Z',
});
const ecrire = (ecritures: Ecriture[], c: ContexteEcriture) =>
  page.evaluate(([e, c]) => window.essaiJournal.ecrire(e, c), [ecritures, c] as const);
const lire = (sql: string, parametres: unknown[] = []) =>
  page.evaluate(([sql, p]) => window.essaiJournal.lire(sql, p), [sql, parametres] as const);
const alertes = () => page.getByRole('list', { name: 'Alertes du jour' }).getByRole('listitem').allTextContents();
const annuleePar = () => page.getByLabel('Annulée par').textContent();

describe('the alert reminders', () => {
  it("hide the alert the person set aside, and not for another person's reminder", async () => {
    await expect.poll(alertes).toEqual([
      'Gasoil bientôt épuisé Rappeler dans 7 jours',
      'Écart sur le sommier 4521 Rappeler dans 7 jours',
    ]);
    const rappelDUnAutre: Ecriture = {
      table: 'rappels_alertes',
      operation: 'PUT',
      id: 'd1000000-0000-4000-8000-000000000001',
      donnees: {
        abonne_id: session.abonne.id,
        utilisateur_id: AUTRE_PERSONNE,
        signature: 'sommier_bas:gasoil',
        jusquau: '2026-11-16',
        cree_le: '2026-11-09T10:00:00.000Z',
      },
    };
    await ecrire([rappelDUnAutre], contexte(null));
    const ecart = page.getByRole('listitem').filter({ hasText: 'Écart sur le sommier' });
    await ecart.getByRole('button', { name: 'Rappeler dans 7 jours' }).click();
    await expect.poll(alertes).toEqual(['Gasoil bientôt épuisé Rappeler dans 7 jours']);
    const miens = 'SELECT signature, jusquau, cree_le FROM rappels_alertes WHERE utilisateur_id = ?';
    expect(await lire(miens, [session.utilisateur.id])).toEqual([
      { signature: 'ecart_sommier:s1', jusquau: '2026-11-16', cree_le: '2026-11-09T10:52:00.000Z' },
    ]);
  });
});

describe('the gesture journal', () => {
  it('names no one under a cancellation until the server has it, then its uploader; the reminder stays', async () => {
    const charge = chargeDEssai(CHARGE, session.abonne.id, '2026-11-09T10:50:00.000Z');
    const annulation = annulationDeCharge(CHARGE, '2026-11-09T10:52:00.000Z', session.utilisateur.id);
    await ecrire([charge], contexte(session.utilisateur.id));
    await ecrire([annulation], contexte(session.utilisateur.id));
    expect(await annuleePar()).toBe('—');

    await page.evaluate((a) => window.essaiJournal.synchroniser(a), accesDeSynchro(serveur, session));
    await expect.poll(annuleePar, { timeout: 15_000 }).toBe('A. Camara');
    await page.screenshot({ path: '../build/captures/journal-1366.png' });
    // The server accepted this person's reminder and refused the one written in another's name.
    await expect.poll(() => lire('SELECT utilisateur_id FROM rappels_alertes'), { timeout: 5_000 }).toEqual([
      { utilisateur_id: session.utilisateur.id },
    ]);
    expect(await alertes()).toEqual(['Gasoil bientôt épuisé Rappeler dans 7 jours']);
    expect(navigateur.erreurs).toEqual([]);
  });
});

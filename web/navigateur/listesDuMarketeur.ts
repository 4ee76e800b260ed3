// What the browser tests over the marketer's list page (pages/listesMarketeur.tsx) share: the page opened
// over a fresh database that the real server fills, an address inside it, and a capture of a list in both
// shells.
import type { Locator, Page } from 'playwright-core';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { accesDeSynchro, demarrerLeServeur, type ServeurDEssai, type SessionDEssai } from './serveur';

const LISTES = '/navigateur/pages/listesMarketeur.html';

export interface ListesOuvertes {
  navigateur: NavigateurOuvert;
  serveur: ServeurDEssai;
  page: Page;
  session: SessionDEssai;
}

/**
 * The page at 1366×768 over database `fichier`, once the first download brought the settings row; `adresse`:
 * another page answering as the list page does.
 */
export async function ouvrirLesListes(fichier: string, adresse = LISTES): Promise<ListesOuvertes> {
  const navigateur = await ouvrirLeNavigateur({ essais: true });
  const page = await navigateur.ouvrirUnOnglet(adresse);
  const serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  const session = await serveur.connecter('2f8fad5b-d9cb-469f-a165-70867728950e');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiListesBons !== undefined);
  await page.evaluate(([f, s]) => window.essaiListesBons.preparer(f, s as never), [fichier, session] as const);
  await page.evaluate((a) => window.essaiListesBons.synchroniser(a), accesDeSynchro(serveur, session));
  await attendreQue(page, async (q) => (await window.essaiListesBons.lire(q)).length > 0, 'SELECT id FROM reglages_marketeur');
  return { navigateur, serveur, page, session };
}

/** Goes to an address of the page's routes. */
export async function allerDansLesListes(page: Page, adresse: string): Promise<void> {
  await page.evaluate((a) => {
    location.hash = a;
  }, adresse);
}

/**
 * The screen at 1366×768 in the desktop shell, then at 390×844 in the phone shell, which shows it too.
 * `attendre`: what shows once a shell is drawn, or, for a form, which a new shell starts afresh, what
 * brings it back to what was captured.
 */
export async function capturerSurLesDeuxCoques(page: Page, nom: string, attendre: () => Locator | Promise<unknown>): Promise<void> {
  const retrouver = async () => {
    const attendu = attendre();
    await ('waitFor' in attendu ? attendu.waitFor() : attendu);
  };
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
  await retrouver();
  await capturerALaTaille(page, nom, 390, 844);
  await page.evaluate(() => window.essaiListesBons.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await retrouver();
}

// What the tests of the marketer's test page (pages/listesMarketeur.tsx) share: a screen captured in
// both shells.
import type { Locator, Page } from 'playwright-core';
import { capturerALaTaille } from './chromium';

/** The screen at 1366×768 in the desktop shell, then at 390×844 in the phone shell, which shows it too. */
export async function capturerSurLesDeuxCoques(page: Page, nom: string, attendre: () => Locator): Promise<void> {
  await capturerALaTaille(page, nom, 1366, 768);
  await page.evaluate(() => window.essaiListesBons.montrer('telephone'));
  await attendre().waitFor();
  await capturerALaTaille(page, nom, 390, 844);
  await page.evaluate(() => window.essaiListesBons.montrer('poste'));
  await page.setViewportSize({ width: 1366, height: 768 });
  await attendre().waitFor();
}

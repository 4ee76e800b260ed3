// The new-version watch outside the desktop host: the service worker's start, the search for a newer
// version, whether one has arrived and waits, and the reload on it. The service worker itself comes with
// its own build; until then nothing is registered and no version ever arrives.
import { dansLaCoque } from '../appareil';
import { etatPartage } from './etatPartage';

const arrivee = etatPartage(false);

/**
 * Once, when the application starts: inside the host, every registration of the origin is removed. A
 * failure is only logged: the application starts all the same.
 */
export async function lancerLeServiceWorker(): Promise<void> {
  if (!('serviceWorker' in navigator) || !dansLaCoque()) return;
  try {
    const inscriptions = await navigator.serviceWorker.getRegistrations();
    await Promise.all(inscriptions.map((inscription) => inscription.unregister()));
  } catch (erreur) {
    console.error('Le service worker ne se retire pas :', erreur);
  }
}

/** Asks now whether a newer version exists. */
export function chercherLaNouvelleVersion(): void {}

/** A newer version has arrived and waits. */
export function useNouvelleVersion(): boolean {
  return arrivee.useValeur();
}

/** The banners' "Recharger": reloads the page. */
export function rechargerSurLaNouvelleVersion(): void {
  location.reload();
}

/** Tests only: a newer version has arrived, or not. */
export function poserLaNouvelleVersionPourEssai(arrive: boolean): void {
  arrivee.poser(arrive);
}

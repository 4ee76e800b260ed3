// The new-version watch outside the desktop host: the service worker's start, the search for a newer
// version, whether one has arrived and waits, and the reload on it. A newer version installs in the
// background and waits: it takes over only on "Recharger", or once every page of the application is closed.
// Inside the host there is no service worker: the host carries and updates the application itself.
import { Workbox } from 'workbox-window';
import { dansLaCoque } from '../appareil';
import { etatPartage } from './etatPartage';

/** Between two searches while the application is open. */
export const ATTENTE_ENTRE_DEUX_RECHERCHES = 3_600_000;
/** Back in the foreground, a search only when the last one is older than this. */
const ATTENTE_AU_RETOUR = 600_000;

const arrivee = etatPartage(false);
let inscription: ServiceWorkerRegistration | undefined;
/** Tells the waiting version to take over; known once the registration started. */
let passerALaNouvelle: (() => void) | undefined;
let derniereRecherche = 0;

/**
 * Once, when the application starts, before anything is drawn. Inside the host, every registration of
 * the origin is removed and nothing is registered; elsewhere `/sw.js` is registered at once and watched.
 * A failure is only logged or ignored: the application starts all the same.
 */
export async function lancerLeServiceWorker(): Promise<void> {
  if (!('serviceWorker' in navigator)) return;
  if (dansLaCoque()) {
    try {
      const inscriptions = await navigator.serviceWorker.getRegistrations();
      await Promise.all(inscriptions.map((ancienne) => ancienne.unregister()));
    } catch (erreur) {
      console.error('Le service worker ne se retire pas :', erreur);
    }
    return;
  }
  const travailleur = new Workbox('/sw.js', { scope: '/', type: 'classic' });
  // Installed here or by another page of the origin, or already waiting at this opening.
  travailleur.addEventListener('waiting', () => arrivee.poser(true));
  passerALaNouvelle = () => travailleur.messageSkipWaiting();
  void travailleur
    .register({ immediate: true })
    .then((obtenue) => {
      if (!obtenue) return;
      inscription = obtenue;
      chercherLaNouvelleVersion();
      setInterval(chercherLaNouvelleVersion, ATTENTE_ENTRE_DEUX_RECHERCHES);
      addEventListener('online', chercherLaNouvelleVersion);
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible' && Date.now() - derniereRecherche > ATTENTE_AU_RETOUR) {
          chercherLaNouvelleVersion();
        }
      });
    })
    .catch(() => {});
}

/** Asks the server now whether a newer version exists; nothing before the registration or while offline. */
export function chercherLaNouvelleVersion(): void {
  if (!inscription || !navigator.onLine) return;
  derniereRecherche = Date.now();
  inscription.update().catch(() => {});
}

/** A newer version has arrived and waits. */
export function useNouvelleVersion(): boolean {
  return arrivee.useValeur();
}

/** The banners' "Recharger": the waiting version takes over and the page reloads on it. */
export function rechargerSurLaNouvelleVersion(): void {
  const enAttente = inscription?.waiting;
  if (!passerALaNouvelle || !enAttente) {
    location.reload();
    return;
  }
  if (navigator.serviceWorker.controller) {
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
  } else {
    // A very first opening: no worker controls this page, so its taking over reloads nothing by itself.
    enAttente.addEventListener('statechange', () => {
      if (enAttente.state === 'activated') location.reload();
    });
  }
  passerALaNouvelle();
}

/** Tests only: a newer version has arrived, or not. */
export function poserLaNouvelleVersionPourEssai(arrive: boolean): void {
  arrivee.poser(arrive);
}

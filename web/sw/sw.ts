// The service worker of the installable application, `/sw.js`: it keeps every file of the build so that
// the application opens without a network, answers every navigation with the kept page except the
// server's API and synchronisation stream, and lets a newer version take over only when a page asks.
import { cleanupOutdatedCaches, createHandlerBoundToURL, precacheAndRoute, type PrecacheEntry } from 'workbox-precaching';
import { NavigationRoute, registerRoute } from 'workbox-routing';

declare const self: ServiceWorkerGlobalScope;
/** The files of the build and their revisions, written in at build time (outils/serviceWorker.ts). */
declare const __LISTE_DU_PRECACHE__: PrecacheEntry[];

self.addEventListener('message', (evenement) => {
  if ((evenement.data as { type?: unknown } | null)?.type === 'SKIP_WAITING') void self.skipWaiting();
});

precacheAndRoute(__LISTE_DU_PRECACHE__);
cleanupOutdatedCaches();
registerRoute(new NavigationRoute(createHandlerBoundToURL('index.html'), { denylist: [/^\/api\//, /^\/synchro\//] }));

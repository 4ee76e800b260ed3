// A test page for the marketer module in both shells, over the worker's real database, which the real
// server fills with the national reference data: the menu with its live counters, the main gesture and
// the phone tabs, as `MODULE_MARKETEUR` defines them; every screen is a heading naming its address.
// `essaiMarketeur.preparer` opens a fresh database file under a session the server gave, with a device
// code; `synchroniser` connects it to the server and `deconnecter` lets the test's lots wait in the queue.
import { useLocation } from 'react-router';
import { chargerDomaine } from '../../src/domaine';
import { MenuTelephone } from '../../src/socle/coques';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiMarketeur: EssaiDuMarketeur;
  }
}

function Ecran() {
  const { pathname } = useLocation();
  if (pathname === '/marketeur/menu') return <MenuTelephone />;
  return <h1>Écran {pathname}</h1>;
}

await chargerDomaine();
window.essaiMarketeur = essaiDuMarketeur((coque) => [{ path: '/marketeur/*', element: coque, children: [{ path: '*', element: <Ecran /> }] }], '#/marketeur');

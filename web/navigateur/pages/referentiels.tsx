// A test page for the marketer's reference data screen in both shells, over the worker's real database
// filled by the real server, with the module's real route table.
import { chargerDomaine } from '../../src/domaine';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiReferentiels: EssaiDuMarketeur;
  }
}

await chargerDomaine();
window.essaiReferentiels = essaiDuMarketeur(
  (coque, genre) => [{ path: '/marketeur', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR) }],
  '#/marketeur/referentiels',
);

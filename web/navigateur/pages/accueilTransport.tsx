// A test page for the haulier's home, alert list and search in both shells, over the worker's real database
// filled by the real server, with the module's real route table.
import { chargerDomaine } from '../../src/domaine';
import { TABLE_TRANSPORT } from '../../src/socle/routes/transport';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuTransport, essaiDuTransport } from './moduleTransport';

declare global {
  interface Window {
    essaiAccueilTransport: EssaiDuTransport;
  }
}

await chargerDomaine();
window.essaiAccueilTransport = essaiDuTransport(
  (coque, genre) => [{ path: '/transport', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE_TRANSPORT) : routesDuTelephone(TABLE_TRANSPORT) }],
  '#/transport',
);

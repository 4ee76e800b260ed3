// A test page for the haulier's trip card in both shells, over the worker's real database filled by
// the real server, with the module's real route table.
import { chargerDomaine } from '../../src/domaine';
import { TABLE_TRANSPORT } from '../../src/socle/routes/transport';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuTransport, essaiDuTransport } from './moduleTransport';

declare global {
  interface Window {
    essaiFicheVoyage: EssaiDuTransport;
  }
}

// The phone shows the workstation's card inside its frame (EcranDuBureau), as for a trip not on the road.
const TABLE = { ...TABLE_TRANSPORT, telephone: TABLE_TRANSPORT.telephone.filter((ecran) => ecran.chemin !== 'voyages/:id') };

await chargerDomaine();
window.essaiFicheVoyage = essaiDuTransport(
  (coque, genre) => [{ path: '/transport', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE) : routesDuTelephone(TABLE) }],
  '#/transport/voyages',
);

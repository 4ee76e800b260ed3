// A test page for the haulier's own phone screens, over the worker's real database filled by the real server,
// with the module's real route table in the phone shell; the test can make the next write fail once, as a full
// disk would.
import { chargerDomaine } from '../../src/domaine';
import { TABLE_TRANSPORT } from '../../src/socle/routes/transport';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { avecDesEchecs } from './moduleDEssai';
import { type EssaiDuTransport, essaiDuTransport } from './moduleTransport';

declare global {
  interface Window {
    essaiTelephoneTransport: EssaiDuTransport & {
      /** The next lot fails once, with nothing written. */
      echouer(): void;
    };
  }
}

await chargerDomaine();
window.essaiTelephoneTransport = avecDesEchecs(
  essaiDuTransport(
    (coque, genre) => [{ path: '/transport', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE_TRANSPORT) : routesDuTelephone(TABLE_TRANSPORT) }],
    '#/transport',
  ),
  () => true,
);

// A test page for the haulier's truck screens in both shells, over the worker's real database, with the
// module's real route table; the next write may be made to fail once, with nothing written.
import { chargerDomaine } from '../../src/domaine';
import { TABLE_TRANSPORT } from '../../src/socle/routes/transport';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuTransport, essaiDuTransport } from './moduleTransport';

declare global {
  interface Window {
    essaiCamions: EssaiDuTransport & {
      /** The next lot fails once, with nothing written. */
      echouerALaProchaineEcriture(): void;
    };
  }
}

await chargerDomaine();
const essai = essaiDuTransport(
  (coque, genre) => [{ path: '/transport', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE_TRANSPORT) : routesDuTelephone(TABLE_TRANSPORT) }],
  '#/transport/camions',
);
let echecs = 0;
window.essaiCamions = {
  ...essai,
  async preparer(fichier, session) {
    await essai.preparer(fichier, session);
    const base = essai.base();
    const ecrire = base.ecrire;
    base.ecrire = (ecritures, contexte) => {
      if (echecs > 0) {
        echecs -= 1;
        return Promise.reject(new Error('disque plein'));
      }
      return ecrire(ecritures, contexte);
    };
    // The shell opens the database again, now with the failure the test may ask for.
    essai.montrer('poste');
  },
  echouerALaProchaineEcriture() {
    echecs = 1;
  },
};

// A test page for "À envoyer et refusés" in the marketer's shells, over the worker's real database filled
// by the real server, with the module's real route table (so that "Corriger" opens the screen it names)
// and, on a workstation, the screen at "/envois" as the application mounts it. The test creates notes
// through the product's gesture.
import { chargerDomaine } from '../../src/domaine';
import { actionsMarketeur, type ChoixDuBon } from '../../src/marketeur/gestes';
import { Envois } from '../../src/socle/envois';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiEnvoisMarketeur: EssaiDuMarketeur & {
      /** The new note's id. */
      creerBon(commandeId: string, choix?: ChoixDuBon): Promise<string>;
    };
  }
}

await chargerDomaine();
const essai = essaiDuMarketeur(
  (coque, genre) =>
    genre === 'poste'
      ? [
          { path: '/marketeur', element: coque, children: routesDuBureau(TABLE_MARKETEUR) },
          { path: '/envois', element: coque, children: [{ index: true, element: <Envois /> }] },
        ]
      : [{ path: '/marketeur', element: coque, children: routesDuTelephone(TABLE_MARKETEUR) }],
  '#/marketeur/bons-de-livraison',
);
window.essaiEnvoisMarketeur = {
  ...essai,
  creerBon: (commandeId, choix) => actionsMarketeur(essai.base()).creerBon(commandeId, choix),
};

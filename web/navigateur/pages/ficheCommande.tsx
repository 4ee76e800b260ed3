// A test page for the purchase order card in both shells, over the worker's real database filled by
// the real server, with the module's real route table. `geste` runs one of the marketer's gestures.
import { chargerDomaine } from '../../src/domaine';
import { type ActionsMarketeur, actionsMarketeur } from '../../src/marketeur/gestes';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiFicheCommande: EssaiDuMarketeur & {
      geste<N extends keyof ActionsMarketeur>(nom: N, ...args: Parameters<ActionsMarketeur[N]>): ReturnType<ActionsMarketeur[N]>;
    };
  }
}

await chargerDomaine();
const essai = essaiDuMarketeur(
  (coque, genre) => [{ path: '/marketeur', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR) }],
  '#/marketeur',
);
window.essaiFicheCommande = {
  ...essai,
  geste: (nom, ...args) => (actionsMarketeur(essai.base())[nom] as (...a: unknown[]) => never)(...args),
};

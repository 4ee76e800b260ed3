// A test page for the purchase order form, over the worker's real database filled by the real server,
// with the module's real route table; the marketer's gestures are at hand to prepare orders and notes.
import { chargerDomaine } from '../../src/domaine';
import { type ActionsMarketeur, actionsMarketeur } from '../../src/marketeur/gestes';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiFormulaireCommande: EssaiDuMarketeur & { actions(): ActionsMarketeur };
  }
}

await chargerDomaine();
const essai = essaiDuMarketeur(
  (coque, genre) => [
    { path: '/marketeur', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR) },
  ],
  '#/marketeur/bons-de-commande/nouveau',
);
window.essaiFormulaireCommande = Object.assign(essai, { actions: () => actionsMarketeur(essai.base()) });

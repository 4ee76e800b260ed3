// A test page for the delivery-note card in the marketer's desktop shell, over the worker's real
// database, which the real server fills with the national reference data, the company's own carrier and
// its marketer record; the printer always prints. `essaiFicheBon.actions` gives the marketer's gestures,
// with which a test prepares its notes; every other screen is a heading naming its address.
import { useLocation } from 'react-router';
import { chargerDomaine } from '../../src/domaine';
import { FicheBon } from '../../src/marketeur/bons';
import { type ActionsMarketeur, actionsMarketeur } from '../../src/marketeur/gestes';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiFicheBon: EssaiDuMarketeur & { actions(): ActionsMarketeur };
  }
}

function Ecran() {
  const { pathname } = useLocation();
  return <h1>Écran {pathname}</h1>;
}

globalThis.__AMBRELUNE_HOTE__ = {
  invoke: async (commande) => (commande === 'imprimer' ? null : true),
};

await chargerDomaine();
const essai = essaiDuMarketeur(
  (coque) => [
    {
      path: '/marketeur',
      element: coque,
      children: [
        { path: 'bons-de-livraison/:id', element: <FicheBon /> },
        { path: '*', element: <Ecran /> },
      ],
    },
  ],
  '#/marketeur',
);
window.essaiFicheBon = { ...essai, actions: () => actionsMarketeur(essai.base()) };

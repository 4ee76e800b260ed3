// A test page for the take-over screen in the marketer's shells (inside EcranDuBureau on the phone), over the worker's real database, which
// the real server fills with the national reference data; every other screen is a heading naming its
// address.
import { useLocation } from 'react-router';
import { chargerDomaine } from '../../src/domaine';
import { PageReprise } from '../../src/marketeur/reprise';
import { EcranDuBureau } from '../../src/socle/coques';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiEcranReprise: EssaiDuMarketeur;
  }
}

function Ecran() {
  const { pathname } = useLocation();
  return <h1>Écran {pathname}</h1>;
}

await chargerDomaine();
window.essaiEcranReprise = essaiDuMarketeur(
  (coque, genre) => [
    {
      path: '/marketeur',
      element: coque,
      children: [
        {
          path: 'reprise-des-donnees',
          element: genre === 'poste' ? <PageReprise /> : <EcranDuBureau>{<PageReprise />}</EcranDuBureau>,
        },
        { path: '*', element: <Ecran /> },
      ],
    },
  ],
  '#/marketeur/reprise-des-donnees',
);

// A test page for the delivery-note path in both shells, over the worker's real database filled by the
// real server, with the module's real route table. The test can make the next completion of a note fail
// once, as a full disk would, and create notes through the product's gestures.
import { chargerDomaine } from '../../src/domaine';
import { actionsMarketeur, type ChoixDuBon } from '../../src/marketeur/gestes';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { avecDesEchecs } from './moduleDEssai';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiParcours: EssaiDuMarketeur & {
      /** The next lot that changes a note fails once, with nothing written. */
      echouerAuProchainComplement(): void;
      /** The new note's id. */
      creerBon(commandeId: string, choix?: ChoixDuBon): Promise<string>;
    };
  }
}

await chargerDomaine();
const essai = essaiDuMarketeur(
  (coque, genre) => [{ path: '/marketeur', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR) }],
  '#/marketeur/bons-de-livraison',
);
const avecEchecs = avecDesEchecs(essai, (ecritures) => ecritures.some((e) => e.table === 'bons_livraison' && e.operation === 'PATCH'));
window.essaiParcours = {
  ...avecEchecs,
  echouerAuProchainComplement: avecEchecs.echouer,
  creerBon: (commandeId, choix) => actionsMarketeur(essai.base()).creerBon(commandeId, choix),
};

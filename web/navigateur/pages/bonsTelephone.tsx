// A test page for the marketer's phone screens of notes and sommiers, over the worker's real database filled
// by the real server, with the module's real route table in the phone shell (the desktop shell on request).
// `essaiBonsTelephone.actions` gives the marketer's gestures, with which a test prepares its notes; `echouer`
// makes the next step gesture fail, refused when given the refusal. The printer always prints.
import { chargerDomaine, type Refus } from '../../src/domaine';
import { type ActionsMarketeur, actionsMarketeur } from '../../src/marketeur/gestes';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { avecDesEchecs } from './moduleDEssai';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiBonsTelephone: EssaiDuMarketeur & { echouer(refus?: Refus): void; actions(): ActionsMarketeur };
  }
}

globalThis.__AMBRELUNE_HOTE__ = {
  invoke: async (commande) => (commande === 'imprimer' ? null : true),
};

await chargerDomaine();
const essai = essaiDuMarketeur(
  (coque, genre) => [{ path: '/marketeur', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR) }],
  '#/marketeur/bons-de-livraison',
);
const avecEchecs = avecDesEchecs(essai, (ecritures) => ecritures.some((e) => e.table === 'bons_livraison' && e.operation === 'PATCH'));
window.essaiBonsTelephone = { ...avecEchecs, actions: () => actionsMarketeur(essai.base()) };

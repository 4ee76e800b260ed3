// A test page for the marketer's settings zone in both shells, over the worker's real database filled
// by the real server, with the module's real route table, so the zone's gates and addresses are the
// product's. The desktop host's bridge is the page's: it keeps the bytes handed to the printer, or
// rejects them as an unplugged printer would.
import { chargerDomaine, type Decalages, essaiVersEscP, gabaritDe, type LigneReglagesMarketeur } from '../../src/domaine';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiReglages: EssaiDuMarketeur & {
      /** The printer answers (true) or is absent (false). */
      brancherLImprimante(branchee: boolean): void;
      /** Every byte stream handed to the printer, in order. */
      imprimes(): number[][];
      /** The test page of the company's template with the labels, at these offsets. */
      essaiAttendu(decalages: Decalages): Promise<number[]>;
    };
  }
}

let branchee = true;
const imprimes: number[][] = [];

await chargerDomaine();
globalThis.__AMBRELUNE_HOTE__ = {
  invoke: async (commande, args) => {
    if (commande !== 'imprimer') return null;
    if (!branchee) throw new Error("l'imprimante ne répond pas");
    imprimes.push((args as { octets: number[] }).octets);
    return null;
  },
};
const essai = essaiDuMarketeur(
  (coque, genre) => [{ path: '/marketeur', element: coque, children: genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR) }],
  '#/marketeur/reglages',
);
window.essaiReglages = {
  ...essai,
  brancherLImprimante(oui) {
    branchee = oui;
  },
  imprimes: () => imprimes,
  async essaiAttendu(decalages) {
    const [reglages] = (await essai.lire('SELECT * FROM reglages_marketeur')) as unknown as LigneReglagesMarketeur[];
    return Array.from(essaiVersEscP({ ...gabaritDe(reglages ?? null), imprimerLesLibelles: true }, decalages));
  },
};

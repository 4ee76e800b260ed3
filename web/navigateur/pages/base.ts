// A test page: the local database's page client, for the browser tests and benchmarks. `essaiBase.connecter`
// leaves the connection in `window.base`.
import type { GenreDeTravailleur } from '../../src/donnees/choixDuTravailleur';
import { connecterLaBase, type ConnexionBase, type MomentDArret } from '../../src/donnees/client';
import { bonDeLivraison, bonRepris } from './bons';

export type BaseDEssai = ConnexionBase & {
  /** Test builds only: resolves when the worker stops at that moment of the next commit's storing. */
  arreterPourUnEssai(moment: MomentDArret): Promise<void>;
  /** Test builds only: empties the upload queue as if the server had decided every lot. */
  terminerLesLotsPourUnEssai(): Promise<null>;
};

declare global {
  interface Window {
    essaiBase: {
      connecter(fichier: string, genre: GenreDeTravailleur): BaseDEssai;
      bonDeLivraison: typeof bonDeLivraison;
      bonRepris: typeof bonRepris;
    };
    base: BaseDEssai;
  }
}

window.essaiBase = {
  connecter(fichier, genre) {
    window.base = connecterLaBase(fichier, genre) as BaseDEssai;
    return window.base;
  },
  bonDeLivraison,
  bonRepris,
};

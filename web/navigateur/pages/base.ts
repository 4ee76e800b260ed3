// A test page: the local database's page client, for the browser tests and benchmarks. `essaiBase.connecter`
// leaves the connection in `window.base`.
import type { GenreDeTravailleur } from '../../src/donnees/choixDuTravailleur';
import { connecterLaBase, type ConnexionBase, type MomentDArret } from '../../src/donnees/client';
import { bonDeLivraison, bonRepris } from './bons';
import { enregistrementsStockes, plancherIndexedDB } from './plancher';

export type BaseDEssai = ConnexionBase & {
  /** Test builds only: resolves when the worker stops at that moment of the next commit's storing. */
  arreterPourUnEssai(moment: MomentDArret): Promise<void>;
  /** Test builds only: empties the upload queue as if the server had decided every lot. */
  terminerLesLotsPourUnEssai(): Promise<null>;
  /** Test builds only: the blocks of the last stored commit, the bytes of the worker's module memory. */
  mesuresPourUnEssai(): Promise<{ blocsDuDernierCommit: number; memoireDuModule: number }>;
};

declare global {
  interface Window {
    essaiBase: {
      connecter(fichier: string, genre: GenreDeTravailleur): BaseDEssai;
      bonDeLivraison: typeof bonDeLivraison;
      bonRepris: typeof bonRepris;
      plancherIndexedDB: typeof plancherIndexedDB;
      enregistrementsStockes: typeof enregistrementsStockes;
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
  plancherIndexedDB,
  enregistrementsStockes,
};

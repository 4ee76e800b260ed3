// A test page over one file's IndexedDB store: commits stored, then the file read back as a new opening would.
import { type CommitAStocker, MagasinDePages } from '../../src/donnees/magasin';

/** A commit as the test describes it: each block's text, or null for a copy that fails. */
interface CommitDEssai {
  taille: number;
  blocs: Array<[number, string | null]>;
}

declare global {
  interface Window {
    essaiMagasin: {
      /** Stores each commit in turn (the failure of each, or null); then the file read back, as text. */
      stocker(fichier: string, commits: CommitDEssai[]): Promise<{ echecs: Array<string | null>; relu: string }>;
    };
  }
}

const TAILLE_DES_BLOCS = 4;

function enCommit({ taille, blocs }: CommitDEssai): CommitAStocker {
  return {
    taille,
    segments: [],
    blocs: blocs.map(([index, texte]) => ({
      index,
      octets: () => {
        if (texte === null) throw new RangeError('mémoire épuisée');
        return new TextEncoder().encode(texte).buffer;
      },
    })),
  };
}

window.essaiMagasin = {
  async stocker(fichier, commits) {
    const magasin = await MagasinDePages.ouvrir(fichier, TAILLE_DES_BLOCS);
    const echecs: Array<string | null> = [];
    for (const commit of commits) {
      echecs.push(await magasin.stocker(enCommit(commit)).then(() => null, (e: Error) => e.message));
    }
    magasin.fermer();
    const relecture = await MagasinDePages.ouvrir(fichier, TAILLE_DES_BLOCS);
    let octets = new Uint8Array();
    await relecture.lire(
      (taille) => (octets = new Uint8Array(taille)),
      (index, bloc) => octets.set(bloc.subarray(0, octets.length - index * TAILLE_DES_BLOCS), index * TAILLE_DES_BLOCS),
    );
    relecture.fermer();
    return { echecs, relu: new TextDecoder().decode(octets) };
  },
};

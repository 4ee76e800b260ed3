// Between the module's memory-mirror file system (wasm/miroir.h) and the file's IndexedDB store: the
// stored file is put back into the module's memory before SQLite opens it, and each commit SQLite makes
// is stored in its own IndexedDB transaction, strictly in commit order, the next one only once the
// previous one completed.
import type { ModuleBase } from '@modules/ambrelune-base.js';
import { enMemoire } from '../domaine/appelWasm';
import type { CommitAStocker, MagasinDePages } from './magasin';

/** Where a test stops the worker between a commit and its stored copy, and what a benchmark measures. */
export interface Crochets {
  /** The commit is taken from the module, its IndexedDB transaction not yet begun. */
  avantLeStockage?(): Promise<void>;
  /** Every write of the commit's transaction is issued, the transaction not yet complete. */
  pendantLeStockage?(transaction: IDBTransaction): void;
  /** The commit is stored: its blocks, and the bytes of the module's memory. */
  stocke?(blocs: number, memoire: number): void;
}

export async function restaurer(module: ModuleBase, magasin: MagasinDePages, fichier: string): Promise<void> {
  const nom = enMemoire(module, fichier);
  const tailleDesBlocs = module._miroir_taille_des_blocs();
  let blocs = 0;
  try {
    await magasin.lire(
      (taille) => {
        const code = module._miroir_restaurer(nom, taille);
        if (code !== 0) throw new Error(`${fichier} n’a pas pu être relu (code SQLite ${code})`);
        blocs = Math.ceil(taille / tailleDesBlocs);
      },
      (index, octets) => {
        if (index >= blocs) return; // beyond the size: the store keeps none, and it would read as nothing
        const adresse = module._miroir_bloc(nom, index) >>> 0;
        if (adresse === 0) throw new Error(`${fichier} : mémoire épuisée`);
        module.HEAPU8.set(new Uint8Array(octets, 0, Math.min(octets.byteLength, tailleDesBlocs)), adresse);
      },
    );
  } finally {
    module._free(nom);
  }
}

/** Stores every commit the module set aside, oldest first. */
export async function stockerLesCommits(module: ModuleBase, magasin: MagasinDePages, crochets: Crochets): Promise<void> {
  while (module._miroir_commits_en_attente() > 0) {
    const commit = prendreLeCommit(module);
    await crochets.avantLeStockage?.();
    await magasin.stocker(commit, crochets.pendantLeStockage);
    crochets.stocke?.(commit.blocs.length, module.HEAPU8.byteLength);
  }
}

/** Forgets the commits not stored: the database is about to be read back from its store. */
export function jeterLesCommits(module: ModuleBase): void {
  while (module._miroir_commits_en_attente() > 0) module._miroir_commit_retirer();
}

function prendreLeCommit(m: ModuleBase): CommitAStocker {
  const tailleDesBlocs = m._miroir_taille_des_blocs();
  const taille = m._miroir_commit_taille();
  const blocs: CommitAStocker['blocs'] = [];
  for (let rang = 0, nombre = m._miroir_commit_nombre(); rang < nombre; rang++) {
    const index = m._miroir_commit_index(rang) >>> 0;
    const adresse = m._miroir_commit_octets(rang) >>> 0;
    // A copy of its own, up to the end of the file: a view would clone the whole module memory.
    const longueur = Math.min(tailleDesBlocs, taille - index * tailleDesBlocs);
    blocs.push({ index, octets: m.HEAPU8.slice(adresse, adresse + longueur).buffer });
  }
  m._miroir_commit_retirer();
  return { taille, blocs };
}

// Between the module's memory-mirror file system (wasm/miroir.h) and the file's IndexedDB store: the
// stored file is put back into the module's memory before SQLite opens it, and each commit SQLite makes
// is stored in its own IndexedDB transaction, strictly in commit order, the next one only once the
// previous one completed. A commit that changes most blocks of a segment stores that whole segment,
// when the file's bytes are that commit's (no later commit waits). While no commit waits, the blocks
// stored on their own are folded into their segments, a few at a time, from the file's current bytes.
import type { ModuleBase } from '@modules/ambrelune-base.js';
import { enMemoire } from '../domaine/appelWasm';
import { BLOCS_PAR_SEGMENT, type CommitAStocker, type MagasinDePages, type SegmentAReplier } from './magasin';

/** Blocks stored on their own that cost little to read back at start; beyond, they are folded. */
const BLOCS_SEULS_TOLERES = 1024;
/** Segments folded per IndexedDB transaction. */
const SEGMENTS_PAR_REPLI = 64;
/** A commit changing at least this many blocks of a segment stores the whole segment. */
const BLOCS_POUR_UN_SEGMENT = BLOCS_PAR_SEGMENT / 2;

/** Where a test stops the worker between a commit and its stored copy, and what a benchmark measures. */
export interface Crochets {
  /** A commit waits in the module, its IndexedDB transaction not yet begun. */
  avantLeStockage?(): Promise<void>;
  /** Every write of the commit's transaction is issued, the transaction not yet complete. */
  pendantLeStockage?(transaction: IDBTransaction): void;
  /** The commit is stored: its blocks. */
  stocke?(blocs: number): void;
  /** The file is read into this module, which serves from then on. */
  lu?(module: ModuleBase): void;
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
        module.HEAPU8.set(octets.subarray(0, tailleDesBlocs), adresse);
      },
    );
  } finally {
    module._free(nom);
  }
}

/** Stores every commit the module set aside, oldest first. */
export async function stockerLesCommits(
  module: ModuleBase,
  magasin: MagasinDePages,
  fichier: string,
  crochets: Crochets,
): Promise<void> {
  while (module._miroir_commits_en_attente() > 0) {
    await crochets.avantLeStockage?.();
    // Its records are copied from the module as they are put, all before `stocker` returns: then it goes.
    const commit = prendreLeCommit(module, fichier);
    const stocke = magasin.stocker(commit, crochets.pendantLeStockage);
    module._miroir_commit_retirer();
    await stocke;
    crochets.stocke?.(commit.blocs.length);
  }
}

/**
 * Folds the segments holding the most blocks stored on their own, when there are more such blocks than
 * BLOCS_SEULS_TOLERES and no commit waits (the file's bytes are then the stored ones); false when there
 * was nothing to fold.
 */
export async function replierDesSegments(module: ModuleBase, magasin: MagasinDePages, fichier: string): Promise<boolean> {
  if (magasin.blocsSeuls <= BLOCS_SEULS_TOLERES || module._miroir_commits_en_attente() > 0) return false;
  const tailleDesBlocs = module._miroir_taille_des_blocs();
  const nom = enMemoire(module, fichier);
  const segments: SegmentAReplier[] = [];
  const tampons = new Tampons();
  try {
    for (const index of magasin.segmentsAReplier(SEGMENTS_PAR_REPLI)) {
      const segment = segmentEnMemoire(module, nom, index, tampons);
      if (segment) segments.push(segment);
    }
  } finally {
    module._free(nom);
  }
  if (segments.length === 0) return false;
  await magasin.replier(segments);
  return true;
}

/**
 * The buffers a store's records are copied into, one per length, each used again for the next record of that
 * length: IndexedDB copies a record's bytes as it is put (a view of the module's memory would clone all of it).
 */
class Tampons {
  private readonly parLongueur = new Map<number, Uint8Array<ArrayBuffer>>();

  de(longueur: number): Uint8Array<ArrayBuffer> {
    let tampon = this.parLongueur.get(longueur);
    if (!tampon) this.parLongueur.set(longueur, (tampon = new Uint8Array(longueur)));
    return tampon;
  }
}

/**
 * Segment `index` as the file holds it (`nom` in the module's memory), or null beyond the file; its bytes are
 * copied when asked, before the module's memory changes.
 */
function segmentEnMemoire(module: ModuleBase, nom: number, index: number, tampons: Tampons): SegmentAReplier | null {
  const tailleDesBlocs = module._miroir_taille_des_blocs();
  const premier = index * BLOCS_PAR_SEGMENT;
  const nombre = Math.min(BLOCS_PAR_SEGMENT, Math.ceil(module._miroir_taille(nom) / tailleDesBlocs) - premier);
  if (nombre <= 0) return null;
  const adresses: number[] = [];
  for (let i = 0; i < nombre; i++) adresses.push(module._miroir_bloc_lu(nom, premier + i) >>> 0);
  const octets = () => {
    const copie = tampons.de(nombre * tailleDesBlocs);
    adresses.forEach((adresse, i) => {
      const debut = i * tailleDesBlocs;
      // Zeros where a block reads as zeros.
      if (adresse === 0) copie.fill(0, debut, debut + tailleDesBlocs);
      else copie.set(module.HEAPU8.subarray(adresse, adresse + tailleDesBlocs), debut);
    });
    return copie.buffer;
  };
  return { index, octets };
}

/** Forgets the commits not stored: the database is about to be read back from its store. */
export function jeterLesCommits(module: ModuleBase): void {
  while (module._miroir_commits_en_attente() > 0) module._miroir_commit_retirer();
}

/** The oldest commit, whose bytes stay in the module until it is taken out (`_miroir_commit_retirer`). */
function prendreLeCommit(m: ModuleBase, fichier: string): CommitAStocker {
  const tailleDesBlocs = m._miroir_taille_des_blocs();
  const taille = m._miroir_commit_taille();
  const nombre = m._miroir_commit_nombre();
  const tampons = new Tampons();
  const segments = m._miroir_commits_en_attente() === 1 ? segmentsDuCommit(m, fichier, tampons) : [];
  const dansUnSegment = new Set(segments.map((s) => s.index));
  const blocs: CommitAStocker['blocs'] = [];
  for (let rang = 0; rang < nombre; rang++) {
    const index = m._miroir_commit_index(rang) >>> 0;
    if (dansUnSegment.has(Math.floor(index / BLOCS_PAR_SEGMENT))) continue;
    const adresse = m._miroir_commit_octets(rang) >>> 0;
    // Up to the end of the file.
    const longueur = Math.min(tailleDesBlocs, taille - index * tailleDesBlocs);
    blocs.push({
      index,
      octets: () => {
        const copie = tampons.de(longueur);
        copie.set(m.HEAPU8.subarray(adresse, adresse + longueur));
        return copie.buffer;
      },
    });
  }
  return { taille, blocs, segments };
}

/** The segments the oldest commit changes most of, as the file holds them: to call while it is the only one waiting. */
function segmentsDuCommit(m: ModuleBase, fichier: string, tampons: Tampons): SegmentAReplier[] {
  const parSegment = new Map<number, number>();
  for (let rang = 0, nombre = m._miroir_commit_nombre(); rang < nombre; rang++) {
    const segment = Math.floor((m._miroir_commit_index(rang) >>> 0) / BLOCS_PAR_SEGMENT);
    parSegment.set(segment, (parSegment.get(segment) ?? 0) + 1);
  }
  const denses = [...parSegment].filter(([, blocs]) => blocs >= BLOCS_POUR_UN_SEGMENT).map(([segment]) => segment);
  if (denses.length === 0) return [];
  const nom = enMemoire(m, fichier);
  try {
    return denses.map((segment) => segmentEnMemoire(m, nom, segment, tampons)).filter((s) => s !== null);
  } finally {
    m._free(nom);
  }
}

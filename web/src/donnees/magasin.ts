// The stored copy of one database file in IndexedDB: one IndexedDB database per file, named after it,
// holding the file's size (store `fichier`, key `taille`), its segments of BLOCS_PAR_SEGMENT blocks
// (store `segments`, by segment index) and the blocks written since their segment was last folded (store
// `blocs`, by block index), which win over their segment's bytes. Each commit puts its blocks in one
// readwrite transaction, with strict durability where the browser offers it, and deletes what lies
// beyond the new size in the same transaction: the copy is always the file as of one commit. Folding
// (`replier`) puts segments made of the file's current bytes and deletes their blocks in one
// transaction: the copy stays the same file. At start the records are read back by ranges, several
// requests in flight at once: a few large segments read back far faster than many small blocks.

const VERSION_DU_MAGASIN = 2;
const BLOCS = 'blocs';
const SEGMENTS = 'segments';
const FICHIER = 'fichier';
const TAILLE = 'taille';
export const BLOCS_PAR_SEGMENT = 16;
/** Records read back per request at start, and requests in flight at once. */
const BLOCS_PAR_LECTURE = 32;
const SEGMENTS_PAR_LECTURE = 16;
const LECTURES_EN_VOL = 8;

/**
 * One commit's records, each copied out of the module's memory only as it is put (`octets`), into a buffer
 * that the next record may use again: the IndexedDB request copies the bytes as it is made. A new device's
 * first commit is the whole file, which would otherwise be copied whole before the first request.
 */
export interface CommitAStocker {
  taille: number;
  blocs: Array<{ index: number; octets: () => ArrayBuffer }>;
  /** Whole segments, as the commit left them, in place of their blocks. */
  segments: SegmentAReplier[];
}

export interface SegmentAReplier {
  index: number;
  /** Its blocks end to end, up to the end of the file, until the next record's bytes are asked. */
  octets: () => ArrayBuffer;
}

function demande<T>(requete: IDBRequest<T>): Promise<T> {
  return new Promise((fini, echec) => {
    requete.onsuccess = () => fini(requete.result);
    requete.onerror = () => echec(requete.error ?? new Error('IndexedDB : la demande a échoué'));
  });
}

function achevee(transaction: IDBTransaction): Promise<void> {
  return new Promise((fini, echec) => {
    transaction.oncomplete = () => fini();
    transaction.onabort = () => echec(transaction.error ?? new Error('IndexedDB : la transaction a été abandonnée'));
    transaction.onerror = (e) => e.preventDefault(); // reported by onabort
  });
}

/**
 * Issues a transaction's writes; one that fails (a record's copy out of memory) aborts it, rather than let
 * it complete with part of them, and throws.
 */
function entierOuRien(transaction: IDBTransaction, fin: Promise<void>, ecrire: () => void): void {
  try {
    ecrire();
  } catch (erreur) {
    fin.catch(() => undefined); // the abort this causes is not the error
    transaction.abort();
    throw erreur;
  }
}

/** Every record of `magasin`, in key order, `parLecture` keys per request. */
async function toutLire(
  magasin: IDBObjectStore,
  parLecture: number,
  surRecord: (cle: number, valeur: ArrayBuffer) => void,
): Promise<void> {
  const cles = (await demande(magasin.getAllKeys())) as number[];
  const lireDepuis = async (rang: number) => {
    const dernier = Math.min(cles.length, rang + parLecture) - 1;
    const valeurs = await demande(magasin.getAll(IDBKeyRange.bound(cles[rang], cles[dernier])));
    valeurs.forEach((valeur, i) => surRecord(cles[rang + i]!, valeur as ArrayBuffer));
  };
  const pas = parLecture * LECTURES_EN_VOL;
  for (let depuis = 0; depuis < cles.length; depuis += pas) {
    const lectures: Array<Promise<void>> = [];
    for (let rang = depuis; rang < Math.min(cles.length, depuis + pas); rang += parLecture) lectures.push(lireDepuis(rang));
    await Promise.all(lectures);
  }
}

export class MagasinDePages {
  /** The blocks stored on their own, waiting to be folded into their segment. */
  private readonly seuls = new Set<number>();
  /** The size of the stored file, once read back or stored. */
  private taille: number | undefined;

  private constructor(
    private readonly idb: IDBDatabase,
    private readonly tailleDesBlocs: number,
    /** The IndexedDB database did not exist before this opening. */
    readonly cree: boolean,
  ) {}

  /** The store of `fichier`, whose blocks are `tailleDesBlocs` bytes long (the last one, less). */
  static async ouvrir(fichier: string, tailleDesBlocs: number): Promise<MagasinDePages> {
    let cree = false;
    const requete = indexedDB.open(fichier, VERSION_DU_MAGASIN);
    requete.onupgradeneeded = (e) => {
      cree = e.oldVersion === 0;
      const idb = requete.result;
      for (const nom of [BLOCS, FICHIER, SEGMENTS]) if (!idb.objectStoreNames.contains(nom)) idb.createObjectStore(nom);
    };
    return new MagasinDePages(await demande(requete), tailleDesBlocs, cree);
  }

  /** Reads the stored file back: its size first, then its blocks, each once with its latest bytes. */
  async lire(surTaille: (taille: number) => void, surBloc: (index: number, octets: Uint8Array) => void): Promise<void> {
    const transaction = this.idb.transaction([BLOCS, SEGMENTS, FICHIER], 'readonly');
    const fin = achevee(transaction);
    fin.catch(() => undefined); // awaited below, once the reads went well
    const taille = await demande(transaction.objectStore(FICHIER).get(TAILLE));
    this.taille = typeof taille === 'number' ? taille : 0;
    surTaille(this.taille);
    const blocs = transaction.objectStore(BLOCS);
    this.seuls.clear();
    for (const index of (await demande(blocs.getAllKeys())) as number[]) this.seuls.add(index);
    // A segment's block stored on its own is newer: the segment's bytes for it are skipped.
    await Promise.all([
      toutLire(transaction.objectStore(SEGMENTS), SEGMENTS_PAR_LECTURE, (segment, octets) => {
        for (let i = 0, debut = 0; debut < octets.byteLength; i++, debut += this.tailleDesBlocs) {
          const index = segment * BLOCS_PAR_SEGMENT + i;
          if (this.seuls.has(index)) continue;
          surBloc(index, new Uint8Array(octets, debut, Math.min(this.tailleDesBlocs, octets.byteLength - debut)));
        }
      }),
      toutLire(blocs, BLOCS_PAR_LECTURE, (index, octets) => surBloc(index, new Uint8Array(octets))),
    ]);
    await fin;
  }

  /**
   * Stores one commit in one transaction; resolves once it is complete. Every record is put before this
   * returns its promise: the commit's bytes can go then. `pendant` sees the transaction
   * once every write is issued (a test's way to stop before it completes). The transaction reaches the
   * size and the segments only when the size changes: most commits only put blocks.
   */
  async stocker(commit: CommitAStocker, pendant?: (transaction: IDBTransaction) => void): Promise<void> {
    const autreTaille = commit.taille !== this.taille;
    const plusCourt = this.taille === undefined || commit.taille < this.taille;
    const avecSegments = plusCourt || commit.segments.length > 0;
    const magasins = [BLOCS, ...(autreTaille ? [FICHIER] : []), ...(avecSegments ? [SEGMENTS] : [])];
    const transaction = this.idb.transaction(magasins, 'readwrite', { durability: 'strict' });
    const fin = achevee(transaction);
    const nombre = Math.ceil(commit.taille / this.tailleDesBlocs);
    try {
      entierOuRien(transaction, fin, () => {
        const blocs = transaction.objectStore(BLOCS);
        for (const { index, octets } of commit.blocs) blocs.put(octets(), index);
        this.mettreDesSegments(transaction, commit.segments);
        if (plusCourt) {
          blocs.delete(IDBKeyRange.lowerBound(nombre));
          transaction.objectStore(SEGMENTS).delete(IDBKeyRange.lowerBound(Math.ceil(nombre / BLOCS_PAR_SEGMENT)));
        }
        if (autreTaille) transaction.objectStore(FICHIER).put(commit.taille, TAILLE);
      });
      pendant?.(transaction);
      await fin;
    } catch (erreur) {
      this.taille = undefined; // unknown again: the next commit writes it whole
      throw erreur;
    }
    this.taille = commit.taille;
    this.oublierLesBlocsDe(commit.segments);
    for (const { index } of commit.blocs) this.seuls.add(index);
    for (const index of this.seuls) if (index >= nombre) this.seuls.delete(index);
  }

  /** The blocks stored on their own. */
  get blocsSeuls(): number {
    return this.seuls.size;
  }

  /** Up to `nombre` segments, those holding the most blocks stored on their own first. */
  segmentsAReplier(nombre: number): number[] {
    const parSegment = new Map<number, number>();
    for (const index of this.seuls) {
      const segment = Math.floor(index / BLOCS_PAR_SEGMENT);
      parSegment.set(segment, (parSegment.get(segment) ?? 0) + 1);
    }
    return [...parSegment.entries()]
      .sort((a, b) => b[1] - a[1] || a[0] - b[0])
      .slice(0, nombre)
      .map(([segment]) => segment);
  }

  /** Puts these segments, as the file now holds them, in place of their blocks, in one transaction. */
  async replier(segments: SegmentAReplier[]): Promise<void> {
    const transaction = this.idb.transaction([BLOCS, SEGMENTS], 'readwrite', { durability: 'strict' });
    const fin = achevee(transaction);
    entierOuRien(transaction, fin, () => this.mettreDesSegments(transaction, segments));
    await fin;
    this.oublierLesBlocsDe(segments);
  }

  /** Each segment put, and the blocks stored on their own within it deleted. */
  private mettreDesSegments(transaction: IDBTransaction, segments: SegmentAReplier[]): void {
    for (const { index, octets } of segments) {
      transaction.objectStore(SEGMENTS).put(octets(), index);
      const premier = index * BLOCS_PAR_SEGMENT;
      // Only where there are some: a deletion leaves marks that later reads step over.
      if (this.seulsDans(index)) transaction.objectStore(BLOCS).delete(IDBKeyRange.bound(premier, premier + BLOCS_PAR_SEGMENT - 1));
    }
  }

  private seulsDans(segment: number): boolean {
    for (let i = 0; i < BLOCS_PAR_SEGMENT; i++) if (this.seuls.has(segment * BLOCS_PAR_SEGMENT + i)) return true;
    return false;
  }

  private oublierLesBlocsDe(segments: SegmentAReplier[]): void {
    for (const { index } of segments) {
      for (let i = 0; i < BLOCS_PAR_SEGMENT; i++) this.seuls.delete(index * BLOCS_PAR_SEGMENT + i);
    }
  }

  fermer(): void {
    this.idb.close();
  }
}

// The stored copy of one database file in IndexedDB: one IndexedDB database per file, named after it,
// holding the file's blocks by index (store `blocs`) and its size (store `fichier`, key `taille`). Each
// commit is written in one readwrite transaction, with strict durability where the browser offers it,
// and blocks beyond the new size are deleted in the same transaction: the copy is always the file as of
// one commit.

const VERSION_DU_MAGASIN = 1;
const BLOCS = 'blocs';
const FICHIER = 'fichier';
const TAILLE = 'taille';
/** Blocks read back per request at start. */
const LOT_DE_LECTURE = 512;

export const TAILLE_DU_BLOC = 4096;

export interface CommitAStocker {
  taille: number;
  blocs: Array<{ index: number; octets: ArrayBuffer }>;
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

export class MagasinDePages {
  private constructor(
    private readonly idb: IDBDatabase,
    /** The IndexedDB database did not exist before this opening. */
    readonly cree: boolean,
  ) {}

  static async ouvrir(fichier: string): Promise<MagasinDePages> {
    let cree = false;
    const requete = indexedDB.open(fichier, VERSION_DU_MAGASIN);
    requete.onupgradeneeded = (e) => {
      cree = e.oldVersion === 0;
      requete.result.createObjectStore(BLOCS);
      requete.result.createObjectStore(FICHIER);
    };
    return new MagasinDePages(await demande(requete), cree);
  }

  /** Reads the stored file back: its size first, then its blocks in index order. */
  async lire(surTaille: (taille: number) => void, surBloc: (index: number, octets: ArrayBuffer) => void): Promise<void> {
    const transaction = this.idb.transaction([BLOCS, FICHIER], 'readonly');
    const fin = achevee(transaction);
    fin.catch(() => undefined); // awaited below, once the reads went well
    const taille = await demande(transaction.objectStore(FICHIER).get(TAILLE));
    surTaille(typeof taille === 'number' ? taille : 0);
    const blocs = transaction.objectStore(BLOCS);
    for (let depuis = 0; ; ) {
      const plage = IDBKeyRange.lowerBound(depuis);
      const [cles, valeurs] = await Promise.all([
        demande(blocs.getAllKeys(plage, LOT_DE_LECTURE)),
        demande(blocs.getAll(plage, LOT_DE_LECTURE)),
      ]);
      cles.forEach((cle, i) => surBloc(cle as number, valeurs[i] as ArrayBuffer));
      if (cles.length < LOT_DE_LECTURE) break;
      depuis = (cles[cles.length - 1] as number) + 1;
    }
    await fin;
  }

  /**
   * Stores one commit in one transaction; resolves once it is complete. `pendant` sees the transaction
   * once every write is issued (a test's way to stop before it completes).
   */
  stocker(commit: CommitAStocker, pendant?: (transaction: IDBTransaction) => void): Promise<void> {
    const transaction = this.idb.transaction([BLOCS, FICHIER], 'readwrite', { durability: 'strict' });
    const fin = achevee(transaction);
    const blocs = transaction.objectStore(BLOCS);
    for (const { index, octets } of commit.blocs) blocs.put(octets, index);
    blocs.delete(IDBKeyRange.lowerBound(Math.ceil(commit.taille / TAILLE_DU_BLOC)));
    transaction.objectStore(FICHIER).put(commit.taille, TAILLE);
    pendant?.(transaction);
    return fin;
  }

  fermer(): void {
    this.idb.close();
  }
}

// The stored copy of one database file in IndexedDB: one IndexedDB database per file, named after it,
// holding the file's blocks by index (store `blocs`) and its size (store `fichier`, key `taille`). Each
// commit is written in one readwrite transaction, with strict durability where the browser offers it,
// and blocks beyond the new size are deleted in the same transaction: the copy is always the file as of
// one commit. At start the blocks are read back by ranges, several requests in flight at once.

const VERSION_DU_MAGASIN = 1;
const BLOCS = 'blocs';
const FICHIER = 'fichier';
const TAILLE = 'taille';
/** Blocks read back per request at start, and requests in flight at once. */
const BLOCS_PAR_LECTURE = 32;
const LECTURES_EN_VOL = 8;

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
      requete.result.createObjectStore(BLOCS);
      requete.result.createObjectStore(FICHIER);
    };
    return new MagasinDePages(await demande(requete), tailleDesBlocs, cree);
  }

  /** Reads the stored file back: its size first, then its blocks. */
  async lire(surTaille: (taille: number) => void, surBloc: (index: number, octets: ArrayBuffer) => void): Promise<void> {
    const transaction = this.idb.transaction([BLOCS, FICHIER], 'readonly');
    const fin = achevee(transaction);
    fin.catch(() => undefined); // awaited below, once the reads went well
    const taille = await demande(transaction.objectStore(FICHIER).get(TAILLE));
    surTaille(typeof taille === 'number' ? taille : 0);
    const blocs = transaction.objectStore(BLOCS);
    const lireDepuis = async (depuis: number) => {
      const plage = IDBKeyRange.bound(depuis, depuis + BLOCS_PAR_LECTURE - 1);
      const [cles, valeurs] = await Promise.all([demande(blocs.getAllKeys(plage)), demande(blocs.getAll(plage))]);
      cles.forEach((cle, i) => surBloc(cle as number, valeurs[i] as ArrayBuffer));
    };
    const nombre = Math.ceil((typeof taille === 'number' ? taille : 0) / this.tailleDesBlocs);
    const pas = BLOCS_PAR_LECTURE * LECTURES_EN_VOL;
    for (let depuis = 0; depuis < nombre; depuis += pas) {
      const lectures: Array<Promise<void>> = [];
      for (let d = depuis; d < Math.min(nombre, depuis + pas); d += BLOCS_PAR_LECTURE) lectures.push(lireDepuis(d));
      await Promise.all(lectures);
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
    blocs.delete(IDBKeyRange.lowerBound(Math.ceil(commit.taille / this.tailleDesBlocs)));
    transaction.objectStore(FICHIER).put(commit.taille, TAILLE);
    pendant?.(transaction);
    return fin;
  }

  fermer(): void {
    this.idb.close();
  }
}

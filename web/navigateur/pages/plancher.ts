// The floors the local database's benchmarks print beside their figures: what IndexedDB alone costs
// in this browser, in the same run. Blocks are 4 KiB, committed with the durability the worker asks for.
const BLOCS = 'blocs';
const BLOC = 4096;
const CLES = 25_000;

function demande<T>(requete: IDBRequest<T>): Promise<T> {
  return new Promise((fini, echec) => {
    requete.onsuccess = () => fini(requete.result);
    requete.onerror = () => echec(requete.error);
  });
}

function achevee(transaction: IDBTransaction): Promise<void> {
  return new Promise((fini, echec) => {
    transaction.oncomplete = () => fini();
    transaction.onabort = () => echec(transaction.error);
  });
}

async function ouvrir(nom: string): Promise<IDBDatabase> {
  const requete = indexedDB.open(nom, 1);
  requete.onupgradeneeded = () => requete.result.createObjectStore(BLOCS);
  return demande(requete);
}

export interface PlancherIndexedDB {
  /** One readwrite transaction putting `nombre` blocks at keys spread as a file's pages are. */
  stockerDesBlocs(nombre: number): Promise<void>;
  /** Writes `octets` in records of `taille` bytes, then reads them all back: the reading's milliseconds. */
  relire(octets: number, taille: number): Promise<number>;
  supprimer(): Promise<void>;
}

export async function plancherIndexedDB(nom: string): Promise<PlancherIndexedDB> {
  const idb = await ouvrir(nom);
  const bloc = new Uint8Array(BLOC).fill(7);
  return {
    stockerDesBlocs(nombre) {
      const transaction = idb.transaction(BLOCS, 'readwrite', { durability: 'strict' });
      const blocs = transaction.objectStore(BLOCS);
      for (let i = 0; i < nombre; i++) blocs.put(bloc.slice().buffer, Math.floor(Math.random() * CLES));
      return achevee(transaction);
    },
    async relire(octets, taille) {
      const enregistrement = new Uint8Array(taille).fill(3);
      const nombre = Math.ceil(octets / taille);
      const PAR_TRANSACTION = 64;
      for (let debut = 0; debut < nombre; debut += PAR_TRANSACTION) {
        const transaction = idb.transaction(BLOCS, 'readwrite');
        for (let i = debut; i < Math.min(nombre, debut + PAR_TRANSACTION); i++) {
          transaction.objectStore(BLOCS).put(enregistrement.slice().buffer, CLES + i);
        }
        await achevee(transaction);
      }
      const debut = performance.now();
      const transaction = idb.transaction(BLOCS, 'readonly');
      const blocs = transaction.objectStore(BLOCS);
      const PAR_LECTURE = 16;
      const EN_VOL = 8;
      for (let depuis = 0; depuis < nombre; depuis += PAR_LECTURE * EN_VOL) {
        const lectures: Array<Promise<unknown>> = [];
        for (let d = depuis; d < Math.min(nombre, depuis + PAR_LECTURE * EN_VOL); d += PAR_LECTURE) {
          lectures.push(demande(blocs.getAll(IDBKeyRange.bound(CLES + d, CLES + d + PAR_LECTURE - 1))));
        }
        await Promise.all(lectures);
      }
      await achevee(transaction);
      return performance.now() - debut;
    },
    async supprimer() {
      idb.close();
      await demande(indexedDB.deleteDatabase(nom));
    },
  };
}

/** The records of the worker's store of `fichier`: its blocks stored on their own, its segments. */
export async function enregistrementsStockes(fichier: string): Promise<{ blocs: number; segments: number }> {
  const idb = await new Promise<IDBDatabase>((fini, echec) => {
    const requete = indexedDB.open(fichier);
    requete.onsuccess = () => fini(requete.result);
    requete.onerror = () => echec(requete.error);
  });
  try {
    const transaction = idb.transaction([BLOCS, 'segments'], 'readonly');
    const [blocs, segments] = await Promise.all([BLOCS, 'segments'].map((nom) => demande(transaction.objectStore(nom).count())));
    return { blocs: blocs!, segments: segments! };
  } finally {
    idb.close();
  }
}

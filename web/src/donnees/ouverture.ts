// Opening the database file in the worker: the file's exclusive Web Lock first (two dedicated workers
// never hold the same file), then the module, the stored file read back into its memory, and the
// engine. Every later commit is stored through `enregistrer`.
import { MagasinDePages } from './magasin';
import { type Crochets, jeterLesCommits, replierDesSegments, restaurer, stockerLesCommits } from './miroir';
import { chargerLeModuleBase, type Moteur, MoteurWasm } from './moteur';
import { verrouDuFichier } from './protocole';

export interface BaseOuverte {
  moteur: Moteur;
  /** The file did not exist before this opening. */
  creee: boolean;
  /**
   * Stores the commits made since the last call, in order. When the store fails, the commits not
   * stored are dropped, the database is read back from its store (as of its last stored commit) and
   * the failure is thrown: nothing shows that was not stored.
   */
  enregistrer(): Promise<void>;
  /** Folds some blocks of the store into larger records, the file unchanged; false when none was worth it. */
  replier(): Promise<boolean>;
  /**
   * The module failed (ModuleCasse): a new one reads the stored file back and `moteur` becomes its engine.
   * What was not stored is lost, as when a store fails; the lock stays held.
   */
  repartir(): Promise<void>;
}

/** Resolves, once the lock is held, with the function that lets it go. */
function prendreLeVerrou(nom: string): Promise<() => void> {
  return new Promise((tenu, echec) => {
    navigator.locks
      .request(nom, { mode: 'exclusive' }, () => new Promise<void>((lacher) => tenu(() => lacher())))
      .catch(echec);
  });
}

/** The worker keeps the file open, and its lock, for its whole life. */
export async function ouvrirLaBase(fichier: string, crochets: Crochets = {}): Promise<BaseOuverte> {
  const lacherLeVerrou = await prendreLeVerrou(verrouDuFichier(fichier));
  try {
    return await ouvrirSousLeVerrou(fichier, crochets);
  } catch (erreur) {
    lacherLeVerrou();
    throw erreur;
  }
}

async function ouvrirSousLeVerrou(fichier: string, crochets: Crochets): Promise<BaseOuverte> {
  let module = await chargerLeModuleBase();
  const magasin = await MagasinDePages.ouvrir(fichier, module._miroir_taille_des_blocs());
  let moteur = new MoteurWasm(module);
  const lireLeFichier = async () => {
    await restaurer(module, magasin, fichier);
    moteur.ouvrir(fichier);
    crochets.lu?.(module);
  };
  const enregistrer = async () => {
    try {
      await stockerLesCommits(module, magasin, fichier, crochets);
    } catch (erreur) {
      jeterLesCommits(module);
      moteur.fermer();
      await lireLeFichier();
      throw erreur;
    }
  };
  await lireLeFichier();
  await enregistrer(); // the schema, created or brought up to date at open
  const ouverte: BaseOuverte = {
    moteur,
    creee: magasin.cree,
    enregistrer,
    replier: () => replierDesSegments(module, magasin, fichier),
    repartir: async () => {
      module = await chargerLeModuleBase();
      moteur = new MoteurWasm(module);
      ouverte.moteur = moteur;
      await lireLeFichier();
    },
  };
  return ouverte;
}

// The local database engine as the worker sees it: the C++ engine of one database file (localdb),
// inside the worker's WebAssembly module. Synchronous; a database failure or a programming error throws
// ErreurDuMoteur, a business refusal is a value; a failure of the module itself throws ModuleCasse, and
// so does every later call into it.
import creerModuleBase, { type ModuleBase } from '@modules/ambrelune-base.js';
import type { ContexteEcriture, Ecriture, Ligne, NomTable, PlanDeSuppression } from '../domaine';
import { appelerAvecDesTextes, enMemoire } from '../domaine/appelWasm';
import { instancierEnFlux } from '../domaine/instanciation';
import { ModuleCasse } from './moduleCasse';
import type { DescriptionDeCalcul, EtatBase, LotEnAttente, ResultatEcriture } from './protocole';

export class ErreurDuMoteur extends Error {
  override name = 'ErreurDuMoteur';
}

export interface Moteur {
  ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): ResultatEcriture;
  /** What `ecrire` would answer now, in a transaction rolled back: nothing stored. */
  verifier(ecritures: Ecriture[], contexte: ContexteEcriture): ResultatEcriture;
  lire(sql: string, parametres: unknown[]): Ligne[];
  /** The tables a statement reads, as SQLite reports them while preparing it. */
  tablesLues(sql: string): string[];
  /** The tables changed by the transactions committed since the last call; what was computed over them goes. */
  tablesChangees(): string[];
  /** A computed read's value, from what the engine keeps where it can. */
  calculer(description: DescriptionDeCalcul): unknown;
  /** The tables a computed read depends on. */
  tablesDuCalcul(description: DescriptionDeCalcul): string[];
  /** Keeps only what these computed reads (the followed ones) name; the rest is freed by `libererUnPeu`. */
  garderLesCalculs(descriptions: DescriptionDeCalcul[]): void;
  /** Frees part of what was let go; true while some is still to free. */
  libererUnPeu(): boolean;
  /** The rows read for this run's computations go; what was computed from them stays. */
  lacherLesLignes(): void;
  /** Null when the record may be deleted, else the sentence a screen shows instead of its delete button. */
  pourquoiNePasSupprimer(table: NomTable, id: string): string | null;
  /** The sentence that blocks the deletion, or the deletions to write as one lot. */
  planDeSuppression(table: NomTable, id: string): PlanDeSuppression;
  lotsEnAttente(): LotEnAttente[];
  /** The tables the pending lots are read from. */
  tablesDesEnvois(): string[];
  /** The oldest lot of the queue, or null. */
  prochainLot(): LotEnAttente | null;
  /** Takes the lot out of the queue; false when it was not there. */
  terminerLot(lot: string): boolean;
  etat(): EtatBase;
  /** Of the issuing desk's highest numbered delivery note; null elsewhere or when there is none. */
  dernierBon(emetteur: boolean): DernierBon | null;
  /** One step of giving the file's free pages back, a commit that changes no row; true when it ran. */
  recupererDesPagesLibres(): boolean;
  /** A new download stream begins: the position to ask from. */
  commencerDescente(): { depuis: string | null };
  /** The stream's next bytes, as they came, read during the call only; applies what a checkpoint completes. */
  recevoir(octets: Uint8Array, maintenant: string): Reception;
  /** The oldest lot of the queue and the body of its upload, or null. */
  prochaineRemontee(emetteur: boolean): Remontee | null;
  /** The server's answer to the upload of that lot: its decision (the lot left the queue), or null (it stays). */
  remonteeRepondue(lot: string, reponse: string): { accepte: boolean } | null;
}

export interface DernierBon {
  annee: number;
  numero: number;
}

export interface Reception {
  /** Changes applied by the checkpoints of these bytes. */
  changements: number;
  points: number;
  /** The stream is broken: close it and connect again. */
  erreur: string | null;
}

export interface Remontee {
  lot: LotEnAttente;
  corps: unknown;
}

/** The worker's module, compiled as it downloads (instanciation.ts). */
export function chargerLeModuleBase(): Promise<ModuleBase> {
  const adresse = new URL('../../../build/wasm/modules/ambrelune-base.wasm', import.meta.url);
  return new Promise((charge, echec) => {
    creerModuleBase({
      instantiateWasm: instancierEnFlux(adresse, echec, (statut) => new ErreurDuMoteur(`le module de la base n’a pas pu être chargé (${statut})`)),
    }).then(charge, echec);
  });
}

/** The engine of one database file, through its C interface (localdb/api.h). */
export class MoteurWasm implements Moteur {
  private base = 0;
  /** Why the module failed, once it did: every later call fails the same way. */
  private casse: string | null = null;

  constructor(private readonly module: ModuleBase) {}

  /** Opens the file (already put back into the module's memory), bringing its schema up to date. */
  ouvrir(fichier: string): void {
    const m = this.module;
    const chemin = enMemoire(m, fichier);
    try {
      this.base = m._localdb_ouvrir(chemin);
    } finally {
      m._free(chemin);
    }
    if (this.base === 0) throw new ErreurDuMoteur(m.UTF8ToString(m._localdb_erreur_d_ouverture()));
  }

  fermer(): void {
    this.module._localdb_fermer(this.base);
    this.base = 0;
  }

  ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): ResultatEcriture {
    return this.appeler([JSON.stringify(ecritures), JSON.stringify(contexte)], (b, e, c) => this.module._localdb_ecrire(b, e!, c!));
  }

  verifier(ecritures: Ecriture[], contexte: ContexteEcriture): ResultatEcriture {
    return this.appeler([JSON.stringify(ecritures), JSON.stringify(contexte)], (b, e, c) => this.module._localdb_verifier(b, e!, c!));
  }

  lire(sql: string, parametres: unknown[]): Ligne[] {
    return this.appeler([sql, JSON.stringify(parametres)], (b, s, p) => this.module._localdb_lire(b, s!, p!));
  }

  tablesLues(sql: string): string[] {
    return this.appeler([sql], (b, s) => this.module._localdb_tables_lues(b, s!));
  }

  tablesChangees(): string[] {
    return this.appeler([], (b) => this.module._localdb_tables_changees(b));
  }

  calculer(description: DescriptionDeCalcul): unknown {
    return this.appeler([JSON.stringify(description)], (b, d) => this.module._localdb_calculer(b, d!));
  }

  tablesDuCalcul(description: DescriptionDeCalcul): string[] {
    return this.appeler([JSON.stringify(description)], (b, d) => this.module._localdb_tables_du_calcul(b, d!));
  }

  garderLesCalculs(descriptions: DescriptionDeCalcul[]): void {
    this.appeler([JSON.stringify(descriptions)], (b, d) => this.module._localdb_garder_les_calculs(b, d!));
  }

  libererUnPeu(): boolean {
    return this.appeler([], (b) => this.module._localdb_liberer_un_peu(b));
  }

  lacherLesLignes(): void {
    this.appeler([], (b) => this.module._localdb_lacher_les_lignes(b));
  }

  pourquoiNePasSupprimer(table: NomTable, id: string): string | null {
    return this.appeler([table, id], (b, t, i) => this.module._localdb_pourquoi_ne_pas_supprimer(b, t!, i!));
  }

  planDeSuppression(table: NomTable, id: string): PlanDeSuppression {
    return this.appeler([table, id], (b, t, i) => this.module._localdb_plan_de_suppression(b, t!, i!));
  }

  lotsEnAttente(): LotEnAttente[] {
    return this.appeler([], (b) => this.module._localdb_lots_en_attente(b));
  }

  tablesDesEnvois(): string[] {
    return this.appeler([], (b) => this.module._localdb_tables_des_envois(b));
  }

  prochainLot(): LotEnAttente | null {
    return this.appeler([], (b) => this.module._localdb_prochain_lot(b));
  }

  terminerLot(lot: string): boolean {
    return this.appeler([lot], (b, l) => this.module._localdb_terminer_lot(b, l!));
  }

  etat(): EtatBase {
    return this.appeler([], (b) => this.module._localdb_etat(b));
  }

  dernierBon(emetteur: boolean): DernierBon | null {
    return this.appeler([], (b) => this.module._localdb_dernier_bon(b, emetteur ? 1 : 0));
  }

  recupererDesPagesLibres(): boolean {
    return this.appeler([], (b) => this.module._localdb_recuperer_des_pages_libres(b));
  }

  commencerDescente(): { depuis: string | null } {
    return this.appeler([], (b) => this.module._localdb_commencer_descente(b));
  }

  recevoir(octets: Uint8Array, maintenant: string): Reception {
    const m = this.module;
    return this.appeler([maintenant], (b, instant) => {
      const adresse = m._malloc(Math.max(octets.length, 1));
      if (adresse === 0) throw new Error('mémoire épuisée');
      try {
        m.HEAPU8.set(octets, adresse);
        return m._localdb_recevoir(b, adresse, octets.length, instant!);
      } finally {
        m._free(adresse);
      }
    });
  }

  prochaineRemontee(emetteur: boolean): Remontee | null {
    return this.appeler([], (b) => this.module._localdb_prochaine_remontee(b, emetteur ? 1 : 0));
  }

  remonteeRepondue(lot: string, reponse: string): { accepte: boolean } | null {
    return this.appeler([lot, reponse], (b, l, r) => this.module._localdb_remontee_repondue(b, l!, r!));
  }

  private appeler<T>(textes: string[], fonction: (base: number, ...textes: Array<number | undefined>) => number): T {
    if (this.casse) throw new ModuleCasse(this.casse);
    // Closed while its file is read back after a failed store: a piece of the download may come meanwhile.
    if (this.base === 0) throw new ErreurDuMoteur('la base est fermée le temps d’être relue');
    let reponse: ReturnType<typeof appelerAvecDesTextes>;
    try {
      reponse = appelerAvecDesTextes(this.module, textes, (...adresses) => fonction(this.base, ...adresses));
    } catch (erreur) {
      this.casse = `le module de la base s’est arrêté : ${erreur instanceof Error ? erreur.message : String(erreur)}`;
      throw new ModuleCasse(this.casse);
    }
    if (!reponse.ok) throw new ErreurDuMoteur(reponse.erreur);
    return reponse.valeur as T;
  }
}

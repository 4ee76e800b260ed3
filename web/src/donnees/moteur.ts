// The local database engine as the worker sees it: the C++ engine of one database file (localdb),
// inside the worker's WebAssembly module, called by name. Synchronous; a database failure or a
// programming error throws ErreurDuMoteur, a business refusal is a value.
import creerModuleBase, { type ModuleBase } from '@modules/ambrelune-base.js';
import type { ContexteEcriture, Ecriture, Ligne } from '../domaine';
import { appelerParNom } from '../domaine/appelWasm';
import type { EtatBase, LotEnAttente, ResultatEcriture } from './protocole';

export class ErreurDuMoteur extends Error {
  override name = 'ErreurDuMoteur';
}

export interface Moteur {
  ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): ResultatEcriture;
  lire(sql: string, parametres: unknown[]): Ligne[];
  /** The tables a statement reads, as SQLite reports them while preparing it. */
  tablesLues(sql: string): string[];
  /** The tables changed by the transactions committed since the last call. */
  tablesChangees(): string[];
  lotsEnAttente(): LotEnAttente[];
  /** The tables the pending lots are read from. */
  tablesDesEnvois(): string[];
  etat(): EtatBase;
}

export async function chargerLeModuleBase(): Promise<ModuleBase> {
  const reponse = await fetch(new URL('../../../build/wasm/modules/ambrelune-base.wasm', import.meta.url));
  if (!reponse.ok) throw new ErreurDuMoteur(`le module de la base n’a pas pu être chargé (${reponse.status})`);
  return creerModuleBase({ wasmBinary: new Uint8Array(await reponse.arrayBuffer()) });
}

export class MoteurWasm implements Moteur {
  constructor(private readonly module: ModuleBase) {}

  /** Opens the file (already put back into the module's memory), bringing its schema up to date. */
  ouvrir(fichier: string): void {
    this.appeler('ouvrir', fichier);
  }

  fermer(): void {
    this.appeler('fermer');
  }

  ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): ResultatEcriture {
    return this.appeler('ecrire', ecritures, contexte);
  }

  lire(sql: string, parametres: unknown[]): Ligne[] {
    return this.appeler('lire', sql, parametres);
  }

  tablesLues(sql: string): string[] {
    return this.appeler('tablesLues', sql);
  }

  tablesChangees(): string[] {
    return this.appeler('tablesChangees');
  }

  lotsEnAttente(): LotEnAttente[] {
    return this.appeler('lotsEnAttente');
  }

  tablesDesEnvois(): string[] {
    return this.appeler('tablesDesEnvois');
  }

  etat(): EtatBase {
    return this.appeler('etat');
  }

  private appeler<T>(nom: string, ...args: unknown[]): T {
    const m = this.module;
    const reponse = appelerParNom(m, (pNom, pArgs) => m._base_appeler(pNom, pArgs), nom, args);
    if (!reponse.ok) throw new ErreurDuMoteur(reponse.erreur);
    return reponse.valeur as T;
  }
}

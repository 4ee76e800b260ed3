// The table catalogue, typed: the descriptor of the synchronised tables and what designates each of
// them, both given by the C++ catalogue, and the row types the build generates from it.
import type { NomTable } from '../genere/lignes';
import { appeler, quandCharge } from './module';

export type * from '../genere/lignes';

export type TypeLocal = 'text' | 'integer' | 'real';
export type Portee = 'nationale' | 'abonne';
export type Module = 'socle' | 'marketeur' | 'transport' | 'station';

export interface Colonne {
  type: TypeLocal;
  obligatoire: boolean;
}

export interface TableSynchronisee {
  portee: Portee;
  module: Module;
  /** A device may create or change its rows. */
  ecritureAppareil: boolean;
  /** Every column but `id`, in order. */
  colonnes: Readonly<Record<string, Colonne>>;
}

/** A column of `table` that holds the id of the designated table. */
export interface Reference {
  table: NomTable;
  colonne: string;
}

/** A row of any table: column name to value. */
export type Ligne = Record<string, unknown>;

/** The tables in catalogue order. */
export let CATALOGUE = {} as Readonly<Record<NomTable, TableSynchronisee>>;
/** By designated table, the columns that designate it, in catalogue order; none for a table nothing designates. */
export let REFERENCES: Readonly<Partial<Record<NomTable, readonly Reference[]>>> = {};
quandCharge(() => {
  CATALOGUE = appeler('CATALOGUE');
  REFERENCES = appeler('REFERENCES');
});

export const tableConnue = (nom: string): nom is NomTable => appeler('tableConnue', nom);

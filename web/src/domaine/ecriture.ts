// The write record as screens build it: one write to one row, and who writes when. The replay that
// judges it is the C++ one; these are types only.
import type { Ligne } from './catalogue';

export type Operation = 'PUT' | 'PATCH' | 'DELETE';

export interface Ecriture {
  /** Any name: a write may come from another version. */
  table: string;
  operation: Operation;
  /** The row's UUID. */
  id: string;
  /** The columns written: all of them for a creation, the changed ones otherwise; null for a deletion. */
  donnees: Ligne | null;
}

export interface ContexteEcriture {
  abonneId: string;
  /** Null: a write without a known person, not checked against rights. */
  utilisateurId: string | null;
  appareilId: string | null;
  /** This device issues delivery notes. */
  emetteur: boolean;
  /** The ISO instant at which the rules apply. */
  maintenant: string;
}

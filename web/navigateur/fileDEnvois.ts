// What a test page's upload queue holds: each waiting write as the server will receive it, read through
// the page's own read of its database.
import type { Ligne } from '../src/domaine';

export interface Changement {
  op: string;
  type: string;
  id: string;
  data: Record<string, unknown>;
}

/** The writes waiting in the upload queue, oldest first. */
export const changementsEnAttente = async (lire: (sql: string) => Promise<Ligne[]>): Promise<Changement[]> =>
  (await lire('SELECT changement FROM file_envois ORDER BY entree')).map((l) => JSON.parse(l.changement as string) as Changement);

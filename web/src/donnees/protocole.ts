// The contract between a page and the worker that holds its local database. Types only: the worker
// (travailleur.ts, service.ts) serves it, the page's client (client.ts) speaks it.
//
// Transport: one worker per database file, shared by every page of the origin where the device allows a
// SharedWorker (a MessagePort per page), else dedicated to its page (choixDuTravailleur.ts). Messages
// are structured-cloned objects.
//
// Requests, page → worker: { id, methode, args }. `id` is chosen by the page, unique on its port. The
// worker answers each request once, in the order it handles them: { id, ok: true, valeur } or
// { id, ok: false, erreur } where `erreur` is the text of a programming error or of a failed input/output
// (never a business refusal). Requests are handled one at a time, in arrival order across all pages;
// a request that commits answers only once the commit is stored in IndexedDB.
//
//   ouvrir (fichier)                 → null. First request of a page: opens the database file (the first
//                                      page) or joins it (the others). Answers once the worker holds the
//                                      file's exclusive Web Lock and has read the file back from IndexedDB.
//   lire (sql, parametres)           → Ligne[]: one read-only statement, positional parameters.
//   pourquoiNePasSupprimer (table, id)
//                                    → null when the record may be deleted, else the sentence a screen
//                                      shows instead of its delete button; read in the database.
//   planDeSuppression (table, id)    → PlanDeSuppression: the sentence that blocks the deletion, or the
//                                      deletions to send as one lot through `ecrire`.
//   observer (observation, sql, parametres)
//                                    → null; then pushes its rows (Ligne[]) at once and after every stored
//                                      commit that changed a table the statement reads. `observation` is
//                                      a number the page chooses, unique on its port.
//   observerEnvois (observation)     → null; then pushes the pending lots (LotEnAttente[], in entry order)
//                                      at once and after every stored commit that changed the queue.
//   arreter (observation)            → null; no more pushes for it.
//   ecrire (ecritures, contexte)     → ResultatEcriture: the alerts, or the refusal (nothing stored).
//   etat ()                          → EtatBase; pushed as 'etat' to every page whenever it changes.
//   quitter ()                       → null; the page goes away: its observations end.
//
// Pushes, worker → page: { pousse, … } (no id):
//   'resultat'    { observation, resultat } or { observation, erreur }: a (re-)run of an observation
//   'etat'        { etat }
//   'persistance' {}: the database was just created; the page asks the browser to keep its storage
//                 (navigator.storage.persist exists on pages only), and ignores a refusal.
import type { Alerte, ContexteEcriture, Ecriture, Ligne, Refus } from '../domaine';
import type { NomTable, PlanDeSuppression } from '../domaine';

/** What `ecrire` answers: the alerts and the queue's lot (none when nothing changed); or the refusal, nothing stored. */
export type ResultatEcriture = { alertes: Alerte[]; lot: string | null } | { refus: Refus };

/** A lot in the upload queue, as the pending-lots watch gives it, in entry order. */
export interface LotEnAttente {
  /** The queue transaction number, as text. */
  lot: string;
  ecritures: Ecriture[];
  saisiLe: string | null;
}

/** The engine's own state, kept in the database. */
export interface EtatBase {
  premiereDescenteFaite: boolean;
  aJourLe: string | null;
  /** In the server's stream, of the last checkpoint applied. */
  position: string | null;
  /** This device's lots up to this one are decided by the server. */
  dernierLotDecide: number;
  lotsEnAttente: number;
}

export interface Methodes {
  ouvrir: { args: [fichier: string]; valeur: null };
  lire: { args: [sql: string, parametres: unknown[]]; valeur: Ligne[] };
  pourquoiNePasSupprimer: { args: [table: NomTable, id: string]; valeur: string | null };
  planDeSuppression: { args: [table: NomTable, id: string]; valeur: PlanDeSuppression };
  observer: { args: [observation: number, sql: string, parametres: unknown[]]; valeur: null };
  observerEnvois: { args: [observation: number]; valeur: null };
  arreter: { args: [observation: number]; valeur: null };
  ecrire: { args: [ecritures: Ecriture[], contexte: ContexteEcriture]; valeur: ResultatEcriture };
  etat: { args: []; valeur: EtatBase };
  quitter: { args: []; valeur: null };
}

export type Methode = keyof Methodes;

export interface Demande<M extends Methode = Methode> {
  id: number;
  methode: M;
  args: Methodes[M]['args'];
}

export type Reponse = { id: number; ok: true; valeur: unknown } | { id: number; ok: false; erreur: string };

export type Pousse =
  | { pousse: 'resultat'; observation: number; resultat: Ligne[] | LotEnAttente[] }
  | { pousse: 'resultat'; observation: number; erreur: string }
  | { pousse: 'etat'; etat: EtatBase }
  | { pousse: 'persistance' };

export type MessageDuTravailleur = Reponse | Pousse;

/**
 * Test builds only: { id, methode: 'essai:arreter', args: [moment] } asks the worker to stop at that
 * moment of the next commit's storing; the worker says so on this broadcast channel as it does.
 */
export const CANAL_DES_ESSAIS = 'ambrelune-essais';

/** The name of the exclusive Web Lock that the worker holding a database file keeps. */
export function verrouDuFichier(fichier: string): string {
  return `ambrelune-base:${fichier}`;
}

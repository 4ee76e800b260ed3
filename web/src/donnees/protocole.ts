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
//   observerCalcul (observation, description, enArrierePlan)
//                                    → null; then pushes the value of a computed read (DescriptionDeCalcul:
//                                      statements and the domain's functions over them, computed where the
//                                      rows are and kept for every page until a table they read changes)
//                                      at once and after every stored commit that changed one of its tables.
//                                      `enArrierePlan` true: after a download's commits it re-runs once no
//                                      other live query waits.
//   observerEnvois (observation)     → null; then pushes the pending lots (LotEnAttente[], in entry order)
//                                      at once and after every stored commit that changed the queue.
//   arreter (observation)            → null; no more pushes for it.
//   ecrire (ecritures, contexte)     → ResultatEcriture: the alerts, or the refusal (nothing stored).
//   verifier (ecritures, contexte)   → ResultatEcriture as `ecrire` would answer now (`lot` null), from the
//                                      same replay rolled back: nothing stored, queued or announced.
//   etat ()                          → EtatBase; pushed as 'etat' to every page whenever it changes.
//   quitter ()                       → null; the page goes away: its observations end, and its
//                                      synchronisation as `deconnecter` ends it.
//   connecter (acces)                → EtatDeConnexion. The page has a session whose password is not
//                                      temporary: the worker synchronises the file with the company's
//                                      server (below), or, already doing so, takes the new values (a
//                                      renewed token, a change of issuing desk). The page calls it again
//                                      whenever one of them changes.
//   deconnecter ()                   → null. The page's session ended or changed identity.
//
// Synchronisation. One download stream and one upload loop per database file, whatever the number of
// pages: they run while at least one page is connected, with the values the last `connecter` gave. The
// worker asks for the stream's credential (POST /api/sync/jeton) itself and computes `dernierBon` from
// the database; the wire protocol is the engine's. Uploads leave one lot at a time in entry order, at
// least 1 s apart; a failed connection or upload is tried again after 5 s; a connection attempt is given
// up after 30 s. While a version refusal is remembered for the running version, no upload call leaves
// within 10 minutes of its last attempt. A 401 on the credential or on an upload stops both loops for
// every page (the session is over; queued lots stay and leave after the next sign-in). The page owns
// what is kept across restarts (`versionRefusee`, `dernierEnvoi`, `sansReseauDepuis`), `envoyes` and
// ending the session: the worker only reports.
//
// Pushes, worker → page: { pousse, … } (no id):
//   'resultat'    { observation, resultat } or { observation, erreur }: a (re-)run of an observation
//   'etat'        { etat }
//   'persistance' {}: the database was just created; the page asks the browser to keep its storage
//                 (navigator.storage.persist exists on pages only), and ignores a refusal.
//   'envoi'       { envoi: IssueDEnvoi }: every upload call's outcome, to every page (a 401 excepted)
//   'connexion'   { connexion: EtatDeConnexion }: to every page, whenever it changes
//   'sessionTerminee' {}: the server answered 401 to the credential or to an upload; both loops stopped
//                 until a page connects again
import type { Alerte, ContexteEcriture, Ecriture, Ligne, Refus } from '../domaine';
import type { NomTable, PlanDeSuppression } from '../domaine';

/**
 * A computed read as the worker evaluates it (localdb/calculs.h): the rows of one read-only statement, or
 * a domain function of the bridge over other reads and plain values (`{ valeur }`).
 */
export type DescriptionDeCalcul =
  | { requete: string; parametres: unknown[] }
  | { appel: string; arguments: Array<DescriptionDeCalcul | { valeur: unknown }> };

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

/** What the page gives the worker to synchronise its session's file. */
export interface AccesSynchro {
  /** The session's token. The worker sends it in the Authorization header only and never logs it. */
  jeton: string;
  /** This device is the issuing desk (`session.appareil.emetteur`): credentials and uploads carry `dernierBon`. */
  emetteur: boolean;
  /** The API's absolute address, ending in "/api". */
  api: string;
  /** The sync service's absolute address (`adresseSynchro`). */
  synchro: string;
  /** The header every call carries, with the running application's `VERSION`. */
  version: { entete: string; valeur: string };
  /**
   * The remembered version refusal as the page keeps it (at least its refused `version` and `essaiLe`,
   * the system-clock milliseconds of its last attempt), or null. One made for another version than
   * `version.valeur` is ignored: an updated application tries at once.
   */
  versionRefusee: { version: string; essaiLe: number } | null;
}

/** The outcome of one upload call (a 401 is pushed as 'sessionTerminee'). */
export type IssueDEnvoi =
  /** The server accepted the lot; it left the queue. */
  | { issue: 'accepte'; lot: LotEnAttente }
  /** The server refused the lot; it left the queue, and comes back down the stream as a row of `envois_refuses`. */
  | { issue: 'refuse'; lot: LotEnAttente }
  /** 426: the server refuses this version (`versionMinimale` when its body says it as text); the lot stays queued. */
  | { issue: 'versionRefusee'; message: string; versionMinimale: string | null; essaiLe: number }
  /** The call reached no API (no network, a proxy's page, a server error without sentence, no answer in time). */
  | { issue: 'sansReseau' }
  /** Any other failure, with its message; the lot stays queued. */
  | { issue: 'echec'; message: string };

/** The worker's connection to the company's server. */
export interface EtatDeConnexion {
  /** The download stream is open: the server answered it. */
  connecte: boolean;
  /** Asking for the stream's credential or opening the stream. */
  connexionEnCours: boolean;
  /** An upload call waits for its answer. */
  envoiEnCours: boolean;
  /** The open stream has not reached its first checkpoint yet: the changes since the last one are coming. */
  descenteEnCours: boolean;
}

export interface Methodes {
  ouvrir: { args: [fichier: string]; valeur: null };
  lire: { args: [sql: string, parametres: unknown[]]; valeur: Ligne[] };
  pourquoiNePasSupprimer: { args: [table: NomTable, id: string]; valeur: string | null };
  planDeSuppression: { args: [table: NomTable, id: string]; valeur: PlanDeSuppression };
  observer: { args: [observation: number, sql: string, parametres: unknown[]]; valeur: null };
  observerCalcul: { args: [observation: number, description: DescriptionDeCalcul, enArrierePlan?: boolean]; valeur: null };
  observerEnvois: { args: [observation: number]; valeur: null };
  arreter: { args: [observation: number]; valeur: null };
  ecrire: { args: [ecritures: Ecriture[], contexte: ContexteEcriture]; valeur: ResultatEcriture };
  verifier: { args: [ecritures: Ecriture[], contexte: ContexteEcriture]; valeur: ResultatEcriture };
  etat: { args: []; valeur: EtatBase };
  quitter: { args: []; valeur: null };
  connecter: { args: [acces: AccesSynchro]; valeur: EtatDeConnexion };
  deconnecter: { args: []; valeur: null };
}

export type Methode = keyof Methodes;

export interface Demande<M extends Methode = Methode> {
  id: number;
  methode: M;
  args: Methodes[M]['args'];
}

export type Reponse = { id: number; ok: true; valeur: unknown } | { id: number; ok: false; erreur: string };

export type Pousse =
  | { pousse: 'resultat'; observation: number; resultat: unknown }
  | { pousse: 'resultat'; observation: number; erreur: string }
  | { pousse: 'etat'; etat: EtatBase }
  | { pousse: 'persistance' }
  | { pousse: 'envoi'; envoi: IssueDEnvoi }
  | { pousse: 'connexion'; connexion: EtatDeConnexion }
  | { pousse: 'sessionTerminee' };

/** The pushes of the synchronisation. */
export type PousseDeSynchro = Extract<Pousse, { pousse: 'envoi' | 'connexion' | 'sessionTerminee' }>;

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

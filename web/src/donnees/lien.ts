// What the worker's two synchronisation loops (envois.ts, flux.ts) share: the page's access, the engine,
// the connection state and the pushes to the pages, and the engine's timings.
import type { Moteur } from './moteur';
import type { AccesSynchro, EtatDeConnexion, Pousse } from './protocole';

/** A failed connection or upload is tried again after this long. */
export const NOUVEL_ESSAI_MS = 5_000;
/** Two upload calls start at least this far apart. */
export const ESPACEMENT_DES_ENVOIS_MS = 1_000;
/**
 * A connection attempt (credential, then the stream's answer) is given up after this long, and so is an
 * open stream that has said nothing for as long: the server sends a keep-alive line every 15 s.
 */
export const ABANDON_DE_CONNEXION_MS = 30_000;
/** After a version refusal, no upload call within this long of the last attempt. */
export const ATTENTE_APRES_REFUS_DE_VERSION_MS = 10 * 60_000;

export interface Lien {
  /** The access the last connected page gave; null while no page is connected, or once the session ended. */
  acces(): AccesSynchro | null;
  /** A task on the engine, in turn with the pages' requests; what it commits is stored first. */
  executer<T>(tache: (moteur: Moteur) => T): Promise<T>;
  /**
   * A piece of the download, answered once applied: its commits are stored after those of the pieces before,
   * while the next ones are applied. A failed store reads the database back (`baseRelue`).
   */
  appliquer<T>(tache: (moteur: Moteur) => T): Promise<T>;
  changer(etat: Partial<EtatDeConnexion>): void;
  diffuser(pousse: Pousse): void;
  /** The server answered 401: both loops stop. */
  sessionTerminee(): void;
}

/** The header every call carries. The token is added by each call, and never logged. */
export function entetesDe(acces: AccesSynchro): Record<string, string> {
  return { [acces.version.entete]: acces.version.valeur };
}

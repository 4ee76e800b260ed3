// The hooks through which screens read the local database: the page's `BaseLocale` from its provider,
// shared reads and live queries, one row by id (live, or read once for a gesture), the synchronisation state and the pending lots. A query's rows belong to
// its SQL text and parameters: a screen never sees the rows of the query it asked before.
import { createContext, type ReactNode, useCallback, useContext, useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { type Ligne, tableConnue } from '../domaine';
import type { BaseLocale, EnvoiEnAttente, EtatSynchro } from './baseLocale';
import { type EtatDeLecture, type Lecture, lecturesDe, requete } from './lecturesPartagees';

const ContexteBase = createContext<BaseLocale | null>(null);

/** Gives the page's one `BaseLocale` to the screens below. */
export function FournisseurBase({ base, children }: { base: BaseLocale; children?: ReactNode }) {
  return <ContexteBase.Provider value={base}>{children}</ContexteBase.Provider>;
}

export function useBase(): BaseLocale {
  const base = useContext(ContexteBase);
  if (!base) throw new Error("La base locale n'est pas ouverte");
  return base;
}

export interface Requete<T> {
  lignes: T[];
  /** The rows are those of this very query. */
  pret: boolean;
}

const AUCUNE_LIGNE: never[] = [];

/**
 * Where a shared read stands, following it while the component lives: every component of the page that
 * follows the same read shares its one query or computation (lecturesPartagees.ts).
 */
export function useEtatDeLecture<T>(lecture: Lecture<T>): EtatDeLecture<T> {
  const lectures = lecturesDe(useBase());
  const { cle } = lecture;
  // The read is named by its key: a new object of the same key is the same read.
  const suivre = useCallback((ecouteur: () => void) => lectures.suivre(lecture, ecouteur), [lectures, cle]);
  return useSyncExternalStore(suivre, () => lectures.etat(lecture));
}

/** A shared read's value once read; its failure fails the screen that reads it (the shell's boundary). */
export function useLecture<T>(lecture: Lecture<T>): { valeur: T | undefined; pret: boolean } {
  const etat = useEtatDeLecture(lecture);
  if (etat.erreur) throw etat.erreur;
  return etat.pret ? { valeur: etat.valeur, pret: true } : { valeur: undefined, pret: false };
}

/**
 * The same for a read whose key follows what the user sets (a list's search, tab or page): while the new
 * answer is read, the previous one stays shown; `pret` says whether the one shown is the current one.
 */
export function useLectureSuivie<T>(lecture: Lecture<T>): { valeur: T | undefined; pret: boolean } {
  const { valeur, pret } = useLecture(lecture);
  const derniere = useRef<T | undefined>(undefined);
  if (pret) derniere.current = valeur;
  return { valeur: pret ? valeur : derniere.current, pret };
}

/** A live query: its rows again after each change of a table it reads. */
export function useRequete<T = Ligne>(sql: string, parametres: readonly unknown[] = AUCUNE_LIGNE): Requete<T> {
  const { valeur, pret } = useLecture(requete<T>(sql, parametres));
  return useMemo(() => ({ lignes: valeur ?? AUCUNE_LIGNE, pret }), [valeur, pret]);
}

/**
 * One row of a catalogue table: undefined while it is read, null when there is none (a missing id reads as
 * no row). A name that is not a catalogue table is a programming error.
 */
function requeteDeLaLigne(table: string): string {
  if (!tableConnue(table)) throw new Error(`Nom invalide : ${table}`);
  return `SELECT * FROM "${table}" WHERE id = ?`;
}

export function useLigne<T = Ligne>(table: string, id: string | null | undefined): T | null | undefined {
  const { lignes, pret } = useRequete<T>(requeteDeLaLigne(table), [id ?? null]);
  return pret ? (lignes[0] ?? null) : undefined;
}

/** One row by id, read once (for a gesture): null when absent or without id. */
export async function lireLigne<T = Ligne>(base: BaseLocale, table: string, id: string | null | undefined): Promise<T | null> {
  if (!id) return null;
  const [ligne] = await base.lire<T>(requeteDeLaLigne(table), [id]);
  return ligne ?? null;
}

export function useEtatSynchro(): EtatSynchro {
  const base = useBase();
  return useSyncExternalStore(base.surEtat, base.etat);
}

/** The lots waiting to leave, in entry order; none until the queue is first read. */
export function useEnvoisEnAttente(): EnvoiEnAttente[] {
  const base = useBase();
  const [lots, poserLots] = useState<EnvoiEnAttente[]>(AUCUNE_LIGNE);
  useEffect(() => base.observerEnvois(poserLots), [base]);
  return lots;
}

/** The rows by their id, for joins made on screen. */
export function useParId<T extends { id: string }>(lignes: readonly T[]): Map<string, T> {
  return useMemo(() => new Map(lignes.map((ligne) => [ligne.id, ligne])), [lignes]);
}

/** The rows under their key, each list in the rows' order: for joins made on screen. */
export function parCle<T>(lignes: readonly T[], cleDe: (ligne: T) => string): Map<string, T[]> {
  const groupes = new Map<string, T[]>();
  for (const ligne of lignes) {
    const cle = cleDe(ligne);
    const groupe = groupes.get(cle);
    if (groupe) groupe.push(ligne);
    else groupes.set(cle, [ligne]);
  }
  return groupes;
}

// The page's shared reads: one live query per SQL text and parameters, and one computation per read, for
// every component of the page at once. A read is named by its key; the first component that follows a key
// starts it, the last one to leave stops it. A computation follows its sources (queries or other
// computations) and runs again when one of them answers anew; a failure of a source or of the computation
// becomes the read's error (the screens that follow it fail, the others go on).
//
// How a screen reads: it names what it shows as a read built from the zone's existing ones (`calcul` over
// `lectureDesSommiers`…, `requete` for its own rows, `enchainer` when a second query depends on the
// first's answer) and follows it with `useLecture`. A record and its few rows are read by their ids in SQL
// (`useBon`, `useCommande`), never found in a whole table. Two screens that
// need the same figures follow the same read; whole tables are read and computed once for the page.
//
// Where a read goes over a large table (the notes, the invoices, the settlements, the trips), it is
// computed in the worker, beside the rows, rather than on the page: `lignesDuTravailleur` names the rows,
// `calculDuTravailleur` a domain function over them (and over plain values: the user's search, tab, page),
// and the page receives only the last function's answer, a page of rows with its counters. The worker
// keeps what each function made until a table under it changes, for every tab: a keystroke recomputes
// the list's page, not the whole table's view, and never on the page's thread. After a download, the
// worker makes the re-runs it held back one per turn, after the requests that came meanwhile: a screen
// opened then does not wait for every other screen's computation; a read `enArrierePlan()` (a heavy read of
// the shell's) takes its turn after all the others.
import type { Ligne } from '../domaine';
import type { BaseLocale } from './baseLocale';
import type { DescriptionDeCalcul } from './protocole';

export type EtatDeLecture<T> =
  | { readonly pret: false; readonly erreur: null }
  | { readonly pret: true; readonly valeur: T; readonly erreur: null }
  | { readonly pret: false; readonly erreur: Error };

export const EN_LECTURE: EtatDeLecture<never> = Object.freeze({ pret: false, erreur: null });

/**
 * A read: its key names everything it depends on (SQL, parameters, sources), so that two reads of one key
 * are the same read; `brancher` starts it and gives back how to stop it.
 */
export interface Lecture<T> {
  readonly cle: string;
  brancher(lectures: LecturesPartagees, poser: (etat: EtatDeLecture<T>) => void): () => void;
}

const enErreur = (erreur: unknown): Error => (erreur instanceof Error ? erreur : new Error(String(erreur)));

/** A live query: its rows, again after each change of a table it reads. */
export function requete<T = Ligne>(sql: string, parametres: readonly unknown[] = []): Lecture<T[]> {
  return {
    cle: `${sql}\u0000${JSON.stringify(parametres)}`,
    brancher: (lectures, poser) =>
      lectures.base.observer(
        sql,
        parametres,
        (lignes) => poser({ pret: true, valeur: lignes as T[], erreur: null }),
        (erreur) => poser({ pret: false, erreur: enErreur(erreur) }),
      ),
  };
}

type Valeurs<S extends readonly Lecture<unknown>[]> = { [K in keyof S]: S[K] extends Lecture<infer V> ? V : never };

/**
 * A computation over its sources, once they are all read, and again when one of them answers anew. It may
 * depend only on its sources and on `parametres` (which go into its key).
 */
export function calcul<const S extends readonly Lecture<unknown>[], T>(
  nom: string,
  sources: S,
  calculer: (...valeurs: Valeurs<S>) => T,
  parametres: readonly unknown[] = [],
): Lecture<T> {
  return {
    cle: `${nom}${JSON.stringify(parametres)}[${sources.map((s) => s.cle).join('\u0001')}]`,
    brancher(lectures, poser) {
      let vus: readonly EtatDeLecture<unknown>[] = [];
      const recalculer = () => {
        const etats = sources.map((source) => lectures.etat(source));
        if (etats.every((etat, rang) => etat === vus[rang])) return;
        vus = etats;
        const echec = etats.find((etat) => etat.erreur);
        if (echec) return poser(echec as EtatDeLecture<never>);
        if (!etats.every((etat) => etat.pret)) return poser(EN_LECTURE);
        try {
          const valeurs = etats.map((etat) => (etat.pret ? etat.valeur : undefined)) as Valeurs<S>;
          poser({ pret: true, valeur: calculer(...valeurs), erreur: null });
        } catch (erreur) {
          poser({ pret: false, erreur: enErreur(erreur) });
        }
      };
      const arrets = sources.map((source) => lectures.suivre(source, recalculer));
      recalculer();
      return () => arrets.forEach((arreter) => arreter());
    },
  };
}

/**
 * A read that depends on what another read found (the lines of the latest statement, the override of the
 * structure in force): `suite` names the next read from the first one's value; it may depend only on it.
 */
export function enchainer<A, T>(nom: string, source: Lecture<A>, suite: (valeur: A) => Lecture<T>): Lecture<T> {
  return {
    cle: `${nom}[${source.cle}]`,
    brancher(lectures, poser) {
      let suivante: { lecture: Lecture<T>; arreter: () => void } | undefined;
      const suivre = () => {
        const etat = lectures.etat(source);
        if (!etat.pret) return poser(etat);
        const lecture = suite(etat.valeur);
        if (suivante?.lecture.cle !== lecture.cle) {
          const avant = suivante;
          suivante = { lecture, arreter: lectures.suivre(lecture, () => poser(lectures.etat(lecture))) };
          avant?.arreter();
        }
        poser(lectures.etat(lecture));
      };
      const arreterLaSource = lectures.suivre(source, suivre);
      suivre();
      return () => {
        suivante?.arreter();
        arreterLaSource();
      };
    },
  };
}

/** A read that is there at once with `enAttendant`, then with the source's value once read (or its failure). */
export function sansAttendre<T>(source: Lecture<T>, enAttendant: T): Lecture<T> {
  const provisoire: EtatDeLecture<T> = { pret: true, valeur: enAttendant, erreur: null };
  return {
    cle: `sansAttendre${JSON.stringify(enAttendant)}[${source.cle}]`,
    brancher(lectures, poser) {
      const suivre = () => {
        const etat = lectures.etat(source);
        poser(etat.pret || etat.erreur ? etat : provisoire);
      };
      const arreter = lectures.suivre(source, suivre);
      suivre();
      return arreter;
    },
  };
}

/**
 * A read computed in the worker (see above): its description is what the worker evaluates. Its key is made
 * of its sources' keys, not of its whole description written out again: a screen names its reads at each
 * render, and a list's read nests the whole-table statements several levels deep.
 */
export class LectureDuTravailleur<T> implements Lecture<T> {
  private constructor(
    readonly description: DescriptionDeCalcul,
    readonly cle: string,
    private readonly arrierePlan = false,
  ) {}

  /**
   * The same read, which the worker re-runs after a download once no other read waits: a heavy read of the
   * shell's (the alerts of the day) does not hold back the screen the user looks at.
   */
  enArrierePlan(): LectureDuTravailleur<T> {
    return new LectureDuTravailleur(this.description, this.cle, true);
  }

  static lignes<T>(sql: string, parametres: readonly unknown[]): LectureDuTravailleur<T[]> {
    const description = { requete: sql, parametres: [...parametres] };
    return new LectureDuTravailleur(description, `travailleur${JSON.stringify(description)}`);
  }

  static appel<T>(fonction: string, args: readonly unknown[]): LectureDuTravailleur<T> {
    const description = {
      appel: fonction,
      arguments: args.map((a) => (a instanceof LectureDuTravailleur ? a.description : { valeur: a })),
    };
    // Each argument is a source's key ("travailleur…") or a value written as its description is.
    const cles = args.map((a) => (a instanceof LectureDuTravailleur ? a.cle : JSON.stringify({ valeur: a })));
    return new LectureDuTravailleur(description, `travailleur[${JSON.stringify(fonction)},${cles.join(',')}]`);
  }

  brancher(lectures: LecturesPartagees, poser: (etat: EtatDeLecture<T>) => void): () => void {
    return lectures.base.observerCalcul(
      this.description,
      (valeur) => poser({ pret: true, valeur: valeur as T, erreur: null }),
      (erreur) => poser({ pret: false, erreur: enErreur(erreur) }),
      this.arrierePlan,
    );
  }
}

/** The rows of one statement, for the worker's computations to read (a screen follows what they make of them). */
export function lignesDuTravailleur<T = Ligne>(sql: string, parametres: readonly unknown[] = []): LectureDuTravailleur<T[]> {
  return LectureDuTravailleur.lignes<T>(sql, parametres);
}

/**
 * The domain function `fonction` (by its name on the bridge) computed in the worker over other worker reads
 * and plain values, which must be JSON.
 */
export function calculDuTravailleur<T>(fonction: string, ...args: readonly unknown[]): LectureDuTravailleur<T> {
  return LectureDuTravailleur.appel<T>(fonction, args);
}

/** A read that is there at once: what a chain reads when there is nothing further to read. */
export function constante<T>(valeur: T): Lecture<T> {
  const etat: EtatDeLecture<T> = { pret: true, valeur, erreur: null };
  return { cle: `constante${JSON.stringify(valeur)}`, brancher: (_lectures, poser) => (poser(etat), () => undefined) };
}

interface Entree {
  etat: EtatDeLecture<unknown>;
  readonly ecouteurs: Set<() => void>;
  arreter: () => void;
}

/** The shared reads of one `BaseLocale`. */
export class LecturesPartagees {
  private readonly entrees = new Map<string, Entree>();

  constructor(readonly base: BaseLocale) {}

  /** Where the read stands; EN_LECTURE when nobody follows it. */
  etat<T>(lecture: Lecture<T>): EtatDeLecture<T> {
    return (this.entrees.get(lecture.cle)?.etat ?? EN_LECTURE) as EtatDeLecture<T>;
  }

  /** Follows the read (starting it when nobody did): the listener hears each new state; the function leaves it. */
  suivre<T>(lecture: Lecture<T>, ecouteur: () => void): () => void {
    let entree = this.entrees.get(lecture.cle);
    if (!entree) {
      const nouvelle: Entree = { etat: EN_LECTURE, ecouteurs: new Set(), arreter: () => undefined };
      this.entrees.set(lecture.cle, nouvelle);
      let active = true;
      const arreter = lecture.brancher(this, (etat) => {
        if (!active || etat === nouvelle.etat) return;
        nouvelle.etat = etat;
        for (const e of [...nouvelle.ecouteurs]) e();
      });
      nouvelle.arreter = () => {
        active = false;
        arreter();
      };
      entree = nouvelle;
    }
    const suivie = entree;
    const unique = () => ecouteur();
    suivie.ecouteurs.add(unique);
    return () => {
      suivie.ecouteurs.delete(unique);
      if (suivie.ecouteurs.size > 0 || this.entrees.get(lecture.cle) !== suivie) return;
      this.entrees.delete(lecture.cle);
      suivie.arreter();
    };
  }
}

const parBase = new WeakMap<BaseLocale, LecturesPartagees>();

/** The one set of shared reads of this `BaseLocale`. */
export function lecturesDe(base: BaseLocale): LecturesPartagees {
  let lectures = parBase.get(base);
  if (!lectures) parBase.set(base, (lectures = new LecturesPartagees(base)));
  return lectures;
}

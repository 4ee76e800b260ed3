// The live queries of every page of a worker. Each knows the tables it reads (as SQLite reported them
// when it started) and re-runs only when a stored commit changed one of them. During a large download
// (a run of commits, between commencerRafale and finirRafale) re-runs are made at most once per
// DELAI_EN_RAFALE, then once more when the run ends: a screen follows the download without re-reading
// after every batch, and shows the first change of a run (a first download's checkpoint) at once. A page's
// write or read re-runs them at once, before it is answered. The re-runs a run of commits holds back are
// made one at a time, each a task of the worker's queue in turn with the pages' requests (`planifier`): a
// screen opened meanwhile does not wait for every other one's computation, and a live query stopped
// meanwhile does not re-run. So are those of a download's piece stored once its run is over (a first
// download's checkpoint takes a while to store), rather than all in the task that stored it, the newest
// first. A read the page put in the background (the shell's alerts, a second's computation over the whole
// company) takes its turn once no other waits: the screen opened shows first.

export const DELAI_EN_RAFALE = 300;

export interface Observation {
  /** The tables it reads. */
  tables: ReadonlySet<string>;
  /** After a run of commits, it re-runs once no other live query waits. */
  enArrierePlan?: boolean;
  relancer(): void;
}

export class Observations {
  private readonly actives = new Set<Observation>();
  private readonly aRelancer = new Set<Observation>();
  private rafales = 0;
  private minuterie: ReturnType<typeof setTimeout> | undefined;
  /** When the re-runs a run of commits held back were last made. */
  private derniereRelance = -Infinity;
  private peuAPeu = false;

  /** `planifier`: runs a task after the requests that arrived meanwhile; without it, re-runs are made at once. */
  constructor(private readonly planifier?: (tache: () => void) => void) {}

  ajouter(observation: Observation): void {
    this.actives.add(observation);
  }

  retirer(observation: Observation): void {
    this.actives.delete(observation);
    this.aRelancer.delete(observation);
  }

  /**
   * Tables changed by a stored commit. Out of a run, the live queries re-run at once, the newest first,
   * unless `peuAPeu` (a download's piece): then one per task, as the re-runs a run held back.
   */
  changement(tables: Iterable<string>, { peuAPeu = false } = {}): void {
    const changees = new Set(tables);
    if (changees.size === 0) return;
    for (const o of this.actives) {
      if ([...o.tables].some((t) => changees.has(t))) this.aRelancer.add(o);
    }
    if (this.rafales === 0) return peuAPeu ? this.relancerPeuAPeu() : this.relancer();
    if (this.minuterie !== undefined) return;
    const attente = this.derniereRelance + DELAI_EN_RAFALE - performance.now();
    if (attente <= 0) this.relancerPeuAPeu();
    else this.minuterie = setTimeout(() => this.relancerPeuAPeu(), attente);
  }

  /** Every observation re-runs (the database was read back from its store), but those set `sauf`. */
  toutRelancer(sauf: ReadonlySet<Observation> = new Set()): void {
    for (const o of this.actives) if (!sauf.has(o)) this.aRelancer.add(o);
    this.relancer();
  }

  /** What waits for the end of a run re-runs now: before a page's write or read is answered. */
  relancerSansAttendre(): void {
    this.relancer();
  }

  commencerRafale(): void {
    this.rafales += 1;
  }

  finirRafale(): void {
    this.rafales = Math.max(0, this.rafales - 1);
    if (this.rafales === 0) this.relancerPeuAPeu();
  }

  /** The newest first: the screen the user just opened (after the shell's counters) shows a write first. */
  private relancer(): void {
    clearTimeout(this.minuterie);
    this.minuterie = undefined;
    const aRelancer = [...this.aRelancer].reverse();
    this.aRelancer.clear();
    for (const o of aRelancer) o.relancer();
  }

  /**
   * One live query per task, in the order they started (the shell's counters first, which say the download
   * is in), those in the background last; what a re-run at once took meanwhile is not made again.
   */
  private relancerPeuAPeu(): void {
    this.derniereRelance = performance.now();
    const planifier = this.planifier;
    if (!planifier) return this.relancer();
    clearTimeout(this.minuterie);
    this.minuterie = undefined;
    if (this.peuAPeu) return;
    this.peuAPeu = true;
    const suivante = () => {
      const o = this.prochaine();
      if (!o) {
        this.peuAPeu = false;
        return;
      }
      this.aRelancer.delete(o);
      try {
        o.relancer();
      } finally {
        planifier(suivante);
      }
    };
    planifier(suivante);
  }

  /** The first held back that is not in the background, else the first in the background. */
  private prochaine(): Observation | undefined {
    let derriere: Observation | undefined;
    for (const o of this.aRelancer) {
      if (!o.enArrierePlan) return o;
      derriere ??= o;
    }
    return derriere;
  }
}

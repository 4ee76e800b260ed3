// What the worker does with the pages' requests (the contract is in protocole.ts). Requests from every
// page are handled one at a time in arrival order; one that commits is answered only once its commit is
// stored, and only then do the live queries that read a changed table re-run and the new state go out.
// Once no commit came for DELAI_D_ENTRETIEN, the file is looked after a step at a time, each step in
// turn with the requests: its free pages given back (stored as any commit), then its stored blocks
// folded into larger records. When the module itself fails (ModuleCasse: out of memory…), the request or
// live query that met it fails, a new module reads the stored file back before the next task, and every
// live query re-runs on it but those whose last run met the failure: the rest of the application goes on.
// Whenever the database is read back so (a new module, a failed store), the download's stream in progress
// starts again from the stored position: what it brought since is gone with the engine's memory.
// The download's pieces are the one exception to "stored before the next task": while a piece's commits
// are stored, the next pieces are applied (`appliquer`), so that the stream's parsing and its storing
// overlap. Every other task, and every re-run, waits until every commit made is stored; the stores
// themselves go one after the other, in commit order.
import { DELAI_EN_RAFALE, type Observation, Observations } from './observations';
import type { Moteur } from './moteur';
import { ModuleCasse } from './moduleCasse';
import type { BaseOuverte } from './ouverture';
import type { DescriptionDeCalcul, Demande, EtatBase, Methodes, MessageDuTravailleur, Pousse } from './protocole';
import { Synchronisation } from './synchronisation';
import { unTourDeLaBoucle } from '../socle/tourDeBoucle';

export interface PortDePage {
  postMessage(message: MessageDuTravailleur): void;
}

export const DELAI_D_ENTRETIEN = 2_000;
/**
 * How long what a computed read no longer followed named is kept: a list whose search or page changes
 * stops its old read just before it starts the new one, which names the same whole tables.
 */
export const DELAI_D_OUBLI = 5_000;

type Traitements = { [M in keyof Methodes]: (port: PortDePage, ...args: Methodes[M]['args']) => unknown };

function texteDe(erreur: unknown): string {
  return erreur instanceof Error ? erreur.message : String(erreur);
}

export class Service {
  private base: { fichier: string; ouverte: BaseOuverte } | undefined;
  private file: Promise<void> = Promise.resolve();
  /** The stores of the download's pieces in progress, one after the other (see `appliquer`). */
  private stockage: Promise<void> = Promise.resolve();
  private stockagesEnCours = 0;
  // A re-run held back by a run of commits takes its turn after the requests that came meanwhile.
  private readonly observations = new Observations((tache) =>
    setTimeout(() => {
      void this.aSonTour(async () => {
        await this.repartirSiCasse();
        try {
          tache();
        } catch {
          // a re-run answers its own failure to its page
        }
      });
    }, 0),
  );
  /** Each page, with its observations by the number it gave them. */
  private readonly pages = new Map<PortDePage, Map<number, Observation>>();
  /** The computed reads followed, whichever page follows them. */
  private readonly calculs = new Map<Observation, DescriptionDeCalcul>();
  /** The live queries whose last run met the module's failure: not run again until their tables change. */
  private readonly cassantes = new Set<Observation>();
  private moduleCasse = false;
  private minuterieDOubli: ReturnType<typeof setTimeout> | undefined;
  private lignesALacher = false;
  private dernierEtat = '';
  private minuterieDEntretien: ReturnType<typeof setTimeout> | undefined;
  private readonly synchronisation = new Synchronisation<PortDePage>(
    { executer: (tache) => this.executer(tache), appliquer: (tache) => this.appliquer(tache) },
    (pousse) => this.diffuser(pousse),
  );

  constructor(private readonly ouvrirLaBase: (fichier: string) => Promise<BaseOuverte>) {}

  /** A page's request: handled after every earlier one, whichever page sent it. */
  recevoir(port: PortDePage, demande: Demande): void {
    void this.aSonTour(() => this.traiter(port, demande));
  }

  /** `tache` after every earlier task, once every commit made is stored. */
  private aSonTour<T>(tache: () => T | Promise<T>): Promise<T> {
    return this.enFile(async () => {
      await this.stockage;
      return tache();
    });
  }

  /** `tache` after every earlier task; the next one waits for it, whether it succeeds or fails. */
  private enFile<T>(tache: () => T | Promise<T>): Promise<T> {
    const resultat = this.file.then(tache);
    this.file = resultat.then(
      () => undefined,
      () => undefined,
    );
    return resultat;
  }

  /**
   * A task of the worker's own on the open engine (a download's batch, an upload's outcome), in turn with
   * the pages' requests; what it commits is stored before the next one. Such tasks come in runs: the
   * live queries they concern re-run at most once per DELAI_EN_RAFALE while the run lasts, and once more
   * DELAI_EN_RAFALE after its last task.
   */
  executer<T>(tache: (moteur: Moteur) => T): Promise<T> {
    return this.aSonTour(() => this.tacheDuTravailleur(tache, true));
  }

  /**
   * A piece of the download: the same, but answered and followed by the next task as soon as it ran, even
   * while earlier pieces' commits are still being stored; its own commits are stored after theirs. When a
   * store fails, the database is read back as of the last stored commit (the engine then takes no byte of
   * the stream before it begins anew) and the stream connects again.
   */
  appliquer<T>(tache: (moteur: Moteur) => T): Promise<T> {
    return this.enFile(() => this.tacheDuTravailleur(tache, false));
  }

  private async tacheDuTravailleur<T>(tache: (moteur: Moteur) => T, attendreLeStockage: boolean): Promise<T> {
    // The stream's pieces can follow one another as promises alone: a store's completion, an event, would
    // then wait for the stream to pause, and the commits of every checkpoint meanwhile with it.
    if (!attendreLeStockage && this.stockagesEnCours > 0) await unTourDeLaBoucle();
    await this.repartirSiCasse();
    this.observations.commencerRafale();
    try {
      const valeur = tache(this.moteur());
      if (attendreLeStockage) {
        await this.apresCommit();
      } else {
        this.stockerEnFond();
      }
      return valeur;
    } catch (erreur) {
      this.apresUnEchec(erreur);
      throw erreur;
    } finally {
      setTimeout(() => this.observations.finirRafale(), DELAI_EN_RAFALE);
    }
  }

  /**
   * The commits made so far are stored after those already being stored; a failure is handled there. The
   * re-runs their changes bring are made one per turn, the shell's counters first, even once the run is
   * over (a first download's checkpoint is stored well after its piece ran).
   */
  private stockerEnFond(): void {
    this.stockagesEnCours += 1;
    this.stockage = this.stockage.then(async () => {
      try {
        await this.apresCommit({ peuAPeu: true });
      } catch (erreur) {
        this.apresUnEchec(erreur);
      } finally {
        this.stockagesEnCours -= 1;
      }
    });
  }

  private async traiter(port: PortDePage, { id, methode, args }: Demande): Promise<void> {
    await this.repartirSiCasse();
    try {
      const traitement = Object.hasOwn(this.traitements, methode) ? this.traitements[methode] : undefined;
      if (!traitement || !Array.isArray(args)) throw new Error(`demande inconnue : ${String(methode)}`);
      const valeur = await (traitement as (port: PortDePage, ...args: unknown[]) => unknown)(port, ...args);
      port.postMessage({ id, ok: true, valeur: valeur ?? null });
    } catch (erreur) {
      this.apresUnEchec(erreur);
      port.postMessage({ id, ok: false, erreur: texteDe(erreur) });
    }
  }

  private readonly traitements: Traitements = {
    ouvrir: async (port, fichier) => {
      if (this.base && this.base.fichier !== fichier) {
        throw new Error(`ce travailleur tient ${this.base.fichier}, pas ${fichier}`);
      }
      if (!this.base) {
        this.base = { fichier, ouverte: await this.ouvrirLaBase(fichier) };
        if (this.base.ouverte.creee) port.postMessage({ pousse: 'persistance' });
        this.dernierEtat = JSON.stringify(this.moteur().etat());
      }
      this.pages.set(port, this.pages.get(port) ?? new Map());
      return null;
    },
    lire: (_port, sql, parametres) => {
      // What a page reads at once its live queries have shown first, even during a download's run.
      this.observations.relancerSansAttendre();
      return this.moteur().lire(sql, parametres);
    },
    pourquoiNePasSupprimer: (_port, table, id) => this.moteur().pourquoiNePasSupprimer(table, id),
    planDeSuppression: (_port, table, id) => this.moteur().planDeSuppression(table, id),
    observer: (port, observation, sql, parametres) => {
      const tables = new Set(this.moteur().tablesLues(sql));
      this.suivre(port, observation, tables, () => this.moteur().lire(sql, parametres));
    },
    observerCalcul: (port, observation, description, enArrierePlan) => {
      const tables = new Set(this.moteur().tablesDuCalcul(description));
      const suivie = this.suivre(
        port,
        observation,
        tables,
        () => {
          this.lacherLesLignesApres();
          return this.moteur().calculer(description);
        },
        enArrierePlan === true,
      );
      this.calculs.set(suivie, description);
    },
    observerEnvois: (port, observation) => {
      const tables = new Set(this.moteur().tablesDesEnvois());
      this.suivre(port, observation, tables, () => this.moteur().lotsEnAttente());
    },
    arreter: (port, observation) => {
      const observations = this.pages.get(port);
      const o = observations?.get(observation);
      if (o) this.retirer(o);
      observations?.delete(observation);
    },
    ecrire: async (_port, ecritures, contexte) => {
      const resultat = this.moteur().ecrire(ecritures, contexte);
      await this.apresCommit();
      // The page that wrote sees its write in every live query once it is answered, even while a download's
      // run holds the re-runs back: a screen it opens next shares those queries.
      this.observations.relancerSansAttendre();
      if ('lot' in resultat && resultat.lot !== null) this.synchronisation.lotEcrit();
      return resultat;
    },
    verifier: (_port, ecritures, contexte) => this.moteur().verifier(ecritures, contexte),
    etat: () => this.moteur().etat(),
    quitter: (port) => {
      for (const o of this.pages.get(port)?.values() ?? []) this.retirer(o);
      this.pages.delete(port);
      this.synchronisation.deconnecter(port);
    },
    connecter: (port, acces) => {
      this.moteur();
      return this.synchronisation.connecter(port, acces);
    },
    deconnecter: (port) => this.synchronisation.deconnecter(port),
  };

  private moteur(): Moteur {
    if (!this.base) throw new Error('la base n’est pas ouverte : ouvrir d’abord');
    return this.base.ouverte.moteur;
  }

  /**
   * A task that gives back what screens left, on the open engine, `delai` ms from now, in turn with the pages'
   * requests; one that fails leaves it to a later run (the next rows let go, the next change of its tables).
   */
  private rendreDans(delai: number, tache: (moteur: Moteur) => void): ReturnType<typeof setTimeout> {
    return setTimeout(() => {
      void this.aSonTour(() => {
        try {
          if (this.base) tache(this.base.ouverte.moteur);
        } catch {
          // left to a later run (above)
        }
      });
    }, delai);
  }

  /** The rows read for a run of computations are kept until the run ends (the worker's next task). */
  private lacherLesLignesApres(): void {
    if (this.lignesALacher) return;
    this.lignesALacher = true;
    setTimeout(() => {
      this.lignesALacher = false;
      void this.aSonTour(() => {
        try {
          this.base?.ouverte.moteur.lacherLesLignes();
        } catch {
          // the rows go with the next run
        }
      });
    }, 0);
  }

  /**
   * What was let go is freed a part per task of the worker: a page's request waits for one part at most, not
   * for a screen's whole tables.
   */
  private libererPeuAPeu(): void {
    this.rendreDans(0, (moteur) => {
      if (moteur.libererUnPeu()) this.libererPeuAPeu();
    });
  }

  /** An observation ends; what its computed read alone named is let go a little later. */
  private retirer(observation: Observation): void {
    this.observations.retirer(observation);
    this.cassantes.delete(observation);
    if (!this.calculs.delete(observation)) return;
    clearTimeout(this.minuterieDOubli);
    this.minuterieDOubli = this.rendreDans(DELAI_D_OUBLI, (moteur) => {
      moteur.garderLesCalculs([...this.calculs.values()]);
      this.libererPeuAPeu();
    });
  }

  /** Starts an observation: its first result goes out at once, the next ones after each change it reads. */
  private suivre(port: PortDePage, numero: number, tables: ReadonlySet<string>, lire: () => unknown, enArrierePlan = false): Observation {
    const observations = this.pages.get(port);
    if (!observations) throw new Error('la base n’est pas ouverte : ouvrir d’abord');
    const ancienne = observations.get(numero);
    if (ancienne) this.retirer(ancienne);
    const observation: Observation = {
      tables,
      enArrierePlan,
      relancer: () => {
        if (this.moduleCasse) return; // it re-runs on the new module, with every other one
        let pousse: Pousse;
        try {
          pousse = { pousse: 'resultat', observation: numero, resultat: lire() };
          this.cassantes.delete(observation);
        } catch (erreur) {
          if (erreur instanceof ModuleCasse) this.cassantes.add(observation);
          this.apresUnEchec(erreur);
          pousse = { pousse: 'resultat', observation: numero, erreur: texteDe(erreur) };
        }
        port.postMessage(pousse);
      },
    };
    observations.set(numero, observation);
    this.observations.ajouter(observation);
    observation.relancer();
    return observation;
  }

  /** The module failed: a new one is put in its place before the next task (this one's turn at the latest). */
  private apresUnEchec(erreur: unknown): void {
    if (!(erreur instanceof ModuleCasse) || this.moduleCasse) return;
    this.moduleCasse = true;
    void this.aSonTour(() => this.repartirSiCasse());
  }

  /** A new module reads the stored file back; then every live query re-runs but those that met the failure. */
  private async repartirSiCasse(): Promise<void> {
    if (!this.moduleCasse || !this.base) return;
    await this.stockage; // a store in progress ends on the failed module before the new one reads the file
    if (!this.moduleCasse) return;
    try {
      await this.base.ouverte.repartir();
    } catch {
      return; // the next task tries again
    }
    this.moduleCasse = false;
    this.synchronisation.baseRelue();
    this.observations.toutRelancer(this.cassantes);
  }

  /**
   * After the engine committed: store the commits, then re-run the live queries whose tables changed and
   * send the state when it changed. When storing failed the database went back to its stored copy, so
   * every live query re-runs.
   */
  private async apresCommit({ peuAPeu = false } = {}): Promise<void> {
    const base = this.base!.ouverte;
    try {
      await base.enregistrer();
      this.observations.changement(base.moteur.tablesChangees(), { peuAPeu });
      this.prevoirLEntretien(DELAI_D_ENTRETIEN);
    } catch (erreur) {
      this.synchronisation.baseRelue();
      this.observations.toutRelancer();
      throw erreur;
    } finally {
      // While a later piece's store waits, the engine holds commits not stored yet: its state waits too.
      if (this.stockagesEnCours <= 1) this.annoncerLEtat();
    }
  }

  private prevoirLEntretien(delai: number): void {
    clearTimeout(this.minuterieDEntretien);
    this.minuterieDEntretien = setTimeout(() => {
      void this.aSonTour(() => this.entretenir());
    }, delai);
  }

  /** A step that ran is followed by the next one, unless a commit came meanwhile and put it off. */
  private async entretenir(): Promise<void> {
    const base = this.base!.ouverte;
    try {
      if (base.moteur.recupererDesPagesLibres()) {
        await base.enregistrer();
      } else if (!(await base.replier())) {
        return;
      }
    } catch {
      return; // the store stays the file as of its last commit; the next commit brings another try
    }
    this.prevoirLEntretien(0);
  }

  private annoncerLEtat(): void {
    const etat: EtatBase = this.moteur().etat();
    const texte = JSON.stringify(etat);
    if (texte === this.dernierEtat) return;
    this.dernierEtat = texte;
    this.diffuser({ pousse: 'etat', etat });
  }

  private diffuser(pousse: Pousse): void {
    for (const port of this.pages.keys()) port.postMessage(pousse);
  }
}

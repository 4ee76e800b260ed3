// For tests of hooks: a `BaseLocale` whose live queries answer when the test says, and a hook rendered
// under its provider.
import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import type { Ligne } from '../domaine';
import { appeler } from '../domaine/module';
import type { BaseLocale, EnvoiEnAttente, EtatSynchro } from '../donnees/baseLocale';
import { FournisseurBase } from '../donnees/lectures';
import type { DescriptionDeCalcul } from '../donnees/protocole';

interface Observation {
  sql: string;
  parametres: unknown[];
  surResultat: (lignes: Ligne[]) => void;
  surErreur?: (erreur: Error) => void;
  active: boolean;
  /** It answered once at least. */
  repondue: boolean;
  /** A statement of a computed read, which the worker reads for the page. */
  duTravailleur?: boolean;
}

/** Live queries that answer when the test calls `repondre`; a state the test changes. */
export class BaseDEssai implements BaseLocale {
  observations: Observation[] = [];
  private envois: Array<(lots: EnvoiEnAttente[]) => void> = [];
  private courant: EtatSynchro = {
    enLigne: false,
    premiereDescenteFaite: false,
    aJourLe: null,
    sansReseauDepuis: null,
    envoiEnCours: false,
    erreurEnvoi: null,
    dernierEnvoiLe: null,
    envoyes: [],
    versionRefusee: null,
  };
  private ecouteurs = new Set<(etat: EtatSynchro) => void>();

  lire = () => Promise.resolve([]);
  ecrire = () => Promise.resolve({ alertes: [] });
  verifier = () => Promise.resolve({ alertes: [] });
  pourquoiNePasSupprimer = () => Promise.resolve(null);
  planDeSuppression = () => Promise.resolve({ ecritures: [] });
  connecter = () => Promise.resolve();
  deconnecter = () => Promise.resolve();
  observer = (sql: string, parametres: readonly unknown[], surResultat: (lignes: Ligne[]) => void, surErreur?: (erreur: Error) => void) => {
    const observation: Observation = {
      sql,
      parametres: [...parametres],
      surResultat: (lignes) => {
        observation.repondue = true;
        surResultat(lignes);
      },
      surErreur,
      active: true,
      repondue: false,
    };
    this.observations.push(observation);
    return () => {
      observation.active = false;
    };
  };
  /**
   * A computed read: the test answers either its value at once (the observation named by the description's
   * text, without parameters; then its statements no longer count), or each of its statements (marked
   * `duTravailleur`), over which the domain's functions are then called here as the worker would.
   */
  observerCalcul = (description: DescriptionDeCalcul, surResultat: (valeur: unknown) => void, surErreur?: (erreur: Error) => void) => {
    let repondueDirectement = false;
    const arreterLaValeur = this.observer(
      JSON.stringify(description),
      [],
      (valeur) => {
        repondueDirectement = true;
        surResultat(valeur);
      },
      surErreur,
    );
    const lignes = new Map<string, Ligne[]>();
    const cle = (requete: DescriptionDeCalcul) => JSON.stringify(requete);
    const requetes = new Map<string, { requete: string; parametres: unknown[] }>();
    const noter = (d: DescriptionDeCalcul) => {
      if ('requete' in d) requetes.set(cle(d), d);
      else for (const a of d.arguments) if (!('valeur' in a)) noter(a);
    };
    noter(description);
    const evaluer = (d: DescriptionDeCalcul): unknown =>
      'requete' in d ? lignes.get(cle(d)) : appeler(d.appel, ...d.arguments.map((a) => ('valeur' in a ? a.valeur : evaluer(a))));
    const arrets = [...requetes].map(([c, { requete, parametres }]) =>
      this.observerPourLeTravailleur(
        requete,
        parametres,
        (rangees) => {
          lignes.set(c, rangees);
          if (repondueDirectement || lignes.size < requetes.size) return;
          let valeur: unknown;
          try {
            valeur = evaluer(description);
          } catch (erreur) {
            return surErreur?.(erreur as Error);
          }
          surResultat(valeur);
        },
        surErreur,
      ),
    );
    return () => [arreterLaValeur, ...arrets].forEach((arreter) => arreter());
  };
  private observerPourLeTravailleur(
    sql: string,
    parametres: readonly unknown[],
    surResultat: (lignes: Ligne[]) => void,
    surErreur?: (erreur: Error) => void,
  ): () => void {
    const arreter = this.observer(sql, parametres, surResultat, surErreur);
    this.observations.at(-1)!.duTravailleur = true;
    return arreter;
  }
  observerEnvois = (surResultat: (lots: EnvoiEnAttente[]) => void) => {
    this.envois.push(surResultat);
    return () => undefined;
  };
  etat = () => this.courant;
  surEtat = (ecouteur: (etat: EtatSynchro) => void) => {
    this.ecouteurs.add(ecouteur);
    return () => this.ecouteurs.delete(ecouteur);
  };

  /** The latest observation with these parameters (and SQL holding that text) answers, even one already stopped. */
  repondre(parametres: unknown[], lignes: readonly object[], sql = ''): void {
    const memes = (o: Observation) => o.sql.includes(sql) && JSON.stringify(o.parametres) === JSON.stringify(parametres);
    const o = [...this.observations].reverse().find(memes);
    if (!o) throw new Error(`aucune requête « ${sql} » avec ${JSON.stringify(parametres)}`);
    act(() => o.surResultat(lignes as Ligne[]));
  }
  /** The latest observation with these parameters (and SQL holding that text) fails. */
  echouer(parametres: unknown[], message: string, sql = ''): void {
    const memes = (o: Observation) => o.sql.includes(sql) && JSON.stringify(o.parametres) === JSON.stringify(parametres);
    const o = [...this.observations].reverse().find(memes);
    if (!o) throw new Error(`aucune requête « ${sql} » avec ${JSON.stringify(parametres)}`);
    act(() => o.surErreur?.(new Error(message)));
  }
  /** Every live observation with these parameters (and SQL holding that text) answers: reads that two hooks share. */
  repondreATous(parametres: unknown[], lignes: readonly object[], sql = ''): void {
    const memes = (o: Observation) => o.active && o.sql.includes(sql) && JSON.stringify(o.parametres) === JSON.stringify(parametres);
    act(() => this.observations.filter(memes).forEach((o) => o.surResultat(lignes as Ligne[])));
  }
  changerLEtat(etat: Partial<EtatSynchro>): void {
    this.courant = { ...this.courant, ...etat };
    act(() => this.ecouteurs.forEach((e) => e(this.courant)));
  }
  pousserLesEnvois(lots: EnvoiEnAttente[]): void {
    act(() => this.envois.forEach((e) => e(lots)));
  }
}

export function rendre<P, R>(hook: (props: P) => R, props: P, base = new BaseDEssai()) {
  const wrapper = ({ children }: { children: ReactNode }) => <FournisseurBase base={base}>{children}</FournisseurBase>;
  return { base, ...renderHook(hook, { wrapper, initialProps: props }) };
}


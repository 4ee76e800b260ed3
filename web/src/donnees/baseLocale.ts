// `BaseLocale`: the only data access of the screens. Reads by SQL and live queries, writes in lots that
// the business rules replay first, the pending lots, and the synchronisation with the company's server,
// all carried out by the worker that holds the database file (client.ts); the synchronisation state is
// kept here (etatSynchro.ts). One per page, living as long as the page.
import {
  type Alerte,
  chargerDomaine,
  type ContexteEcriture,
  domaineCharge,
  type Ecriture,
  ENTETE_DE_VERSION,
  type Ligne,
  type NomTable,
  type PlanDeSuppression,
  VERSION,
} from '../domaine';
import { fichierBase } from '../socle/appareil';
import { adresseApi, adresseSynchro } from '../socle/serveur';
import type { Session } from '../socle/session/sessionGardee';
import { type ConnexionBase, connecterLaBase } from './client';
import type { DescriptionDeCalcul } from './protocole';
import { EcritureRefusee, EVENEMENT_ECRITURE } from './ecritureRefusee';
import { type EnvoiEnAttente, type EtatSynchro, SuiviDeLaSynchro } from './etatSynchro';

export type { EnvoiEnAttente, EtatSynchro, VersionRefusee } from './etatSynchro';

export interface BaseLocale {
  /** The rows of one read-only statement (SQLite SQL, positional parameters). */
  lire<T = Ligne>(sql: string, parametres?: readonly unknown[]): Promise<T[]>;
  /**
   * All rows at once, then again after each change of a table the query reads; a failure is logged and
   * told to `surErreur`. The function stops.
   */
  observer(
    sql: string,
    parametres: readonly unknown[],
    surResultat: (lignes: Ligne[]) => void,
    surErreur?: (erreur: Error) => void,
  ): () => void;
  /**
   * A computed read (lecturesPartagees.ts describes them): its value, computed in the worker where the
   * rows are, at once and again after each change of a table it depends on (after the others once a
   * download ends, `enArrierePlan`); a failure is logged and told to `surErreur`. The function stops.
   */
  observerCalcul(
    description: DescriptionDeCalcul,
    surResultat: (valeur: unknown) => void,
    surErreur?: (erreur: Error) => void,
    enArrierePlan?: boolean,
  ): () => void;
  /** One lot: every write or none. Throws EcritureRefusee when a rule refuses one of them. */
  ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<{ alertes: Alerte[] }>;
  /**
   * Whether `ecrire` would accept the lot now (the same replay, rolled back): resolves with its alerts,
   * or throws EcritureRefusee alike. Nothing is stored, queued or announced.
   */
  verifier(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<{ alertes: Alerte[] }>;
  /** Why the record cannot be deleted, read in the database itself; null when it may go. */
  pourquoiNePasSupprimer(table: NomTable, id: string): Promise<string | null>;
  /** The lot that deletes the record and what it owns, computed in the database itself; or why it stays. */
  planDeSuppression(table: NomTable, id: string): Promise<PlanDeSuppression>;
  etat(): EtatSynchro;
  surEtat(ecouteur: (etat: EtatSynchro) => void): () => void;
  /** The pending lots in entry order, at once and after each change; the function stops. */
  observerEnvois(surResultat: (lots: EnvoiEnAttente[]) => void): () => void;
  /**
   * Synchronises with the server for the current session; called again whenever its token or its
   * issuing desk changes. Without a session it does nothing.
   */
  connecter(): Promise<void>;
  deconnecter(): Promise<void>;
}

export interface OptionsDeLaBase {
  /** The current session, or null. */
  session: () => Session | null;
  /** The server said the session is over: end it. */
  finDeSession: () => void;
  /** The worker's connection; by default, to this device's database file. */
  connexion?: ConnexionBase;
}

/** Opens the page's local database; the domain must be loaded. */
export function ouvrirBaseLocale({ session, finDeSession, connexion = connecterLaBase(fichierBase()) }: OptionsDeLaBase): BaseLocale {
  const suivi = new SuiviDeLaSynchro(navigator.onLine);
  connexion.surEtat((etat) => suivi.moteurChange(etat));
  connexion.surSynchro((pousse) => {
    if (pousse.pousse === 'envoi') suivi.envoi(pousse.envoi);
    else if (pousse.pousse === 'connexion') suivi.connexionChange(pousse.connexion);
    else finDeSession();
  });
  addEventListener('online', () => suivi.navigateurChange(navigator.onLine));
  addEventListener('offline', () => suivi.navigateurChange(navigator.onLine));
  connexion.demander('etat').then(
    (etat) => suivi.moteurChange(etat),
    (erreur: Error) => console.error('Lecture de la base locale :', erreur),
  );

  return {
    lire: <T>(sql: string, parametres: readonly unknown[] = []) =>
      connexion.demander('lire', sql, [...parametres]) as Promise<T[]>,
    observer: (sql, parametres, surResultat, surErreur) =>
      connexion.observer(sql, [...parametres], surResultat, (erreur) => {
        console.error('Lecture de la base locale :', erreur, sql);
        surErreur?.(new Error(erreur));
      }),
    observerCalcul: (description, surResultat, surErreur, enArrierePlan) =>
      connexion.observerCalcul(
        description,
        surResultat,
        (erreur) => {
          console.error('Lecture calculée de la base locale :', erreur);
          surErreur?.(new Error(erreur));
        },
        enArrierePlan,
      ),
    async ecrire(ecritures, contexte) {
      const resultat = await connexion.demander('ecrire', ecritures, contexte);
      if ('refus' in resultat) throw new EcritureRefusee(resultat.refus);
      dispatchEvent(new Event(EVENEMENT_ECRITURE));
      return { alertes: resultat.alertes };
    },
    async verifier(ecritures, contexte) {
      const resultat = await connexion.demander('verifier', ecritures, contexte);
      if ('refus' in resultat) throw new EcritureRefusee(resultat.refus);
      return { alertes: resultat.alertes };
    },
    pourquoiNePasSupprimer: (table, id) => connexion.demander('pourquoiNePasSupprimer', table, id),
    planDeSuppression: (table, id) => connexion.demander('planDeSuppression', table, id),
    etat: suivi.etat,
    surEtat: suivi.surEtat,
    observerEnvois: (surResultat) =>
      connexion.observerEnvois(surResultat, (erreur) => console.error('Lecture de la file des envois :', erreur)),
    async connecter() {
      // The version the worker states comes from the domain, and so does the kept refusal (etatSynchro.ts).
      if (!domaineCharge()) await chargerDomaine();
      const ouverte = session();
      if (!ouverte) return;
      const refus = suivi.versionRefusee();
      suivi.connexionChange(
        await connexion.demander('connecter', {
          jeton: ouverte.jeton,
          emetteur: ouverte.appareil.emetteur,
          api: new URL(adresseApi(''), location.href).href,
          synchro: adresseSynchro(),
          version: { entete: ENTETE_DE_VERSION, valeur: VERSION },
          versionRefusee: refus && { version: refus.version, essaiLe: refus.essaiLe },
        }),
      );
    },
    async deconnecter() {
      await connexion.demander('deconnecter');
    },
  };
}

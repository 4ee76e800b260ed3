// The page's side of the worker contract (protocole.ts): starts the worker that holds the database file,
// shared or dedicated as choixDuTravailleur.ts decides, sends the requests and routes the answers and
// pushes. The `BaseLocale` of the screens is built on it.
import type { Ligne } from '../domaine';
import { dansLaCoque } from '../socle/appareil';
import { type GenreDeTravailleur, genreDeTravailleur } from './choixDuTravailleur';
import {
  CANAL_DES_ESSAIS,
  type Demande,
  type DescriptionDeCalcul,
  type EtatBase,
  type LotEnAttente,
  type MessageDuTravailleur,
  type Methode,
  type Methodes,
  type PousseDeSynchro,
  verrouDuFichier,
} from './protocole';

/** A request the worker could not carry out (a programming error or a failed input/output). */
export class ErreurDeLaBase extends Error {
  override name = 'ErreurDeLaBase';
}

export interface ConnexionBase {
  /** Any request but `ouvrir`, made once at connection. */
  demander<M extends Methode>(methode: M, ...args: Methodes[M]['args']): Promise<Methodes[M]['valeur']>;
  /** Rows at once, then after each change of a table they read; the returned function stops. */
  observer(sql: string, parametres: unknown[], surResultat: (lignes: Ligne[]) => void, surErreur: (erreur: string) => void): () => void;
  /**
   * A computed read's value at once, then after each change of a table it depends on (after the others once a
   * download ends, `enArrierePlan`); the function stops.
   */
  observerCalcul(
    description: DescriptionDeCalcul,
    surResultat: (valeur: unknown) => void,
    surErreur: (erreur: string) => void,
    enArrierePlan?: boolean,
  ): () => void;
  /** The pending lots at once, then after each change of the queue; the returned function stops. */
  observerEnvois(surResultat: (lots: LotEnAttente[]) => void, surErreur: (erreur: string) => void): () => void;
  surEtat(ecouteur: (etat: EtatBase) => void): () => void;
  /** The synchronisation's reports: upload outcomes, connection state, the end of the session. */
  surSynchro(ecouteur: (pousse: PousseDeSynchro) => void): () => void;
}

export function genreDeCettePage(): GenreDeTravailleur {
  return genreDeTravailleur({
    userAgent: navigator.userAgent,
    pointsDeContact: navigator.maxTouchPoints ?? 0,
    travailleurPartageExiste: typeof SharedWorker === 'function',
    dansLaCoque: dansLaCoque(),
  });
}

interface Canal {
  envoyer(demande: Demande): void;
}

function demarrerLeTravailleur(
  fichier: string,
  genre: GenreDeTravailleur,
  recevoir: (message: MessageDuTravailleur) => void,
  tomber: () => void,
): Canal {
  const nom = verrouDuFichier(fichier);
  if (genre === 'partage') {
    const travailleur = new SharedWorker(new URL('./travailleur.ts', import.meta.url), { type: 'module', name: nom });
    travailleur.port.onmessage = (e: MessageEvent<MessageDuTravailleur>) => recevoir(e.data);
    travailleur.onerror = tomber;
    return { envoyer: (demande) => travailleur.port.postMessage(demande) };
  }
  const travailleur = new Worker(new URL('./travailleur.ts', import.meta.url), { type: 'module', name: nom });
  travailleur.onmessage = (e: MessageEvent<MessageDuTravailleur>) => recevoir(e.data);
  travailleur.onerror = tomber;
  return { envoyer: (demande) => travailleur.postMessage(demande) };
}

/** Starts (or joins) the worker of the file and opens the file; requests wait for the opening. */
export function connecterLaBase(fichier: string, genre: GenreDeTravailleur = genreDeCettePage()): ConnexionBase {
  let dernierId = 0;
  const enAttente = new Map<number, { reussir: (valeur: unknown) => void; echouer: (erreur: Error) => void }>();
  const observations = new Map<number, { surResultat: (resultat: never) => void; surErreur: (erreur: string) => void }>();
  const ecouteursDEtat = new Set<(etat: EtatBase) => void>();
  const ecouteursDeSynchro = new Set<(pousse: PousseDeSynchro) => void>();

  const recevoir = (message: MessageDuTravailleur) => {
    if ('id' in message) {
      const attente = enAttente.get(message.id);
      enAttente.delete(message.id);
      if (message.ok) attente?.reussir(message.valeur);
      else attente?.echouer(new ErreurDeLaBase(message.erreur));
    } else if (message.pousse === 'resultat') {
      const o = observations.get(message.observation);
      if ('erreur' in message) o?.surErreur(message.erreur);
      else o?.surResultat(message.resultat as never);
    } else if (message.pousse === 'etat') {
      for (const ecouteur of ecouteursDEtat) ecouteur(message.etat);
    } else if (message.pousse === 'persistance') {
      // Storage kept for good where the browser agrees; a refusal changes nothing.
      navigator.storage?.persist?.().catch(() => false);
    } else {
      for (const ecouteur of ecouteursDeSynchro) ecouteur(message);
    }
  };
  const tomber = () => {
    for (const { echouer } of enAttente.values()) echouer(new ErreurDeLaBase('le travailleur de la base locale s’est arrêté'));
    enAttente.clear();
  };
  const canal = demarrerLeTravailleur(fichier, genre, recevoir, tomber);

  const envoyer = <M extends Methode>(methode: M, ...args: Methodes[M]['args']) =>
    new Promise<Methodes[M]['valeur']>((reussir, echouer) => {
      const id = ++dernierId;
      enAttente.set(id, { reussir: reussir as (valeur: unknown) => void, echouer });
      canal.envoyer({ id, methode, args });
    });
  // Every request waits for the opening, and fails with it.
  const ouverture = envoyer('ouvrir', fichier);
  const demander = <M extends Methode>(methode: M, ...args: Methodes[M]['args']) =>
    ouverture.then(() => envoyer(methode, ...args));

  const suivre = <T>(
    commencer: (observation: number) => Promise<null>,
    surResultat: (resultat: T) => void,
    surErreur: (erreur: string) => void,
  ) => {
    const observation = ++dernierId;
    observations.set(observation, { surResultat: surResultat as (resultat: never) => void, surErreur });
    commencer(observation).catch((erreur: Error) => surErreur(erreur.message));
    return () => {
      if (!observations.delete(observation)) return;
      demander('arreter', observation).catch(() => undefined);
    };
  };

  addEventListener('pagehide', () => canal.envoyer({ id: 0, methode: 'quitter', args: [] }));

  const connexion: ConnexionBase = {
    demander,
    observer: (sql, parametres, surResultat, surErreur) =>
      suivre((o) => demander('observer', o, sql, parametres), surResultat, surErreur),
    observerCalcul: (description, surResultat, surErreur, enArrierePlan = false) =>
      suivre((o) => demander('observerCalcul', o, description, enArrierePlan), surResultat, surErreur),
    observerEnvois: (surResultat, surErreur) => suivre((o) => demander('observerEnvois', o), surResultat, surErreur),
    surEtat: (ecouteur) => {
      ecouteursDEtat.add(ecouteur);
      return () => ecouteursDEtat.delete(ecouteur);
    },
    surSynchro: (ecouteur) => {
      ecouteursDeSynchro.add(ecouteur);
      return () => ecouteursDeSynchro.delete(ecouteur);
    },
  };
  if (import.meta.env.MODE === 'essais') {
    // Test builds only: the worker stops at that moment of the next commit's storing (travailleur.ts);
    // resolves when it does.
    const arreterPourUnEssai = (moment: MomentDArret) =>
      new Promise<void>((arrete) => {
        const annonces = new BroadcastChannel(CANAL_DES_ESSAIS);
        annonces.onmessage = () => {
          annonces.close();
          arrete();
        };
        canal.envoyer({ id: 0, methode: 'essai:arreter', args: [moment] } as unknown as Demande);
      });
    // The queue emptied as if the server had decided every lot.
    const terminerLesLotsPourUnEssai = () => demander('essai:terminerLesLots' as Methode);
    // What the last stored commit held and what the worker's memory holds (benchmarks).
    const mesuresPourUnEssai = () => demander('essai:mesures' as Methode);
    Object.assign(connexion, { arreterPourUnEssai, terminerLesLotsPourUnEssai, mesuresPourUnEssai });
  }
  return connexion;
}

export type MomentDArret = 'avantLeStockage' | 'pendantLeStockage' | 'echecDuStockage';

// A test page for the marketer's gestures over the worker's real database, which the real server fills
// with the national reference data and the company's own carrier and marketer record, and over a
// printer bridge the test drives: `essaiGestes.preparer` opens a fresh database file under a session the
// server gave; `synchroniser` connects it to the server and `deconnecter` lets the test's lots wait in
// the queue. `geste` runs one gesture of `useActionsMarketeur` and says how it ended. The page's clock is 9 November 2026.
import { chargerDomaine, type ContexteEcriture, type Ecriture, type Ligne } from '../../src/domaine';
import { type BaseLocale, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { type ConnexionBase, connecterLaBase } from '../../src/donnees/client';
import { EcritureRefusee } from '../../src/donnees/ecritureRefusee';
import type { AccesSynchro, EtatBase } from '../../src/donnees/protocole';
import { type ActionsMarketeur, actionsMarketeur } from '../../src/marketeur/gestes';
import { poserLHorloge } from '../../src/socle/horloge';
import { annoncerLaSession } from '../../src/socle/session/contexteEcriture';
import type { Session } from '../../src/socle/session/sessionGardee';

/** How a gesture ended: its value, a refusal of the rules, or another failure (the printer's included). */
export type Issue =
  | { ok: true; valeur: unknown }
  | { ok: false; refus: string }
  | { ok: false; echec: string };

declare global {
  interface Window {
    essaiGestes: {
      preparer(fichier: string, session: Session): Promise<void>;
      synchroniser(acces: AccesSynchro): Promise<unknown>;
      deconnecter(): Promise<unknown>;
      etat(): Promise<EtatBase>;
      geste<N extends keyof ActionsMarketeur>(nom: N, ...args: Parameters<ActionsMarketeur[N]>): Promise<Issue>;
      /** While set, the host's `imprimer` fails; every document printed, as text. */
      imprimante: { enPanne: boolean; documents: string[] };
      ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<unknown>;
      lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
    };
  }
}

const imprimante = { enPanne: false, documents: [] as string[] };
globalThis.__AMBRELUNE_HOTE__ = {
  async invoke(commande, args) {
    if (commande !== 'imprimer') return true;
    if (imprimante.enPanne) throw "L'imprimante ne répond pas.";
    imprimante.documents.push(String.fromCharCode(...(args!.octets as number[])));
    return null;
  },
};

let connexion: ConnexionBase;
let base: BaseLocale;
let actions: ActionsMarketeur;

await chargerDomaine();
window.essaiGestes = {
  async preparer(fichier, session) {
    poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
    annoncerLaSession(session);
    connexion = connecterLaBase(fichier, 'dedie');
    base = ouvrirBaseLocale({ session: () => null, finDeSession: () => undefined, connexion });
    actions = actionsMarketeur(base);
  },
  synchroniser: (acces) => connexion.demander('connecter', acces),
  deconnecter: () => connexion.demander('deconnecter'),
  etat: () => connexion.demander('etat'),
  async geste(nom, ...args) {
    try {
      return { ok: true, valeur: await (actions[nom] as (...a: unknown[]) => Promise<unknown>)(...args) };
    } catch (erreur) {
      if (erreur instanceof EcritureRefusee) return { ok: false, refus: erreur.raison };
      return { ok: false, echec: erreur instanceof Error ? erreur.message : String(erreur) };
    }
  },
  imprimante,
  ecrire: (ecritures, contexte) => base.ecrire(ecritures, contexte),
  lire: (sql, parametres = []) => base.lire(sql, parametres),
};

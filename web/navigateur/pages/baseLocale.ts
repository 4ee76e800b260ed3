// A test page served by the company's server itself: signs in as the application does, opens the page's
// `BaseLocale` and records what its watch of the pending lots and its synchronisation state said.
import { chargerDomaine, type ContexteEcriture, type Ecriture, type Ligne } from '../../src/domaine';
import { type BaseLocale, type EnvoiEnAttente, type EtatSynchro, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { connecterLaBase } from '../../src/donnees/client';
import { changerMotDePasse, connecter, rafraichir, type Session, sessionGardee } from '../../src/socle/session/sessionGardee';

export interface Releve {
  /** Each answer of the pending-lots watch: the lots' numbers. */
  envois: string[][];
  etat: EtatSynchro;
  session: Session;
  sessionTerminee: boolean;
}

declare global {
  interface Window {
    essaiBaseLocale: {
      /** Signs in, replaces the temporary password, opens the database file and connects it. */
      ouvrir(telephone: string, provisoire: string, motDePasse: string, fichier: string): Promise<void>;
      ecrire(ecritures: Ecriture[], contexte?: Partial<ContexteEcriture>): Promise<unknown>;
      lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
      releve(): Releve;
    };
  }
}

let base: BaseLocale;
const envois: string[][] = [];
let sessionTerminee = false;

window.essaiBaseLocale = {
  async ouvrir(telephone, provisoire, motDePasse, fichier) {
    await chargerDomaine();
    const session = await connecter(telephone, provisoire);
    await changerMotDePasse(session, provisoire, motDePasse);
    await rafraichir(session);
    base = ouvrirBaseLocale({
      session: sessionGardee,
      finDeSession: () => {
        sessionTerminee = true;
      },
      // Dedicated: the browser's offline emulation reaches the page's own workers.
      connexion: connecterLaBase(fichier, 'dedie'),
    });
    base.observerEnvois((lots: EnvoiEnAttente[]) => envois.push(lots.map((l) => l.lot)));
    await base.connecter();
  },
  ecrire(ecritures, contexte = {}) {
    const session = sessionGardee()!;
    return base.ecrire(ecritures, {
      abonneId: session.abonne.id,
      utilisateurId: session.utilisateur.id,
      appareilId: session.appareil.id,
      emetteur: session.appareil.emetteur,
      maintenant: new Date().toISOString(),
      ...contexte,
    });
  },
  lire: (sql, parametres = []) => base.lire(sql, parametres),
  releve: () => ({ envois, etat: base.etat(), session: sessionGardee()!, sessionTerminee }),
};

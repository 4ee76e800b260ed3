// A test page for the gesture journal and the alert reminders over the worker's real database, which the
// real server synchronises: a delivery note with the name under its printing, and two alerts of the day
// with their "Rappeler dans 7 jours" button. `essaiJournal.preparer` opens a fresh database file under a
// session the server gave; `synchroniser` connects it to the server. The page's clock is 9 November 2026.
import { createRoot } from 'react-dom/client';
import '../../src/design/style.css';
import { chargerDomaine, type ContexteEcriture, type Ecriture, type Ligne } from '../../src/domaine';
import type { AccesSynchro } from '../../src/donnees/protocole';
import { type BaseLocale, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { type ConnexionBase, connecterLaBase } from '../../src/donnees/client';
import { cle } from '../../src/socle/appareil';
import { poserLHorloge } from '../../src/socle/horloge';
import { sansLesRappelees, useQuiAFait, useRappels } from '../../src/socle/journal';
import { FournisseurSession } from '../../src/socle/session';
import type { Session } from '../../src/socle/session/sessionGardee';

declare global {
  interface Window {
    essaiJournal: {
      /** Shows the note `bon` and the alerts under `session`, over a fresh database file. */
      preparer(fichier: string, session: Session, bon: string): Promise<void>;
      synchroniser(acces: AccesSynchro): Promise<unknown>;
      ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<unknown>;
      lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
    };
  }
}

const ALERTES = [
  { nature: 'sommier_bas', cible: 'gasoil', titre: 'Gasoil bientôt épuisé' },
  { nature: 'ecart_sommier', cible: 's1', titre: 'Écart sur le sommier 4521' },
];

function Essai({ bon }: { bon: string }) {
  const quiAFait = useQuiAFait('charges', bon);
  const { rappelees, pret, rappeler } = useRappels();
  return (
    <div style={{ padding: 24 }}>
      <p>
        Annulée par <output aria-label="Annulée par">{quiAFait('annule_le') ?? '—'}</output>
      </p>
      {pret && (
        <ul aria-label="Alertes du jour">
          {sansLesRappelees(ALERTES, rappelees).map((alerte) => (
            <li key={alerte.cible}>
              {alerte.titre}{' '}
              <button type="button" onClick={() => void rappeler(alerte)}>
                Rappeler dans 7 jours
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

let connexion: ConnexionBase;
let base: BaseLocale;

await chargerDomaine();
window.essaiJournal = {
  async preparer(fichier, session, bon) {
    poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
    localStorage.setItem(cle('session'), JSON.stringify(session));
    connexion = connecterLaBase(fichier, 'dedie');
    base = ouvrirBaseLocale({ session: () => null, finDeSession: () => undefined, connexion });
    // The session's renewal never gets an answer: the kept session stays.
    window.fetch = () => new Promise(() => undefined);
    createRoot(document.getElementById('racine')!).render(
      <FournisseurSession ouvrirLaBase={() => base}>
        <Essai bon={bon} />
      </FournisseurSession>,
    );
  },
  synchroniser: (acces) => connexion.demander('connecter', acces),
  ecrire: (ecritures, contexte) => base.ecrire(ecritures, contexte),
  lire: (sql, parametres = []) => base.lire(sql, parametres),
};

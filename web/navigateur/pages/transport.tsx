// A test page for the haulier module in the shells over the worker's real database: the desktop or the
// phone shell of MODULE_TRANSPORT under a hash router, the menu and counters from the module's own reads.
// `essaiTransport.preparer` opens a fresh database file under a session, synchronised with the real
// server when given its access, else alone (the rows are then the page's own writes); `couper` and
// `synchroniser` cut it off and connect it again. The person's profile comes from the page, which the
// test changes; the page's clock is 9 November 2026. Under the shell, a screen that says the day's alerts
// as the alert list reads them, the missing-trip screen and "À envoyer et refusés".
import { createRoot, type Root } from 'react-dom/client';
import { createHashRouter, RouterProvider, useLocation } from 'react-router';
import '../../src/design/style.css';
import { chargerDomaine, type ContexteEcriture, type Ecriture, type Ligne } from '../../src/domaine';
import { type BaseLocale, type EtatSynchro, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { type ConnexionBase, connecterLaBase } from '../../src/donnees/client';
import type { AccesSynchro } from '../../src/donnees/protocole';
import { cle } from '../../src/socle/appareil';
import { Coque, CoqueTelephone, MenuTelephone } from '../../src/socle/coques';
import { Envois } from '../../src/socle/envois';
import { GardeDesSaisies } from '../../src/socle/formulaires';
import { poserLHorloge } from '../../src/socle/horloge';
import { FournisseurDroits, FournisseurSession } from '../../src/socle/session';
import type { Session } from '../../src/socle/session/sessionGardee';
import { INTROUVABLES, MODULE_TRANSPORT, useAlertesTransportLues } from '../../src/transport';
import { Introuvable } from '../../src/socle/listes';
import { ZONES_DU_TRANSPORT } from './moduleTransport';
import { profilDeLaPage } from './profilDeLaPage';

declare global {
  interface Window {
    essaiTransport: {
      preparer(fichier: string, session: Session, acces: AccesSynchro | null): Promise<void>;
      montrer(genre: 'poste' | 'telephone'): void;
      poserLesZones(zones: Record<string, string>): void;
      ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<unknown>;
      lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
      etat(): EtatSynchro;
      synchroniser(acces: AccesSynchro): Promise<unknown>;
      couper(): Promise<unknown>;
    };
  }
}

const profil = (zones: Record<string, string>): Ligne => ({ id: 'p1', nom: 'Exploitation', fourni: null, zones: JSON.stringify(zones), gestes: '[]' });
const profilDuFixture = profilDeLaPage(profil(Object.fromEntries(ZONES_DU_TRANSPORT.map((zone) => [zone, 'saisie']))));

function Ecran() {
  const { pathname } = useLocation();
  const { alertes, pret } = useAlertesTransportLues();
  if (pathname === '/transport/menu') return <MenuTelephone />;
  if (pathname === '/transport/envois') return <Envois />;
  if (/^\/transport\/voyages\/[^/]+$/.test(pathname)) return <Introuvable {...INTROUVABLES.voyage} />;
  return (
    <div>
      <h1>Écran {pathname}</h1>
      <p>
        Alertes du jour : <output aria-label="Alertes du jour">{pret ? alertes.length : 'pas encore lues'}</output>
      </p>
    </div>
  );
}

let base: BaseLocale;
let connexion: ConnexionBase;
let racine: Root | undefined;

await chargerDomaine();
window.essaiTransport = {
  async preparer(fichier, session, acces) {
    poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
    localStorage.setItem(cle('session'), JSON.stringify(session));
    connexion = connecterLaBase(fichier, 'dedie');
    base = ouvrirBaseLocale({ session: () => null, finDeSession: () => undefined, connexion });
    // The session's renewal never gets an answer: the kept session stays.
    window.fetch = () => new Promise(() => undefined);
    if (acces) await connexion.demander('connecter', acces);
    window.essaiTransport.montrer('poste');
  },
  montrer(genre) {
    if (!location.hash.startsWith('#/transport')) location.hash = '#/transport';
    const coque = (
      <GardeDesSaisies>
        {genre === 'poste' ? <Coque module={MODULE_TRANSPORT} /> : <CoqueTelephone module={MODULE_TRANSPORT} />}
      </GardeDesSaisies>
    );
    const routeur = createHashRouter([{ path: '/transport/*', element: coque, children: [{ path: '*', element: <Ecran /> }] }]);
    racine?.unmount();
    racine = createRoot(document.getElementById('racine')!);
    racine.render(
      <FournisseurSession ouvrirLaBase={() => profilDuFixture.avecLeProfil(base)}>
        <FournisseurDroits>
          <RouterProvider router={routeur} />
        </FournisseurDroits>
      </FournisseurSession>,
    );
  },
  poserLesZones(zones) {
    profilDuFixture.poser(profil(zones));
  },
  ecrire: (ecritures, contexte) => base.ecrire(ecritures, contexte),
  lire: (sql, parametres = []) => base.lire(sql, parametres),
  etat: () => base.etat(),
  synchroniser: (acces) => connexion.demander('connecter', acces),
  couper: () => connexion.demander('deconnecter'),
};

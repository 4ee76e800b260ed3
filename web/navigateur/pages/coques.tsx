// A test page for the two shells over the worker's real database, with a test module definition, under a
// hash router. `essaiCoques.preparer` opens a fresh database file, keeps a session and opens the session
// with a device code. The page gives what it has no server for: the session person's profile (its zones
// set by the test) and the network as the synchronisation state reports it (online or not, since when,
// data up to date when); the test can also say that every pending lot has left, which only a server does.
// Everything else (the pending lots, the rights' gates) is the worker's database and the real providers.
import { useEffect } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { createHashRouter, RouterProvider, useLocation } from 'react-router';
import '../../src/design/style.css';
import { chargerDomaine, type Ecriture, type Ligne } from '../../src/domaine';
import { type BaseLocale, type EnvoiEnAttente, type EtatSynchro, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { connecterLaBase } from '../../src/donnees/client';
import { MODULE_D_ESSAI, moduleDEssai } from '../../src/essais/moduleDEssai';
import { cle } from '../../src/socle/appareil';
import { GardeDesSaisies } from '../../src/socle/formulaires';
import { Coque, CoqueTelephone, EnteteDetail, MenuTelephone, PiedTelephone } from '../../src/socle/coques';
import { poserLHorloge } from '../../src/socle/horloge';
import { FournisseurDroits, FournisseurSession, useSession, type ValeurDeSession } from '../../src/socle/session';
import { profilDeLaPage } from './profilDeLaPage';

const ABONNE = 'a0000000-0000-4000-8000-000000000001';
const UTILISATEUR = 'c0000000-0000-4000-8000-000000000001';
const idClient = (n: number) => `e0000000-0000-4000-8000-${String(n).padStart(12, '0')}`;

declare global {
  interface Window {
    essaiCoques: {
      preparer(fichier: string): Promise<void>;
      /** Draws the desktop shell or the phone shell. */
      montrer(genre: 'poste' | 'telephone'): void;
      poserLesZones(zones: Record<string, string>): void;
      poserLaRaison(raison: string | null): void;
      poserLeReseau(reseau: Partial<EtatSynchro>): void;
      /** Two entries waiting: a client created then changed, and another client. */
      ecrireDesSaisies(): Promise<void>;
      toutEstParti(): void;
      session(): ValeurDeSession;
    };
  }
}

const CONTEXTE = () => ({ abonneId: ABONNE, utilisateurId: null, appareilId: null, emetteur: true, maintenant: '2026-11-09T10:52:00.000Z' });

const client = (n: number, operation: 'PUT' | 'PATCH', donnees: Ligne): Ecriture => ({
  table: 'clients',
  operation,
  id: idClient(n),
  donnees:
    operation === 'PATCH'
      ? donnees
      : { abonne_id: ABONNE, genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1, cree_le: '2026-11-01T08:00:00.000Z', ...donnees },
});

const SESSION = {
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: UTILISATEUR, nom: 'Fanta Keita', telephone: '622000111', role: 'Bureau', administrateur: false },
  abonne: { id: ABONNE, nom: 'Keroval Carburants', nomCourt: 'Keroval', sousDomaine: 'keroval', ville: null, modules: { marketeur: true, transport: false, station: false } },
  appareil: { id: 'f0000000-0000-4000-8000-000000000001', nom: 'Poste du bureau', genre: 'poste', emetteur: true },
};

const profil = (zones: Record<string, string>): Ligne => ({ id: 'p1', abonne_id: ABONNE, nom: 'Bureau des ventes', fourni: null, zones: JSON.stringify(zones), gestes: '[]' });
const profilDuFixture = profilDeLaPage(profil({ bons_commande: 'saisie', bons_livraison: 'saisie', clients: 'saisie', charges: 'lecture' }));

let reseau: Partial<EtatSynchro> = {};
let partis = false;
const aRedire = new Set<() => void>();
const redire = () => aRedire.forEach((f) => f());

/** The worker's database, with the page's profile and network. */
function avecLaPage(base: BaseLocale): BaseLocale {
  let cache: { reel: EtatSynchro; reseau: Partial<EtatSynchro>; etat: EtatSynchro } | null = null;
  const etat = () => {
    const reel = base.etat();
    if (cache?.reel !== reel || cache.reseau !== reseau) cache = { reel, reseau, etat: { ...reel, ...reseau } };
    return cache.etat;
  };
  return {
    ...profilDuFixture.avecLeProfil(base),
    etat,
    surEtat(ecouteur) {
      const dire = () => ecouteur(etat());
      aRedire.add(dire);
      const fin = base.surEtat(dire);
      return () => {
        aRedire.delete(dire);
        fin();
      };
    },
    observerEnvois(surResultat) {
      let derniers: EnvoiEnAttente[] = [];
      const dire = () => surResultat(partis ? [] : derniers);
      aRedire.add(dire);
      const fin = base.observerEnvois((lots) => {
        derniers = lots;
        dire();
      });
      return () => {
        aRedire.delete(dire);
        fin();
      };
    },
  };
}

function Ecran() {
  const { pathname } = useLocation();
  if (pathname === '/marketeur/menu') return <MenuTelephone />;
  const fiche = /^\/marketeur\/bons-de-livraison\/([^/]+)$/.exec(pathname);
  return (
    <div>
      {fiche && <EnteteDetail retour={{ libelle: 'Bons' }} titre="Bon" mono={`KVR/26/${fiche[1]}`} sous="Station de Coyah" />}
      {fiche && (
        <PiedTelephone>
          <button type="button" className="btn big">
            Noter l’arrivée
          </button>
        </PiedTelephone>
      )}
      <h1>Écran {pathname}</h1>
    </div>
  );
}

let derniere: ValeurDeSession;
let sessionLue: () => void;
const premiereLecture = new Promise<void>((lue) => {
  sessionLue = lue;
});
function Session() {
  derniere = useSession();
  useEffect(() => sessionLue(), []);
  return null;
}

let base: BaseLocale;
let racine: Root | undefined;

// The test starts once the page says it is ready, with the domain loaded.
await chargerDomaine();
window.essaiCoques = {
  async preparer(fichier) {
    poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
    localStorage.setItem(cle('session'), JSON.stringify(SESSION));
    base = ouvrirBaseLocale({ session: () => null, finDeSession: () => undefined, connexion: connecterLaBase(fichier, 'dedie') });
    // The session's renewal never gets an answer: the kept session stays.
    window.fetch = () => new Promise(() => undefined);
    window.essaiCoques.montrer('poste');
    await premiereLecture;
    await derniere.choisirCode('1234');
  },
  montrer(genre) {
    if (!location.hash.startsWith('#/marketeur')) location.hash = '#/marketeur';
    const coque = (
      <GardeDesSaisies>
        {genre === 'poste' ? <Coque module={MODULE_D_ESSAI} /> : <CoqueTelephone module={MODULE_D_ESSAI} />}
      </GardeDesSaisies>
    );
    const routeur = createHashRouter([{ path: '/marketeur/*', element: coque, children: [{ path: '*', element: <Ecran /> }] }]);
    racine?.unmount();
    racine = createRoot(document.getElementById('racine')!);
    racine.render(
      <FournisseurSession ouvrirLaBase={() => avecLaPage(base)}>
        <Session />
        <FournisseurDroits>
          <RouterProvider router={routeur} />
        </FournisseurDroits>
      </FournisseurSession>,
    );
  },
  poserLesZones(zones) {
    profilDuFixture.poser(profil(zones));
  },
  poserLaRaison(raison) {
    moduleDEssai.raison.poser(raison);
  },
  poserLeReseau(nouveau) {
    reseau = { ...reseau, ...nouveau };
    redire();
  },
  async ecrireDesSaisies() {
    await base.ecrire([client(1, 'PUT', { nom: 'Kaloum Nord' })], CONTEXTE());
    await base.ecrire([client(1, 'PATCH', { nom: 'Kaloum Sud' })], CONTEXTE());
    await base.ecrire([client(2, 'PUT', { nom: 'Matoto' })], CONTEXTE());
  },
  toutEstParti() {
    partis = true;
    redire();
  },
  session: () => derniere,
};


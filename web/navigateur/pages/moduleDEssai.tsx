// What a module's test pages share: a fresh database file of the worker under a session the server gave,
// with a device code; its connection to the server and back; the session person's profile given by the
// page (every zone of the module at entry level unless `poserLesZones` says otherwise, no separate gesture
// unless `poserLesGestes` gives some); and the module's shell around the page's routes, on a workstation
// or a phone. The page's clock is 9 November 2026 (baseSousSession.ts) until the test sets it.
import { type ReactNode, useEffect } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { createHashRouter, type RouteObject, RouterProvider } from 'react-router';
import '../../src/design/style.css';
import type { ContexteEcriture, Ecriture, Ligne, Refus } from '../../src/domaine';
import type { BaseLocale } from '../../src/donnees/baseLocale';
import type { ConnexionBase } from '../../src/donnees/client';
import { EcritureRefusee } from '../../src/donnees/ecritureRefusee';
import type { AccesSynchro } from '../../src/donnees/protocole';
import { Coque, CoqueTelephone, type DefinitionModule } from '../../src/socle/coques';
import { GardeDesSaisies } from '../../src/socle/formulaires';
import { poserLHorloge } from '../../src/socle/horloge';
import { FournisseurDroits, FournisseurSession, useSession, type ValeurDeSession } from '../../src/socle/session';
import type { Session } from '../../src/socle/session/sessionGardee';
import type { BaseDEssai } from './base';
import { ouvrirSousLaSession } from './baseSousSession';
import { profilDeLaPage } from './profilDeLaPage';

export type GenreDeCoque = 'poste' | 'telephone';

export interface EssaiDuModule {
  preparer(fichier: string, session: Session): Promise<void>;
  synchroniser(acces: AccesSynchro): Promise<unknown>;
  deconnecter(): Promise<unknown>;
  /** Draws the desktop shell or the phone shell. */
  montrer(genre: GenreDeCoque): void;
  /** The zones given change from entry level. */
  poserLesZones(zones: Record<string, string>): void;
  /** The profile's gestures. */
  poserLesGestes(gestes: string[]): void;
  /** The profile as one of those the application provides (`direction`…), or none. */
  poserLeProfilFourni(fourni: string | null): void;
  /** The page's clock stops at that instant (ISO-8601). */
  poserLHorloge(instant: string): void;
  ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<unknown>;
  lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
  session(): ValeurDeSession;
  base(): BaseLocale;
  /** Test builds only: the bytes of the worker's WebAssembly memory (benchmarks). */
  memoireDuTravailleur(): Promise<number>;
}

/** The module of the pages, the zones its profile gives at entry level, and that profile's name. */
export interface ModuleDEssai {
  module: DefinitionModule;
  zones: readonly string[];
  nomDuProfil: string;
}

/** `routes`: the page's routes around the module's shell `coque`; `accueil`: the address the page opens on. */
export function essaiDuModule(
  { module, zones, nomDuProfil }: ModuleDEssai,
  routes: (coque: ReactNode, genre: GenreDeCoque) => RouteObject[],
  accueil: string,
): EssaiDuModule {
  const TOUTES_LES_ZONES = Object.fromEntries(zones.map((zone) => [zone, 'saisie']));
  let fourniPose: string | null = null;
  const profil = (zonesDuProfil: Record<string, string>, gestes: string[] = []): Ligne => ({
    id: 'p1',
    abonne_id: null,
    nom: nomDuProfil,
    fourni: fourniPose,
    zones: JSON.stringify(zonesDuProfil),
    gestes: JSON.stringify(gestes),
  });
  const profilDuFixture = profilDeLaPage(profil(TOUTES_LES_ZONES));
  let derniere: ValeurDeSession;
  let sessionLue: () => void;
  const premiereLecture = new Promise<void>((lue) => {
    sessionLue = lue;
  });
  function SessionDeLaPage() {
    derniere = useSession();
    useEffect(() => sessionLue(), []);
    return null;
  }
  let connexion: ConnexionBase;
  let base: BaseLocale;
  let racine: Root | undefined;
  let zonesPosees = TOUTES_LES_ZONES;
  let gestesPoses: string[] = [];

  const essai: EssaiDuModule = {
    async preparer(fichier, session) {
      ({ connexion, base } = ouvrirSousLaSession(fichier, session));
      essai.montrer('poste');
      await premiereLecture;
      await derniere.choisirCode('1234');
    },
    synchroniser: (acces) => connexion.demander('connecter', acces),
    deconnecter: () => connexion.demander('deconnecter'),
    montrer(genre) {
      if (!location.hash.startsWith(`#/${module.cle}`)) location.hash = accueil;
      const coque: ReactNode = (
        <GardeDesSaisies>
          {genre === 'poste' ? <Coque module={module} /> : <CoqueTelephone module={module} />}
        </GardeDesSaisies>
      );
      // The application's history writes each link's address as it is; hash history, which these pages use,
      // first looks for a <base> element, and without one that search walks the whole page at every link:
      // seconds on a list of thousands of rows, which the figures here would wrongly count. An empty one
      // changes nothing else.
      if (!document.querySelector('base')) document.head.prepend(document.createElement('base'));
      const routeur = createHashRouter(routes(coque, genre));
      racine?.unmount();
      racine = createRoot(document.getElementById('racine')!);
      racine.render(
        <FournisseurSession ouvrirLaBase={() => profilDuFixture.avecLeProfil(base)}>
          <SessionDeLaPage />
          <FournisseurDroits>
            <RouterProvider router={routeur} />
          </FournisseurDroits>
        </FournisseurSession>,
      );
    },
    poserLesZones(zones) {
      zonesPosees = { ...TOUTES_LES_ZONES, ...zones };
      profilDuFixture.poser(profil(zonesPosees, gestesPoses));
    },
    poserLesGestes(gestes) {
      gestesPoses = gestes;
      profilDuFixture.poser(profil(zonesPosees, gestesPoses));
    },
    poserLeProfilFourni(fourni) {
      fourniPose = fourni;
      profilDuFixture.poser(profil(zonesPosees, gestesPoses));
    },
    poserLHorloge(instant) {
      poserLHorloge(() => Date.parse(instant));
    },
    ecrire: (ecritures, contexte) => base.ecrire(ecritures, contexte),
    lire: (sql, parametres = []) => base.lire(sql, parametres),
    session: () => derniere,
    base: () => base,
    memoireDuTravailleur: async () => (await (connexion as BaseDEssai).mesuresPourUnEssai()).memoireDuModule,
  };
  return essai;
}

/**
 * The essay whose `preparer` also makes the next lot that `vise` picks fail once, each time `echouer` asks, as a
 * full disk would (nothing written), or refused by a rule when `echouer` gives the refusal; the shell opens the
 * database again with that failure ready.
 */
export function avecDesEchecs<E extends EssaiDuModule>(
  essai: E,
  vise: (ecritures: Ecriture[]) => boolean,
): E & { echouer(refus?: Refus): void } {
  const echecs: (Refus | null)[] = [];
  return {
    ...essai,
    async preparer(fichier, session) {
      await essai.preparer(fichier, session);
      const base = essai.base();
      const ecrire = base.ecrire;
      base.ecrire = (ecritures, contexte) => {
        if (echecs.length > 0 && vise(ecritures)) {
          const refus = echecs.shift();
          return Promise.reject(refus ? new EcritureRefusee(refus) : new Error('disque plein'));
        }
        return ecrire(ecritures, contexte);
      };
      essai.montrer('poste');
    },
    echouer(refus) {
      echecs.push(refus ?? null);
    },
  };
}

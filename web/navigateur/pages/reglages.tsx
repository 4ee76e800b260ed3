// A test page for the marketer's settings zone in both shells, over the worker's real database filled
// by the real server: the module's real route table, so the zone's gates and addresses are the
// product's. The desktop host's bridge is the page's: it keeps the bytes handed to the printer, or
// rejects them as an unplugged printer would. The session person's profile comes from the page. The
// page's clock is 9 November 2026.
import { useEffect } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { createHashRouter, RouterProvider } from 'react-router';
import '../../src/design/style.css';
import { chargerDomaine, type ContexteEcriture, type Decalages, type Ecriture, essaiVersEscP, gabaritDe, type Ligne, type LigneReglagesMarketeur } from '../../src/domaine';
import { type BaseLocale, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { type ConnexionBase, connecterLaBase } from '../../src/donnees/client';
import type { AccesSynchro } from '../../src/donnees/protocole';
import { MODULE_MARKETEUR } from '../../src/marketeur/module';
import { cle } from '../../src/socle/appareil';
import { Coque, CoqueTelephone } from '../../src/socle/coques';
import { GardeDesSaisies } from '../../src/socle/formulaires';
import { poserLHorloge } from '../../src/socle/horloge';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { FournisseurDroits, FournisseurSession, useSession, type ValeurDeSession } from '../../src/socle/session';
import type { Session } from '../../src/socle/session/sessionGardee';
import { profilDeLaPage } from './profilDeLaPage';

declare global {
  interface Window {
    essaiReglages: {
      preparer(fichier: string, session: Session): Promise<void>;
      synchroniser(acces: AccesSynchro): Promise<unknown>;
      deconnecter(): Promise<unknown>;
      montrer(genre: 'poste' | 'telephone'): void;
      poserLesZones(zones: Record<string, string>): void;
      ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<unknown>;
      lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
      /** The printer answers (true) or is absent (false). */
      brancherLImprimante(branchee: boolean): void;
      /** Every byte stream handed to the printer, in order. */
      imprimes(): number[][];
      /** The test page of the company's template with the labels, at these offsets. */
      essaiAttendu(decalages: Decalages): Promise<number[]>;
    };
  }
}

const profil = (zones: Record<string, string>): Ligne => ({ id: 'p1', abonne_id: null, nom: 'Bureau des ventes', fourni: null, zones: JSON.stringify(zones), gestes: '[]' });
const TOUTES_LES_ZONES = Object.fromEntries(
  ['bons_commande', 'bons_livraison', 'receptions', 'sommiers', 'clients', 'transporteurs', 'apporteurs', 'perequation', 'reglements', 'factures_transporteurs', 'factures_recues', 'charges', 'resultat', 'situations', 'referentiels', 'reglages', 'reprise'].map(
    (zone) => [zone, 'saisie'],
  ),
);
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
let branchee = true;
const imprimes: number[][] = [];

await chargerDomaine();
globalThis.__AMBRELUNE_HOTE__ = {
  invoke: async (commande, args) => {
    if (commande !== 'imprimer') return null;
    if (!branchee) throw new Error("l'imprimante ne répond pas");
    imprimes.push((args as { octets: number[] }).octets);
    return null;
  },
};
window.essaiReglages = {
  async preparer(fichier, session) {
    poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
    localStorage.setItem(cle('session'), JSON.stringify(session));
    connexion = connecterLaBase(fichier, 'dedie');
    base = ouvrirBaseLocale({ session: () => null, finDeSession: () => undefined, connexion });
    // The session's renewal never gets an answer: the kept session stays.
    window.fetch = () => new Promise(() => undefined);
    window.essaiReglages.montrer('poste');
    await premiereLecture;
    await derniere.choisirCode('1234');
  },
  synchroniser: (acces) => connexion.demander('connecter', acces),
  deconnecter: () => connexion.demander('deconnecter'),
  montrer(genre) {
    if (!location.hash.startsWith('#/marketeur')) location.hash = '#/marketeur/reglages';
    const coque = (
      <GardeDesSaisies>
        {genre === 'poste' ? <Coque module={MODULE_MARKETEUR} /> : <CoqueTelephone module={MODULE_MARKETEUR} />}
      </GardeDesSaisies>
    );
    const ecrans = genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR);
    const routeur = createHashRouter([{ path: '/marketeur', element: coque, children: ecrans }]);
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
    profilDuFixture.poser(profil({ ...TOUTES_LES_ZONES, ...zones }));
  },
  ecrire: (ecritures, contexte) => base.ecrire(ecritures, contexte),
  lire: (sql, parametres = []) => base.lire(sql, parametres),
  brancherLImprimante(oui) {
    branchee = oui;
  },
  imprimes: () => imprimes,
  async essaiAttendu(decalages) {
    const [reglages] = (await base.lire('SELECT * FROM reglages_marketeur', [])) as unknown as LigneReglagesMarketeur[];
    return Array.from(essaiVersEscP({ ...gabaritDe(reglages ?? null), imprimerLesLibelles: true }, decalages));
  },
};

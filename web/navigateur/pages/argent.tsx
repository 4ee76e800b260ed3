// A test page for the reads and writes of the sommier and money zones over the worker's real database,
// which the real server fills with the national reference data: the hooks' latest values and gestures
// are handed to the test (`essaiArgent.vue`, `essaiArgent.geste`), and the money screens' header is
// drawn in its four forms for screenshots. `preparer` opens a fresh database file under a session the
// server gave; `synchroniser` connects it to the server and `deconnecter` lets the lots wait in the
// queue. The page's clock starts on 9 November 2026 and moves with `avancerLHorloge`.
import { createRoot } from 'react-dom/client';
import '../../src/design/style.css';
import { chargerDomaine, type ContexteEcriture, type Ecriture, type Ligne } from '../../src/domaine';
import type { BaseLocale } from '../../src/donnees/baseLocale';
import type { ConnexionBase } from '../../src/donnees/client';
import { useLecture } from '../../src/donnees/lectures';
import { EcritureRefusee } from '../../src/donnees/ecritureRefusee';
import type { AccesSynchro } from '../../src/donnees/protocole';
import { useActionsApporteurs } from '../../src/marketeur/apporteurs/gestes';
import { useActionsCharges } from '../../src/marketeur/charges/gestes';
import { useChargesDuResultat, useCharges, useToutesLesCharges } from '../../src/marketeur/charges/lectures';
import { useActionsPerequation } from '../../src/marketeur/perequation/gestes';
import { EnTeteArgent } from '../../src/marketeur/pieces/EnTeteArgent';
import { useActionsReglements } from '../../src/marketeur/reglements/gestes';
import { useActionsSommiers } from '../../src/marketeur/sommiers/gestes';
import { useAbonne } from '../../src/marketeur/lectures/reglages';
import { lectureDeLaVue } from '../../src/marketeur/sommiers/lectures';
import { aujourdhui, poserLHorloge } from '../../src/socle/horloge';
import { FournisseurSession } from '../../src/socle/session';
import type { Session } from '../../src/socle/session/sessionGardee';
import { ouvrirSousLaSession } from './baseSousSession';

/** What a gesture answered: its value, or the refusal's code and field. */
type Reponse = { valeur: unknown } | { refus: { code: string; champ: string | null } };

declare global {
  interface Window {
    essaiArgent: {
      preparer(fichier: string, session: Session): Promise<void>;
      synchroniser(acces: AccesSynchro): Promise<unknown>;
      deconnecter(): Promise<unknown>;
      avancerLHorloge(instant: string): void;
      ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<unknown>;
      lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
      /** The hooks' values at the latest render. */
      vue(): ValeursDesHooks;
      /** Calls `zone.geste(...arguments)` of the hooks' latest render. */
      geste(zone: keyof Gestes, geste: string, ...args: unknown[]): Promise<Reponse>;
      montrerLesEnTetes(): void;
    };
  }
}

interface Gestes {
  sommiers: ReturnType<typeof useActionsSommiers>;
  perequation: ReturnType<typeof useActionsPerequation>;
  apporteurs: ReturnType<typeof useActionsApporteurs>;
  reglements: ReturnType<typeof useActionsReglements>;
  charges: ReturnType<typeof useActionsCharges>;
}
interface ValeursDesHooks {
  sommiers: ReturnType<typeof useVueDesSommiers>;
  toutesLesCharges: ReturnType<typeof useToutesLesCharges>;
  charges: ReturnType<typeof useCharges>;
  chargesDuResultat: ReturnType<typeof useChargesDuResultat>;
}

/** The sommier view the worker computes, and whether it is read yet. */
function useVueDesSommiers() {
  const { valeur, pret } = useLecture(lectureDeLaVue(useAbonne(), aujourdhui()));
  return { sommiers: valeur?.sommiers ?? [], pret };
}

let valeurs: ValeursDesHooks;
let gestes: Gestes;

function Essai() {
  valeurs = {
    sommiers: useVueDesSommiers(),
    toutesLesCharges: useToutesLesCharges(),
    charges: useCharges(),
    chargesDuResultat: useChargesDuResultat(),
  };
  gestes = {
    sommiers: useActionsSommiers(),
    perequation: useActionsPerequation(),
    apporteurs: useActionsApporteurs(),
    reglements: useActionsReglements(),
    charges: useActionsCharges(),
  };
  return null;
}

function EnTetes() {
  const action = (
    <a className="btn primary" href="#nouvelle">
      Nouvelle facture
    </a>
  );
  const choix = (
    <button type="button" className="chip">
      Novembre 2026
    </button>
  );
  return (
    <div style={{ display: 'grid', gap: 32, padding: 24 }}>
      <EnTeteArgent
        fil="Règlements des clients"
        titre="Règlements des clients"
        phrase="Les factures des clients, payées et à payer : ce que chacune vaut, ce qu'elle a reçu, ce qu'il reste à recevoir."
        actions={action}
        choixPeriode={choix}
      />
      <EnTeteArgent fil="Péréquation" titre="Péréquation" phrase="550 GNF par litre en réseau." choixPeriode={choix} />
      <EnTeteArgent fil="Résultat" titre="Résultat" phrase="Le résultat du mois." periode="Novembre 2026" />
      <EnTeteArgent fil="Charges" titre="Charges" phrase="Ce que le résultat porte." />
    </div>
  );
}

let connexion: ConnexionBase;
let base: BaseLocale;

await chargerDomaine();
window.essaiArgent = {
  async preparer(fichier, session) {
    ({ connexion, base } = ouvrirSousLaSession(fichier, session));
    createRoot(document.getElementById('racine')!).render(
      <FournisseurSession ouvrirLaBase={() => base}>
        <Essai />
      </FournisseurSession>,
    );
    await new Promise<void>((rendu) => {
      const attendre = () => (gestes === undefined ? setTimeout(attendre, 10) : rendu());
      attendre();
    });
  },
  synchroniser: (acces) => connexion.demander('connecter', acces),
  deconnecter: () => connexion.demander('deconnecter'),
  avancerLHorloge(instant) {
    poserLHorloge(() => Date.parse(instant));
  },
  ecrire: (ecritures, contexte) => base.ecrire(ecritures, contexte),
  lire: (sql, parametres = []) => base.lire(sql, parametres),
  vue: () => valeurs,
  async geste(zone, geste, ...args) {
    try {
      const faire = (gestes[zone] as unknown as Record<string, (...a: unknown[]) => Promise<unknown>>)[geste]!;
      return { valeur: (await faire(...args)) ?? null };
    } catch (erreur) {
      if (!(erreur instanceof EcritureRefusee)) throw erreur;
      return { refus: { code: erreur.refus.code, champ: erreur.refus.champ ?? null } };
    }
  },
  montrerLesEnTetes() {
    createRoot(document.getElementById('entetes') ?? document.body.appendChild(Object.assign(document.createElement('div'), { id: 'entetes' }))).render(
      <EnTetes />,
    );
  },
};

// The session provider, at the root of the application: the page's session and phase (sessionDeLaPage.ts),
// the page's one local database, whose synchronisation follows the session's identity, the renewal with
// the server at once and at each return of the network, and the inactivity lock.
import { createContext, type ReactNode, useContext, useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { type ContexteEcriture, VERROU_MINUTES_PAR_DEFAUT } from '../../domaine';
import { type BaseLocale, type OptionsDeLaBase, ouvrirBaseLocale } from '../../donnees/baseLocale';
import { FournisseurBase } from '../../donnees/lectures';
import type { VerificationDuCode } from '../codeDeLAppareil';
import { CFG_AM_VERROU_MINUTES } from '../configuration';
import type { Session } from './sessionGardee';
import { annoncerLaSession, AUCUNE_SESSION } from './contexteEcriture';
import type { Phase } from './phase';
import { annoncerLaPhase } from './raccourcis';
import { identiteDeSynchro, SessionDeLaPage } from './sessionDeLaPage';
import { useVeilleDuVerrou } from './veilleDuVerrou';

export interface ValeurDeSession {
  session: Session | null;
  phase: Phase;
  provisoireConnu: boolean;
  connecter(telephone: string, motDePasse: string): Promise<void>;
  choisirMotDePasse(provisoire: string | null, nouveau: string): Promise<void>;
  changerMotDePasse(ancien: string, nouveau: string): Promise<void>;
  choisirCode(code: string): Promise<void>;
  changerCode(code: string): Promise<void>;
  verifierCodeActuel(code: string): Promise<VerificationDuCode>;
  deverrouiller(code: string): Promise<VerificationDuCode>;
  verrouiller(): void;
  poserDelaiDuVerrou(minutes: number): void;
  deconnecter(): Promise<void>;
  contexteEcriture(): ContexteEcriture;
}

const ContexteSession = createContext<ValeurDeSession | null>(null);

export interface ProprietesDuFournisseur {
  children?: ReactNode;
  /** How the page's local database opens; tests give their own. */
  ouvrirLaBase?: (options: OptionsDeLaBase) => BaseLocale;
}

export function FournisseurSession({ children, ouvrirLaBase = ouvrirBaseLocale }: ProprietesDuFournisseur) {
  const machine = useRef<SessionDeLaPage | null>(null);
  machine.current ??= new SessionDeLaPage();
  const page = machine.current;
  const base = useRef<BaseLocale | null>(null);
  base.current ??= ouvrirLaBase({ session: page.session, finDeSession: page.finDeSession });

  const etat = useSyncExternalStore(page.surChangement, page.lire);
  // The company's delay, once known; the domain's default (read once the domain is loaded) until then.
  const [delaiDeLaSociete, poserDelaiDuVerrou] = useState<number | null>(null);

  useEffect(() => {
    page.annoncer();
    return () => {
      annoncerLaPhase(null);
      annoncerLaSession(null);
    };
  }, [page]);
  useSynchronisation(base.current, page, etat.session);
  useVeilleDuVerrou(etat.phase === 'ouverte', CFG_AM_VERROU_MINUTES ?? delaiDeLaSociete ?? VERROU_MINUTES_PAR_DEFAUT, page.verrouiller);

  const valeur = useMemo<ValeurDeSession>(
    () => ({
      ...etat,
      connecter: page.connecter,
      choisirMotDePasse: page.choisirMotDePasse,
      changerMotDePasse: page.changerMotDePasse,
      choisirCode: page.choisirCode,
      changerCode: page.changerCode,
      verifierCodeActuel: page.verifierCodeActuel,
      deverrouiller: page.deverrouiller,
      verrouiller: page.verrouiller,
      poserDelaiDuVerrou,
      deconnecter: page.deconnecter,
      contexteEcriture: page.contexteEcriture,
    }),
    [etat, page],
  );
  return (
    <ContexteSession.Provider value={valeur}>
      <FournisseurBase base={base.current}>{children}</FournisseurBase>
    </ContexteSession.Provider>
  );
}

/**
 * Connects the local database's synchronisation while the session has an identity (again when its token
 * or its issuing desk changes), disconnects it when the identity goes or changes; renews the session at
 * once and at each return of the network while there is an identity.
 */
function useSynchronisation(base: BaseLocale, page: SessionDeLaPage, session: Session | null): void {
  const identite = identiteDeSynchro(session);
  const jeton = session?.jeton;
  const emetteur = session?.appareil.emetteur;
  const identiteConnectee = useRef<string | null>(null);

  useEffect(() => {
    if (identiteConnectee.current !== null && identiteConnectee.current !== identite) {
      base.deconnecter().catch(signalerLEchec);
    }
    identiteConnectee.current = identite;
    if (identite !== null) base.connecter().catch(signalerLEchec);
  }, [base, identite, jeton, emetteur]);

  useEffect(() => {
    if (identite === null) return;
    let suivie = true;
    const renouveler = () => {
      page.renouveler(() => suivie).catch(signalerLEchec);
    };
    renouveler();
    addEventListener('online', renouveler);
    return () => {
      suivie = false;
      removeEventListener('online', renouveler);
    };
  }, [page, identite]);
}

function signalerLEchec(erreur: unknown): void {
  console.error('Synchronisation de la session :', erreur);
}

export function useSession(): ValeurDeSession {
  const valeur = useContext(ContexteSession);
  if (!valeur) throw new Error('La session est lue hors de son fournisseur');
  return valeur;
}

/** The open session; where none is open, a programming error. */
export function useSessionOuverte(): Session {
  const { session } = useSession();
  if (session === null) throw new Error(AUCUNE_SESSION);
  return session;
}

/** The open session's company name, inline in a sentence. */
export function NomDeLaSociete() {
  return <>{useSessionOuverte().abonne.nom}</>;
}

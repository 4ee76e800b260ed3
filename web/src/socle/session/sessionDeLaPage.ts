// The page's session and its phase machine: signing in and out, the temporary password, the device code,
// the lock and the renewal, over the kept session (../session.ts) and the device code
// (../codeDeLAppareil.ts). One per page, held by the session provider, which re-renders on each change.
//
// An answer that arrives after the identity changed (a sign-out, another person) is ignored: each request
// remembers the generation it started in, and a later generation drops it. Since the kept-session calls
// store or forget the session as soon as the server answers, a dropped answer puts the current session
// back in storage.
import * as Code from '../codeDeLAppareil';
import type { VerificationDuCode } from '../codeDeLAppareil';
import * as SessionGardee from './sessionGardee';
import type { Session } from './sessionGardee';
import { annoncerLaSession, contexteEcriture, sessionOuverte } from './contexteEcriture';
import type { Phase } from './phase';
import { annoncerLaPhase } from './raccourcis';

export interface EtatDeSession {
  session: Session | null;
  phase: Phase;
  /** The temporary password typed at login is still in memory. */
  provisoireConnu: boolean;
}

/** "{utilisateur.id}:{appareil.id}"; none without a session or while its password is temporary. */
export function identiteDeSynchro(session: Session | null): string | null {
  if (session === null || session.utilisateur.motDePasseProvisoire === true) return null;
  return `${session.utilisateur.id}:${session.appareil.id}`;
}

/** Every start with a kept code starts locked. */
export function phaseDeDepart(session: Session | null): Phase {
  if (session === null) return 'deconnecte';
  if (session.utilisateur.motDePasseProvisoire === true) return 'mot-de-passe-a-changer';
  return Code.codeDefini() ? 'verrouille' : 'code-a-choisir';
}

/** Where a person with a final password goes: open when this device has a code, else choose one. */
const phaseDuMotDePasseDefinitif = (): Phase => (Code.codeDefini() ? 'ouverte' : 'code-a-choisir');

export class SessionDeLaPage {
  private etat: EtatDeSession;
  private generation = 0;
  /** Held in memory only, while the person replaces it; never stored, lost on reload. */
  private provisoire: string | null = null;
  private readonly ecouteurs = new Set<() => void>();

  constructor() {
    const session = SessionGardee.sessionGardee();
    this.etat = { session, phase: phaseDeDepart(session), provisoireConnu: false };
  }

  /** The current state; a new object at each change. */
  lire = (): EtatDeSession => this.etat;

  surChangement = (ecouteur: () => void): (() => void) => {
    this.ecouteurs.add(ecouteur);
    return () => this.ecouteurs.delete(ecouteur);
  };

  /** Tells the shortcuts and the write context the current phase and session. */
  annoncer(): void {
    annoncerLaPhase(this.etat.phase);
    annoncerLaSession(this.etat.session);
  }

  /** Signs in; a temporary password stays in memory until it is replaced. Failures reach the caller. */
  connecter = async (telephone: string, motDePasse: string): Promise<void> => {
    const generation = this.generation;
    const session = await SessionGardee.connecter(telephone, motDePasse);
    if (this.perime(generation)) return;
    const provisoire = session.utilisateur.motDePasseProvisoire === true;
    this.provisoire = provisoire ? motDePasse : null;
    this.poser(session, provisoire ? 'mot-de-passe-a-changer' : phaseDuMotDePasseDefinitif());
  };

  /** Replaces the temporary password (the one given, else the one in memory), then renews the session. */
  choisirMotDePasse = async (provisoire: string | null, nouveau: string): Promise<void> => {
    const session = sessionOuverte(this.etat.session);
    const generation = this.generation;
    await SessionGardee.changerMotDePasse(session, provisoire || (this.provisoire ?? ''), nouveau);
    if (this.generation !== generation) return;
    this.provisoire = null;
    const renouvelee = await SessionGardee.rafraichir(session);
    if (this.perime(generation)) return;
    if (renouvelee === null) return this.terminer();
    // The change was accepted: the flag is cleared even when the renewal got no answer.
    const definitive = { ...renouvelee, utilisateur: { ...renouvelee.utilisateur, motDePasseProvisoire: false } };
    this.poser(SessionGardee.garderSession(definitive), phaseDuMotDePasseDefinitif());
  };

  /** Online only; failures reach the caller; the phase does not change. */
  changerMotDePasse = async (ancien: string, nouveau: string): Promise<void> =>
    SessionGardee.changerMotDePasse(sessionOuverte(this.etat.session), ancien, nouveau);

  choisirCode = async (code: string): Promise<void> => {
    sessionOuverte(this.etat.session);
    const generation = this.generation;
    await Code.definirCode(code);
    const { session } = this.etat;
    if (this.generation === generation && session !== null) this.poser(session, 'ouverte');
  };

  /** A new salt, the failed tries reset; the phase does not change. */
  changerCode = async (code: string): Promise<void> => Code.definirCode(code);

  /** Checks the current code before it is changed; the last wrong try forgets the code and ends the session. */
  verifierCodeActuel = async (code: string): Promise<VerificationDuCode> => this.verifier(code, () => undefined);

  /** A right code opens; the last wrong try forgets the code and ends the session. */
  deverrouiller = async (code: string): Promise<VerificationDuCode> =>
    this.verifier(code, () => {
      const { session, phase } = this.etat;
      if (session !== null && phase === 'verrouille') this.poser(session, 'ouverte');
    });

  /**
   * Locks at once an open session on a device with a code. Only from `ouverte`: locking another phase
   * would let the right code skip the temporary password or the choice of a code.
   */
  verrouiller = (): void => {
    const { session, phase } = this.etat;
    if (session !== null && phase === 'ouverte' && Code.codeDefini()) this.poser(session, 'verrouille');
  };

  /** Tells the server (failures ignored) and ends the session; the device code stays. */
  deconnecter = async (): Promise<void> => {
    const { session } = this.etat;
    const generation = this.generation;
    if (session !== null) await SessionGardee.deconnecter(session);
    if (this.perime(generation)) return;
    this.terminer();
  };

  contexteEcriture = contexteEcriture;

  /**
   * Renews the session with the server: its answer replaces the session, a withdrawn session ends, no
   * answer keeps it. Ignored when the identity changed meanwhile or `suivie()` says the watch ended.
   */
  renouveler = async (suivie: () => boolean): Promise<void> => {
    const { session } = this.etat;
    if (identiteDeSynchro(session) === null) return;
    const generation = this.generation;
    const renouvelee = await SessionGardee.rafraichir(session!);
    if (this.perime(generation) || !suivie()) return;
    if (renouvelee === null) this.terminer();
    else if (renouvelee !== session) this.poser(renouvelee, this.etat.phase);
  };

  /** The synchronisation says the server ended the session; it is not connected without an identity. */
  finDeSession = (): void => {
    if (identiteDeSynchro(this.etat.session) !== null) this.terminer();
  };

  /** The session kept on the device: for the local database's synchronisation. */
  session = (): Session | null => this.etat.session;

  /** Forgets the kept session and the temporary password: signed out. */
  private terminer(): void {
    SessionGardee.oublierSession();
    this.provisoire = null;
    this.poser(null, 'deconnecte');
  }

  private async verifier(code: string, siBon: () => void): Promise<VerificationDuCode> {
    const generation = this.generation;
    const verification = await Code.verifierCode(code);
    // The code belongs to the device: its last wrong try forgets it whatever happened meanwhile.
    const dernierEssai = !verification.bon && verification.essaisRestants === 0;
    if (dernierEssai) Code.oublierCode();
    if (this.generation !== generation) return verification;
    if (verification.bon) siBon();
    else if (dernierEssai) this.terminer();
    return verification;
  }

  /**
   * True when the identity changed since `generation`; the kept session, which the answer may have
   * stored or forgotten, is then put back as it is now.
   */
  private perime(generation: number): boolean {
    if (this.generation === generation) return false;
    const { session } = this.etat;
    if (session === null) SessionGardee.oublierSession();
    else SessionGardee.garderSession(session);
    return true;
  }

  /** A sign-out, or a change of identity, starts a new generation. */
  private poser(session: Session | null, phase: Phase): void {
    if (session === null || identiteDeSynchro(session) !== identiteDeSynchro(this.etat.session)) this.generation++;
    this.etat = { session, phase, provisoireConnu: this.provisoire !== null };
    this.annoncer();
    for (const ecouteur of this.ecouteurs) ecouteur();
  }
}

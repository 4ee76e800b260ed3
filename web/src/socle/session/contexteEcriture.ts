// Who writes, from which device, and when: the context every lot is written with. The session provider
// announces the page's session here each time it changes, so that a gesture outside React reads the same
// one as `useSession().contexteEcriture`.
import type { ContexteEcriture } from '../../domaine';
import { maintenant } from '../horloge';
import type { Session } from './sessionGardee';

export const AUCUNE_SESSION = "Aucune session n'est ouverte";

let sessionCourante: Session | null = null;

/** Called by the session provider each time its session changes. */
export function annoncerLaSession(session: Session | null): void {
  sessionCourante = session;
}

/** The open session; none is a programming error. */
export function sessionOuverte(session: Session | null = sessionCourante): Session {
  if (session === null) throw new Error(AUCUNE_SESSION);
  return session;
}

/** The current session's company, person, device and issuing desk, and the clock's instant at this call. */
export function contexteEcriture(): ContexteEcriture {
  const { abonne, utilisateur, appareil } = sessionOuverte();
  return {
    abonneId: abonne.id,
    utilisateurId: utilisateur.id,
    appareilId: appareil.id,
    emetteur: appareil.emetteur,
    maintenant: maintenant(),
  };
}

// The session kept on the device, so that the application reopens without network, and the server calls
// that open, renew, close it or change its password. Only the server decides when a session is over: an
// expired one is still returned until a renewal is answered 401 or 403. The token and the device's secret
// are never logged.
import { appareil, cle, type GenreAppareil, oublierLAppareil, secretDeLAppareil } from '../appareil';
import { appeler, ErreurServeur, SansReseau } from '../appels';

export interface Session {
  /** The long-lived bearer token. */
  jeton: string;
  expireLe: string;
  utilisateur: {
    id: string;
    nom: string;
    telephone: string;
    role: string;
    administrateur: boolean;
    /** Absent in sessions kept by older versions: false. */
    motDePasseProvisoire?: boolean;
  };
  abonne: {
    id: string;
    nom: string;
    /** The short name of the phone header; null: the full name. */
    nomCourt: string | null;
    sousDomaine: string;
    ville: string | null;
    modules: { marketeur: boolean; transport: boolean; station: boolean };
  };
  appareil: {
    id: string;
    nom: string;
    genre: GenreAppareil;
    /** This device is the issuing desk of delivery notes, as the server designates. */
    emetteur: boolean;
  };
}

/** The kept session; null when none is kept, its text does not parse, or it has no token. */
export function sessionGardee(): Session | null {
  const texte = localStorage.getItem(cle('session'));
  if (texte === null) return null;
  let session: unknown;
  try {
    session = JSON.parse(texte);
  } catch {
    return null;
  }
  const jeton = session !== null && typeof session === 'object' ? (session as { jeton?: unknown }).jeton : undefined;
  return typeof jeton === 'string' && jeton !== '' ? (session as Session) : null;
}

export function garderSession(session: Session): Session {
  localStorage.setItem(cle('session'), JSON.stringify(session));
  return session;
}

export function oublierSession(): void {
  localStorage.removeItem(cle('session'));
}

/** The server's refusal of a device whose id it knows under another secret. */
function appareilNonReconnu(erreur: unknown): boolean {
  if (!(erreur instanceof ErreurServeur) || erreur.statut !== 409) return false;
  const { donnees } = erreur;
  return donnees !== null && typeof donnees === 'object' && (donnees as { champ?: unknown }).champ === 'appareil';
}

/**
 * Signs in with the server, with this device and the secret that proves it, and keeps the session it
 * gives; failures reach the caller. When the server knows this device's id under another secret, the
 * identity is forgotten as well, so that the next sign-in comes from a new device.
 */
export async function connecter(telephone: string, motDePasse: string): Promise<Session> {
  const { id, nom, genre } = appareil();
  try {
    const session = await appeler<Session>('/auth/connexion', {
      corps: { telephone, motDePasse, appareil: { id, nom, genre, secret: secretDeLAppareil() } },
    });
    return garderSession(session);
  } catch (erreur) {
    if (appareilNonReconnu(erreur)) oublierLAppareil();
    throw erreur;
  }
}

/**
 * Renews the session: the fresh one is kept and returned. A 401 or 403 means the session is over: it is
 * forgotten and null returned. Without an answer (no network, a server error) the session is kept as it is.
 */
export async function rafraichir(session: Session): Promise<Session | null> {
  try {
    return garderSession(await appeler<Session>('/auth/session', { jeton: session.jeton }));
  } catch (erreur) {
    if (erreur instanceof ErreurServeur && (erreur.statut === 401 || erreur.statut === 403)) {
      oublierSession();
      return null;
    }
    if (erreur instanceof ErreurServeur || erreur instanceof SansReseau) return session;
    throw erreur;
  }
}

/** Tells the server (offline, it lets the token expire) and forgets the kept session anyway. */
export async function deconnecter(session: Session): Promise<void> {
  try {
    await appeler('/auth/deconnexion', { methode: 'POST', jeton: session.jeton });
  } catch {
    // Any failure is ignored: the session ends on this device all the same.
  }
  oublierSession();
}

/** Online only; the server closes the person's other sessions and keeps this one. Failures reach the caller. */
export async function changerMotDePasse(session: Session, ancien: string, nouveau: string): Promise<void> {
  await appeler('/auth/mot-de-passe', { corps: { ancien, nouveau }, jeton: session.jeton });
}

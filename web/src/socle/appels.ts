// Every call of the application to its company's server API. A call either gives the parsed answer or
// fails in one of two ways: SansReseau (nothing reached the API: no network, a proxy's page, a server
// error without sentence, no answer within 30 s) or ErreurServeur (the API refused, with its sentence).
// Each call states the application's version; the domain facade must be loaded first.
import { ENTETE_DE_VERSION, VERSION } from '../domaine';
import { adresseApi } from './serveur';

export const SERVEUR_INJOIGNABLE = 'Le serveur ne répond pas : vérifiez le réseau.';
export const DEMANDE_REFUSEE = 'Le serveur a refusé la demande.';

/** A call gives up after this long, so that a hung request holds nothing. */
export const DELAI_D_APPEL_MS = 30_000;

export class SansReseau extends Error {
  override name = 'SansReseau';
  constructor() {
    super(SERVEUR_INJOIGNABLE);
  }
}

export class ErreurServeur extends Error {
  override name = 'ErreurServeur';
  constructor(
    readonly statut: number,
    message: string,
    /** The parsed body, null when none; for a refused version it holds `versionMinimale`. */
    readonly donnees: unknown,
  ) {
    super(message);
  }
}

export interface OptionsDAppel {
  /** GET without a body and POST with one, unless given. */
  methode?: 'GET' | 'POST';
  /** Any value, sent as JSON; absent: no body. */
  corps?: unknown;
  /** The bearer token, or null. */
  jeton?: string | null;
  /** Another company's server, only to probe a typed company code. */
  serveur?: string;
}

/** Calls an API path ("/auth/session") and gives its parsed JSON answer (nothing for a 204). */
export async function appeler<T = unknown>(chemin: string, options: OptionsDAppel = {}): Promise<T> {
  const { methode, corps, jeton, serveur } = options;
  const adresse = serveur !== undefined ? `${serveur}/api${chemin}` : adresseApi(chemin);
  const avecCorps = corps !== undefined;
  const texteEnvoye = avecCorps ? JSON.stringify(corps) : undefined;
  const entetes = new Headers({ [ENTETE_DE_VERSION]: VERSION });
  if (avecCorps) entetes.set('content-type', 'application/json');
  if (jeton) entetes.set('authorization', `Bearer ${jeton}`);

  const abandon = new AbortController();
  const minuterie = setTimeout(() => abandon.abort(), DELAI_D_APPEL_MS);
  let statut: number;
  let texte: string;
  try {
    const reponse = await fetch(adresse, {
      method: methode ?? (avecCorps ? 'POST' : 'GET'),
      headers: entetes,
      body: texteEnvoye,
      signal: abandon.signal,
    });
    statut = reponse.status;
    texte = statut === 204 ? '' : await reponse.text();
  } catch {
    throw new SansReseau();
  } finally {
    clearTimeout(minuterie);
  }
  if (statut === 204) return undefined as T;

  const donnees = lireLeCorps(texte);
  if (donnees === NON_JSON) throw new SansReseau();
  if (statut >= 200 && statut <= 299) return donnees as T;
  const message = (donnees as { message?: unknown } | null)?.message;
  if (statut >= 500 && message == null) throw new SansReseau();
  throw new ErreurServeur(statut, typeof message === 'string' ? message : DEMANDE_REFUSEE, donnees);
}

const NON_JSON = Symbol('non JSON');

/** An empty body is null; a body that is not JSON comes from a proxy, not from the API. */
function lireLeCorps(texte: string): unknown {
  if (texte === '') return null;
  try {
    return JSON.parse(texte) as unknown;
  } catch {
    return NON_JSON;
  }
}

// One HTTP request to the company's server and how its outcome reads: the parsed answer, or one of two
// failures: SansReseau (nothing reached the API: no network, a proxy's page, a server error without
// sentence, no answer within 30 s) or ErreurServeur (the API refused, with its sentence). Used by the
// page's calls (appels.ts) and by the local database's worker, which has no page around it.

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

export interface OptionsDeRequete {
  /** GET without a body and POST with one, unless given. */
  methode?: 'GET' | 'POST';
  /** Any value, sent as JSON; absent: no body. */
  corps?: unknown;
  /** The bearer token, or null. */
  jeton?: string | null;
  /** Further headers (the application's version). */
  entetes?: Record<string, string>;
  /** Gives the request up, as no network, when it aborts. */
  signal?: AbortSignal;
}

/** Sends the request and gives its parsed JSON answer (nothing for a 204). */
export async function envoyerLaRequete<T = unknown>(adresse: string, options: OptionsDeRequete = {}): Promise<T> {
  const { methode, corps, jeton, signal } = options;
  const avecCorps = corps !== undefined;
  const entetes = new Headers(options.entetes);
  if (avecCorps) entetes.set('content-type', 'application/json');
  if (jeton) entetes.set('authorization', `Bearer ${jeton}`);

  const abandon = new AbortController();
  const minuterie = setTimeout(() => abandon.abort(), DELAI_D_APPEL_MS);
  const abandonner = () => abandon.abort();
  signal?.addEventListener('abort', abandonner);
  let statut: number;
  let texte: string;
  try {
    if (signal?.aborted) throw signal.reason;
    const reponse = await fetch(adresse, {
      method: methode ?? (avecCorps ? 'POST' : 'GET'),
      headers: entetes,
      body: avecCorps ? JSON.stringify(corps) : undefined,
      signal: abandon.signal,
    });
    statut = reponse.status;
    texte = statut === 204 ? '' : await reponse.text();
  } catch {
    throw new SansReseau();
  } finally {
    clearTimeout(minuterie);
    signal?.removeEventListener('abort', abandonner);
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

// Every call of the application to its company's server API: the request and its outcomes are
// requete.ts's; each call states the application's version, which it reads from the domain once loaded.
import { chargerDomaine, domaineCharge, ENTETE_DE_VERSION, VERSION } from '../domaine';
import { envoyerLaRequete, type OptionsDeRequete } from './requete';
import { adresseApi } from './serveur';

export { DELAI_D_APPEL_MS, DEMANDE_REFUSEE, ErreurServeur, SansReseau, SERVEUR_INJOIGNABLE } from './requete';

export type OptionsDAppel = Pick<OptionsDeRequete, 'methode' | 'corps' | 'jeton'> & {
  /** Another company's server, only to probe a typed company code. */
  serveur?: string;
};

/** Calls an API path ("/auth/session") and gives its parsed JSON answer (nothing for a 204). */
export async function appeler<T = unknown>(chemin: string, options: OptionsDAppel = {}): Promise<T> {
  const { serveur, ...requete } = options;
  const adresse = serveur !== undefined ? `${serveur}/api${chemin}` : adresseApi(chemin);
  if (!domaineCharge()) await chargerDomaine();
  return envoyerLaRequete<T>(adresse, { ...requete, entetes: { [ENTETE_DE_VERSION]: VERSION } });
}

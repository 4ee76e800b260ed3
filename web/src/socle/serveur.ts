// Where the company's server is: inside the host, the kept company's own server (from the address
// template); elsewhere the build's fixed address, or the page's own origin when it has none.
import { CFG_AM_SERVEUR, CFG_AM_SERVEUR_MODELE } from './configuration';
import { SOCIETE, exigerUnCodeDeSociete } from './appareil';

const MARQUE_DE_LA_SOCIETE = '{societe}';

const sansBarreFinale = (adresse: string): string => adresse.replace(/\/$/, '');

/**
 * The server of the company with this code. The code is used as given (the entry screen lower-cases
 * it); one that is not a DNS label throws CodeDeSocieteIllisible, so a crafted code cannot send a
 * sign-in to another host.
 */
export function serveurDe(code: string): string {
  exigerUnCodeDeSociete(code);
  if (CFG_AM_SERVEUR_MODELE.includes(MARQUE_DE_LA_SOCIETE)) {
    return sansBarreFinale(CFG_AM_SERVEUR_MODELE.replace(MARQUE_DE_LA_SOCIETE, code));
  }
  const hote = location.host;
  return `${location.protocol}//${code}.${hote.slice(hote.indexOf('.') + 1)}`;
}

/** The server of this page; empty means the page's own origin. */
export function serveur(): string {
  return SOCIETE === null ? sansBarreFinale(CFG_AM_SERVEUR) : serveurDe(SOCIETE);
}

/** The address of an API path ("/auth/session"); relative when the server is the page's origin. */
export function adresseApi(chemin: string): string {
  return `${serveur()}/api${chemin}`;
}

/** The address of the sync service, always absolute. */
export function adresseSynchro(): string {
  return `${serveur() || location.origin}/synchro`;
}

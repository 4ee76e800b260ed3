// The list memory of the tab (session storage, lost when the tab closes), per list path: the list's whole
// address as last seen, and the id of the row last opened from it. A storage that refuses to read or write
// is ignored: the list starts again from its default state.

const CLE_ADRESSE = (chemin: string) => `am.liste:${chemin}`;
const CLE_OUVERTE = (chemin: string) => `am.liste-ouverte:${chemin}`;

function lire(cle: string): string | null {
  try {
    return sessionStorage.getItem(cle);
  } catch {
    return null;
  }
}

function ecrire(cle: string, valeur: string): void {
  try {
    sessionStorage.setItem(cle, valeur);
  } catch {
    // A full or refused storage only makes the list forget.
  }
}

/**
 * An address of this application: a path from its root, with no scheme, no "//", no "\" and no white space
 * (a kept address can be changed by anyone who reaches the storage; it never leads elsewhere).
 */
export function estUneAdresseDeLApplication(adresse: string): boolean {
  return adresse.startsWith('/') && !adresse.includes('//') && !adresse.includes('\\') && !/\s/.test(adresse);
}

/** The list's address as last left, else its bare path. */
export function adresseDeLaListe(chemin: string): string {
  const gardee = lire(CLE_ADRESSE(chemin));
  return gardee !== null && gardee.split(/[?#]/)[0] === chemin && estUneAdresseDeLApplication(gardee) ? gardee : chemin;
}

export const garderLAdresse = (chemin: string, adresse: string) => ecrire(CLE_ADRESSE(chemin), adresse);
export const ligneOuverte = (chemin: string): string | null => lire(CLE_OUVERTE(chemin));
export const garderLaLigneOuverte = (chemin: string, id: string) => ecrire(CLE_OUVERTE(chemin), id);

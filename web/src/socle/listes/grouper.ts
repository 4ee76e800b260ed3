// Grouping rows already sorted: the groups in the order of their first row, each titled from its first row.

export interface ChoixDeGroupe<T extends string = string> {
  valeur: T;
  /** "Par client", "Par mois". */
  libelle: string;
}

export interface Groupe<L> {
  cle: string;
  libelle: string;
  lignes: L[];
}

/** Each group's rows stay in list order: a list from newest to oldest gives its months newest first. */
export function grouper<L>(lignes: readonly L[], cleDe: (ligne: L) => string, libelleDe: (ligne: L) => string): Groupe<L>[] {
  const groupes = new Map<string, Groupe<L>>();
  for (const ligne of lignes) {
    const cle = cleDe(ligne);
    const groupe = groupes.get(cle);
    if (groupe) groupe.lignes.push(ligne);
    else groupes.set(cle, { cle, libelle: libelleDe(ligne), lignes: [ligne] });
  }
  return [...groupes.values()];
}

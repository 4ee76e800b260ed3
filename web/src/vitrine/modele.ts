// The showcase's sentences are written as models with named places ("{client} · {litres} L"), filled here.

/** The model with each "{nom}" replaced by its value. */
export const remplirLeModele = (modele: string, valeurs: Record<string, string | number>): string =>
  Object.entries(valeurs).reduce((texte, [nom, valeur]) => texte.replace(`{${nom}}`, String(valeur)), modele);

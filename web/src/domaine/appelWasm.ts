// Calls into a WebAssembly module of ours (the page's domain, the worker's database): texts go in as C
// strings, the JSON text of the answer, {"ok":true,"valeur":…} or {"ok":false,"erreur":…}, comes back
// valid until the next call and is parsed at once. The page's domain is called by name: the function's
// name and the JSON text of its arguments.

export interface ModuleAppelable {
  _malloc(taille: number): number;
  _free(adresse: number): void;
  UTF8ToString(adresse: number): string;
  stringToUTF8(texte: string, adresse: number, taille: number): void;
  lengthBytesUTF8(texte: string): number;
}

export type Reponse = { ok: true; valeur: unknown } | { ok: false; erreur: string };

/** A C string copied into the module's memory; the caller frees it. */
export function enMemoire(m: ModuleAppelable, texte: string): number {
  const taille = m.lengthBytesUTF8(texte) + 1;
  const adresse = m._malloc(taille);
  m.stringToUTF8(texte, adresse, taille);
  return adresse;
}

/**
 * Calls `fonction` with each text copied into the module's memory as a C string (freed after it
 * returns), and parses the JSON answer it returns.
 */
export function appelerAvecDesTextes(
  m: ModuleAppelable,
  textes: string[],
  fonction: (...adresses: number[]) => number,
): Reponse {
  const adresses = textes.map((texte) => enMemoire(m, texte));
  try {
    return JSON.parse(m.UTF8ToString(fonction(...adresses))) as Reponse;
  } finally {
    for (const adresse of adresses) m._free(adresse);
  }
}

export function appelerParNom(
  m: ModuleAppelable,
  point: (nom: number, args: number) => number,
  nom: string,
  args: unknown[],
): Reponse {
  return appelerAvecDesTextes(m, [nom, JSON.stringify(args)], (pNom, pArgs) => point(pNom!, pArgs!));
}

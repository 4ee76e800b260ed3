// One call by name into a WebAssembly module of ours (the page's domain, the worker's database): the
// function's name and the JSON text of its arguments go in as C strings, the JSON text of the answer
// comes back, valid until the next call, and is parsed at once.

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

export function appelerParNom(
  m: ModuleAppelable,
  point: (nom: number, args: number) => number,
  nom: string,
  args: unknown[],
): Reponse {
  const pNom = enMemoire(m, nom);
  const pArgs = enMemoire(m, JSON.stringify(args));
  try {
    return JSON.parse(m.UTF8ToString(point(pNom, pArgs))) as Reponse;
  } finally {
    m._free(pNom);
    m._free(pArgs);
  }
}

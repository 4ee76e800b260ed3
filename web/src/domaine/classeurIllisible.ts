// The error of a file that is not a readable .xlsx (lireXlsx, classeur.ts).

/** A file that is not a readable .xlsx; its message is the sentence to show after the file's name. */
export class ClasseurIllisible extends Error {
  override name = 'ClasseurIllisible';
}

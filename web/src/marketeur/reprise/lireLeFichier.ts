// Reading the chosen file into sheets of rows: an .xlsx through the domain's reader, anything else as one
// CSV sheet, its text UTF-8 when the bytes are valid UTF-8, else Windows-1252 (what spreadsheet programs
// write on Windows). A file that cannot be taken over answers the sentence to show instead.
import { ClasseurIllisible, lireCsv, lireXlsx, type LignesDuFichier } from '../../domaine';
import { ANCIEN_XLS, ILLISIBLE, PEUT_ETRE_ABIME, SANS_LIGNE } from './textes';

export interface FeuilleDuFichier {
  /** Null for a CSV file. */
  nom: string | null;
  lignes: LignesDuFichier;
}

export interface FichierLu {
  nom: string;
  feuilles: FeuilleDuFichier[];
  /** The first sheet with a line under its titles. */
  premiere: number;
}

export function decoderLeTexte(octets: Uint8Array): string {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(octets);
  } catch {
    return new TextDecoder('windows-1252').decode(octets);
  }
}

const avecLeNom = (phrase: string, nom: string) => phrase.replace('{nom}', nom);

export async function lireLeFichier(
  nom: string,
  octets: Uint8Array,
): Promise<{ fichier: FichierLu; message?: never } | { message: string; fichier?: never }> {
  const extension = nom.toLowerCase();
  if (extension.endsWith('.xls')) return { message: avecLeNom(ANCIEN_XLS, nom) };
  let feuilles: FeuilleDuFichier[];
  if (extension.endsWith('.xlsx')) {
    try {
      feuilles = await lireXlsx(octets);
    } catch (erreur) {
      const raison =
        erreur instanceof ClasseurIllisible ? erreur.message.charAt(0).toLowerCase() + erreur.message.slice(1) : PEUT_ETRE_ABIME;
      return { message: avecLeNom(ILLISIBLE, nom).replace('{raison}', raison) };
    }
  } else {
    feuilles = [{ nom: null, lignes: lireCsv(decoderLeTexte(octets)) }];
  }
  const premiere = feuilles.findIndex((f) => f.lignes.length >= 2);
  if (premiere < 0) return { message: avecLeNom(SANS_LIGNE, nom) };
  return { fichier: { nom, feuilles, premiere } };
}

// The foundation's functions and constants, typed. Each is the C++ function of the same name; where a
// screen hands a whole list (search, sort, rows not cancelled) the domain answers positions, and the
// wrapper gives back the screen's own elements.
import { appeler, quandCharge, reponsesDeLaPage } from './module';

export type NumeroDeVersion = [majeur: number, mineur: number, correctif: number];

export let VERSION = '';
export let VERSION_MINIMALE = '';
export let ENTETE_DE_VERSION = '';
quandCharge(() => {
  VERSION = appeler('VERSION');
  VERSION_MINIMALE = appeler('VERSION_MINIMALE');
  ENTETE_DE_VERSION = appeler('ENTETE_DE_VERSION');
});

export const lireUneVersion = (texte: string): NumeroDeVersion | null => appeler('lireUneVersion', texte);
export const comparerLesVersions = (a: string, b: string): number => appeler('comparerLesVersions', a, b);
export const versionAcceptee = (version: string | null | undefined, minimale: string): boolean =>
  appeler('versionAcceptee', version ?? null, minimale);
export const laPlusRecente = (a: string, b: string): string => appeler('laPlusRecente', a, b);

// Results.

export interface Refus {
  code: string;
  message: string;
  aFaire?: string;
  champ?: string;
}
export type Resultat<T> = { ok: true; valeur: T } | { ok: false; refus: Refus };
export interface Alerte {
  code: string;
  message: string;
}

export const accepte = <T>(valeur: T): Resultat<T> => appeler('accepte', valeur);
export const refuse = (code: string, message: string, plus?: { aFaire?: string; champ?: string }): Resultat<never> =>
  appeler('refuse', code, message, plus ?? null);

// Money: integers only (francs, centimes per litre, litres).

export const diviserArrondi = (numerateur: number, diviseur: number): number =>
  appeler('diviserArrondi', numerateur, diviseur);
export const montantFrancs = (litres: number, centimesParLitre: number): number =>
  appeler('montantFrancs', litres, centimesParLitre);
export const centimesDepuisTexte = (texte: string): number | null => appeler('centimesDepuisTexte', texte);
export const entierDepuisTexte = (texte: string): number | null => appeler('entierDepuisTexte', texte);
/** The rows whose `annule_le` is empty (null, absent or ""): the same row objects, in their order. */
export const enCours = <T extends object>(lignes: readonly T[]): T[] =>
  appeler<number[]>('enCours', lignes).map((i) => lignes[i] as T);

// Figures, dates, hours, phones and names.

export let ESPACE_DES_MILLIERS = '';
export let ESPACE_INSECABLE = '';
export let DATE_ILLISIBLE = '';
export let TELEPHONE_ILLISIBLE = '';
/** Written in place of the number of a document not numbered yet. */
export let NUMERO_A_VENIR = '';
quandCharge(() => {
  ESPACE_DES_MILLIERS = appeler('ESPACE_DES_MILLIERS');
  ESPACE_INSECABLE = appeler('ESPACE_INSECABLE');
  DATE_ILLISIBLE = appeler('DATE_ILLISIBLE');
  TELEPHONE_ILLISIBLE = appeler('TELEPHONE_ILLISIBLE');
  NUMERO_A_VENIR = appeler('NUMERO_A_VENIR');
  // From now on the module asks the page for the current year at each use.
  appeler('poserLAnneeDuJour');
});

export const formaterEntier = (valeur: number): string => appeler('formaterEntier', valeur);
export const formaterLitres = (litres: number): string => appeler('formaterLitres', litres);
export const formaterFrancs = (francs: number): string => appeler('formaterFrancs', francs);
export const formaterFrancsSignes = (francs: number): string => appeler('formaterFrancsSignes', francs);
export const formaterParLitre = (centimes: number): string => appeler('formaterParLitre', centimes);

export const formaterDate = (jour: string): string => appeler('formaterDate', jour);
export const formaterJourMois = (jour: string): string => appeler('formaterJourMois', jour);
export const formaterDateLongue = (jour: string): string => appeler('formaterDateLongue', jour);
export const nomDuMois = (jour: string): string => appeler('nomDuMois', jour);
export const formaterHeure = (instant: string): string => appeler('formaterHeure', instant);
export const formaterDateHeure = (instant: string): string => appeler('formaterDateHeure', instant);
export const jourDeLInstant = (instant: string): string => appeler('jourDeLInstant', instant);
export const normaliserInstant = (instant: string): string => appeler('normaliserInstant', instant);

/** Installs the function that gives the current year (null while unknown), read at each use. */
export const poserLAnneeDuJour = (lire: (() => number | null) | null): void => {
  reponsesDeLaPage.anneeDuJour = lire ?? (() => null);
};

export const dateDepuisTexte = (texte: string, anneeDuJour?: number | null): string | null =>
  appeler('dateDepuisTexte', texte, anneeDuJour ?? null);
export const chiffresDu = (aJourLe: string, maintenant: string): { phrase: Phrase; vieux: boolean } =>
  appeler('chiffresDu', aJourLe, maintenant);
/** Null when either is no day. */
export const joursEntre = (de: string, a: string): number | null => appeler('joursEntre', de, a);
export const depuisJours = (jours: number): string => appeler('depuisJours', jours);
/** Null when `jour` is no day. */
export const ajouterJours = (jour: string, jours: number): string | null => appeler('ajouterJours', jour, jours);

export const formaterTelephone = (telephone: string): string => appeler('formaterTelephone', telephone);
export const telephoneDepuisTexte = (texte: string): string | null => appeler('telephoneDepuisTexte', texte);
/** Only the digits of the text: "655 10-20" → "6551020". */
export const chiffresDuTexte = (texte: string): string => appeler('chiffresDuTexte', texte);
export const initiales = (nom: string): string => appeler('initiales', nom);
/** The first letter in lower case: "Gérante" → "gérante". */
export const enMinuscule = (texte: string): string => appeler('enMinuscule', texte);
export const pluriel = (nombre: number, singulier: string, plurielDuMot?: string): string =>
  appeler('pluriel', nombre, singulier, plurielDuMot ?? null);
/** A list inside a sentence: "029, 031 et 033". */
export const enumeration = (textes: readonly string[]): string => appeler('enumeration', textes);

// Sentences made of pieces: the screen decides their look.

export type Morceau = string | { nombre: string } | { numero: string } | { gras: string };
export type Phrase = Morceau[];

export const nombre = (texte: string): { nombre: string } => appeler('nombre', texte);
export const numero = (texte: string): { numero: string } => appeler('numero', texte);
export const gras = (texte: string): { gras: string } => appeler('gras', texte);
export const texteDe = (phrase: Phrase): string => appeler('texteDe', phrase);

// Numbers in words.

export const nombreEnLettres = (nombre: number): string => appeler('nombreEnLettres', nombre);
export const montantEnLettres = (francs: number): string => appeler('montantEnLettres', francs);

// State names.

export interface NomDEtat {
  court: string;
  long: string;
}
export type NomsDEtats = Readonly<Record<string, NomDEtat>>;

export let ETATS_DU_BON_DE_COMMANDE: NomsDEtats = {};
export let ETATS_DU_BON_DE_LIVRAISON: NomsDEtats = {};
export let ETATS_DU_VOYAGE: NomsDEtats = {};
quandCharge(() => {
  ETATS_DU_BON_DE_COMMANDE = appeler('ETATS_DU_BON_DE_COMMANDE');
  ETATS_DU_BON_DE_LIVRAISON = appeler('ETATS_DU_BON_DE_LIVRAISON');
  ETATS_DU_VOYAGE = appeler('ETATS_DU_VOYAGE');
});

// Reporting periods.

export type GenrePeriode = 'mois' | 'trois-mois' | 'depuis-janvier' | 'annee' | 'tout';
export interface Periode {
  cle: string;
  genre: GenrePeriode;
  libelle: string;
  detail?: string;
  debut: string | null;
  fin: string | null;
}

export let TOUTE_LA_PERIODE: Periode = { cle: 'tout', genre: 'tout', libelle: '', debut: null, fin: null };
quandCharge(() => {
  TOUTE_LA_PERIODE = appeler('TOUTE_LA_PERIODE');
});

export const periodeDuMois = (annee: number, mois: number): Periode => appeler('periodeDuMois', annee, mois);
/** Null when `date` reads as no day. */
export const periodeDuMoisDe = (date: string): Periode | null => appeler('periodeDuMoisDe', date);
export const periodeDesTroisDerniersMois = (aujourdhui: string): Periode =>
  appeler('periodeDesTroisDerniersMois', aujourdhui);
export const periodeDepuisJanvier = (aujourdhui: string): Periode => appeler('periodeDepuisJanvier', aujourdhui);
export const periodeDeLAnnee = (annee: number): Periode => appeler('periodeDeLAnnee', annee);
export const moisRecents = (aujourdhui: string, nombre = 3): Periode[] => appeler('moisRecents', aujourdhui, nombre);
export const periodeDepuisCle = (cle: string, aujourdhui: string): Periode | null =>
  appeler('periodeDepuisCle', cle, aujourdhui);
export const dansLaPeriode = (date: string | null | undefined, periode: Pick<Periode, 'debut' | 'fin'>): boolean =>
  appeler('dansLaPeriode', date ?? null, { debut: periode.debut, fin: periode.fin });

// Search and French order.

/** One text, or several (empty and missing ones ignored). */
export type TextesDeRecherche = string | null | undefined | readonly (string | null | undefined)[];

/** Decomposed, without its combining marks, in lower case: "Élodie" → "elodie". */
export const sansAccent = (texte: string): string => appeler('sansAccent', texte);
export const normaliserPourRecherche = (texte: string): string => appeler('normaliserPourRecherche', texte);
export const motsDeRecherche = (requete: string): string[] => appeler('motsDeRecherche', requete);
export const correspondALaRecherche = (textes: TextesDeRecherche, requete: string): boolean =>
  appeler('correspondALaRecherche', textes ?? null, requete);
/** The elements whose texts match the query, in their order; all of them for a query without words. */
export const filtrerParRecherche = <T>(
  elements: readonly T[],
  requete: string,
  textes: (element: T) => TextesDeRecherche,
): T[] =>
  appeler<number[]>('filtrerParRecherche', elements.map((e) => textes(e) ?? null), requete).map(
    (i) => elements[i] as T,
  );
export const textesDistincts = (textes: readonly string[]): string[] => appeler('textesDistincts', textes);
/** Negative, zero (identical texts only) or positive, in French order. */
export const comparerEnFrancais = (a: string, b: string): number => appeler('comparerEnFrancais', a, b);
/** A new list of the elements sorted by `texte` in French order, ties in their order. */
export const trierEnFrancais = <T>(elements: readonly T[], texte: (element: T) => string): T[] =>
  appeler<number[]>('trierEnFrancais', elements.map(texte)).map((i) => elements[i] as T);

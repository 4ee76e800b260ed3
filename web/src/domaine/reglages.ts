// What the marketer's settings screens make of what is typed and show beside it: each is the C++
// function of the same name.
import type { BonAvancement, NumeroDeBon, Pastille } from './bons';
import type { LigneReglagesMarketeur } from './catalogue';
import { appeler, quandCharge } from './module';
import type { LigneDeSituation, SommierAvecSolde } from './sommiers';
import type { FactureRecueVue } from './vuesMarketeur';

type Reglages = LigneReglagesMarketeur | null;

/** The typed texts of the header section, by column. */
export type SaisieDeLEntete = Record<
  'entete_nom' | 'prefixe_bons' | 'bureau' | 'depot_defaut_id' | 'telephone' | 'rccm' | 'nif' | 'banque' | 'compte_bancaire',
  string
>;
export type ColonneDeSeuil =
  | 'seuil_bas_essence_litres'
  | 'seuil_bas_gasoil_litres'
  | 'seuil_ecart_sgp_litres'
  | 'rappel_echeance_jours'
  | 'retour_en_retard_jours';
export type SaisieDesSeuils = Record<ColonneDeSeuil, string>;

/** The figure beside one threshold: "Aujourd'hui" and a total, or a sentence alone, and its pill. */
export interface ChiffreDuSeuil {
  cle: ColonneDeSeuil;
  libelle: string | null;
  valeur: string;
  pastille: (Omit<Pastille, 'icone'> & { icone: 'alerte' | 'coche' | 'attention' | 'horloge' }) | null;
}

export interface DonneesDesSeuils {
  aujourdhui: string;
  saisis: Partial<SaisieDesSeuils>;
  reglages: Reglages;
  sommiers: readonly SommierAvecSolde[];
  situation: readonly LigneDeSituation[];
  factures: readonly FactureRecueVue[];
  bons: readonly BonAvancement[];
}

export interface ProchainNumero {
  numero: string;
  aide: string;
  /** Under a changed valid prefix once notes were issued. */
  surLePrefixe: string | null;
}

export interface DecalagesEnMots {
  mots: { sens: 'droite' | 'gauche' | 'bas' | 'haut'; texte: string }[];
  libelle: string;
}

/** The settings rule's sentence on the form's sheets; the one printer model the starting template fits;
 * the form's sheets when the settings give none. */
export let EXEMPLAIRES_INVALIDES = '';
export let IMPRIMANTE_MODELE = '';
export let EXEMPLAIRES_PAR_DEFAUT = 0;
quandCharge(() => {
  EXEMPLAIRES_INVALIDES = appeler('EXEMPLAIRES_INVALIDES');
  IMPRIMANTE_MODELE = appeler('IMPRIMANTE_MODELE');
  EXEMPLAIRES_PAR_DEFAUT = appeler('EXEMPLAIRES_PAR_DEFAUT');
});

type NumeroPrefixe = NumeroDeBon & { prefixe: string | null };
const numeroPrefixe = (bon: NumeroPrefixe): NumeroPrefixe => ({ prefixe: bon.prefixe, annee: bon.annee, numero: bon.numero });

/** Digits, blanks, commas, points and minus signs compared without blanks; any other text trimmed. */
export const ditLaMeme = (a: string, b: string): boolean => appeler('ditLaMeme', a, b);
export const changementDeLEntete = (saisie: SaisieDeLEntete): Partial<LigneReglagesMarketeur> =>
  appeler('changementDeLEntete', saisie);
/** The five whole numbers, or the first field that is not one with its message. */
export const changementDesSeuils = (
  saisie: SaisieDesSeuils,
): { changement: Record<ColonneDeSeuil, number> } | { defaut: { champ: ColonneDeSeuil; message: string } } =>
  appeler('changementDesSeuils', saisie);
/** Trimmed digits from 1 to 12, or null. */
export const exemplairesSaisis = (texte: string): number | null => appeler('exemplairesSaisis', texte);
/** The company's template text, or the starting template's JSON while it has none. */
export const gabaritAEnregistrer = (reglages: Reglages): string => appeler('gabaritAEnregistrer', reglages);
export const chiffresDesSeuils = (donnees: DonneesDesSeuils): ChiffreDuSeuil[] => appeler('chiffresDesSeuils', donnees);
export const prochainNumeroDesReglages = (
  bons: readonly NumeroPrefixe[],
  reglages: Reglages,
  prefixeSaisi: string,
  annee: number,
): ProchainNumero => appeler('prochainNumeroDesReglages', bons.map(numeroPrefixe), reglages, prefixeSaisi, annee);
/** Who issues the notes, then the sentence on the one desk and its printer. */
export const posteEmetteurDesReglages = (
  cePoste: boolean,
  nomDuPoste: string | null,
  bureau: string,
  exemplaires: number | null,
): { poste: string; suite: string } => appeler('posteEmetteurDesReglages', cePoste, nomDuPoste, bureau, exemplaires);
export const apercuDeLEntete = (bureau: string, depot: string | null): string => appeler('apercuDeLEntete', bureau, depot);
export const decalagesEnMots = (horizontal: number, vertical: number): DecalagesEnMots =>
  appeler('decalagesEnMots', horizontal, vertical);
/** "Liasse de 7 exemplaires": the settings' sheets, 7 when none. */
export const papierDeLaLiasse = (exemplaires: number | null): string => appeler('papierDeLaLiasse', exemplaires);

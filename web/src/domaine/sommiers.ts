// The sommiers, typed: their balances, the low thresholds and the gap with the depot operator, the
// operator's position, the sommier list and the lots of its gestures, and the choice of the sommier a note
// draws on. Each is the C++ function of the same name.
import type { ColonnesDuBon } from './bons';
import type { PastilleAuTelephone } from './telephone';
import type {
  LigneBonsLivraison,
  LigneCorrectionsSommier,
  LigneLignesSituationSgp,
  LigneProduits,
  LigneReglagesMarketeur,
  LigneSituationsSgp,
  LigneSommiers,
} from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';

/** A note as it draws on a sommier: without "Chargé" it only reserves its litres. */
export type BonQuiPuise = ColonnesDuBon<'sommier_id' | 'quantite_litres' | 'annule_le'> &
  Partial<ColonnesDuBon<'charge_le'>>;
export type CorrectionDuSommier = Pick<LigneCorrectionsSommier, 'sommier_id' | 'litres'>;
export type SommierASolder = Pick<LigneSommiers, 'id' | 'quantite_litres'>;
export interface ReserveEtEnleve {
  reserve: number;
  enleve: number;
}
/** What a balance withdraws: both (the marketer's balance) or the removed litres only (the depot operator's). */
export type Retrait = 'reserve_et_enleve' | 'enleve';

export type SommierAvecSolde = Pick<LigneSommiers, 'id' | 'code' | 'produit_id' | 'ouvert_le' | 'ferme_le'> & {
  solde: number;
};

// Sommiers.

export const litresPris = (sommierIds: readonly string[], bons: readonly BonQuiPuise[]): number[] =>
  appeler('litresPris', sommierIds, bons);
export const litresCorriges = (sommierIds: readonly string[], corrections: readonly CorrectionDuSommier[]): number[] =>
  appeler('litresCorriges', sommierIds, corrections);
export const reserveEtEnleve = (sommierIds: readonly string[], bons: readonly BonQuiPuise[]): ReserveEtEnleve[] =>
  appeler('reserveEtEnleve', sommierIds, bons);
export const soldeSommier = (
  sommiers: readonly SommierASolder[],
  bons: readonly BonQuiPuise[],
  corrections: readonly CorrectionDuSommier[] = [],
  retrait: Retrait = 'reserve_et_enleve',
): number[] =>
  appeler(
    'soldeSommier',
    sommiers.map((s) => ({ id: s.id, quantite_litres: s.quantite_litres })),
    bons,
    corrections,
    retrait,
  );

// The low thresholds and the gap with the depot operator.

export interface SeuilsMarketeur {
  seuil_bas_essence_litres: number;
  seuil_bas_gasoil_litres: number;
  seuil_ecart_sgp_litres: number;
  rappel_echeance_jours: number;
  /** 7 when null or absent. */
  retour_en_retard_jours?: number | null;
}

export type LigneDeSituation = Pick<
  LigneLignesSituationSgp,
  'sommier_id' | 'code_sommier' | 'solde_local_litres' | 'solde_sgp_litres' | 'expliquee_le'
>;

export const etatDuSeuilDeSommier = (
  sommiers: readonly SommierAvecSolde[],
  produitId: string,
  seuil: number,
): { total: number; aucun: boolean; bas: boolean } => appeler('etatDuSeuilDeSommier', sommiers, produitId, seuil);
export const pireEcartAvecLaSgp = (
  lignes: readonly LigneDeSituation[],
): { sommierId: string | null; code: string | null; ecart: number } | null => appeler('pireEcartAvecLaSgp', lignes);
export const ecartAvecLaSgp = (soldes: readonly { soldeLocal: number; soldeSgp: number }[]): number[] =>
  appeler('ecartAvecLaSgp', soldes);
export const ecartDepasseLeSeuil = (ecarts: readonly number[], seuil: number): boolean[] =>
  appeler('ecartDepasseLeSeuil', ecarts, seuil);

// The depot operator's position and the sommier list.

export type EtatLigneSituation = 'd_accord' | 'ecart';
export interface ComparaisonLigne {
  /** Local minus the operator's, signed. */
  ecart: number;
  etat: EtatLigneSituation;
}
export interface ResumeSituation {
  saisies: number;
  d_accord: number;
  en_ecart: number;
}
export interface ProduitEnSommiers {
  total: number;
  ouverts: number;
  receptions: number;
  bas: boolean;
}
export type EtatSommier = 'ferme' | 'epuise' | 'ecart' | 'bas' | 'pas_utilise' | 'ancien' | 'ouvert';
export interface EntreeEtatSommier {
  solde: number;
  quantite_litres: number;
  ouvert_le: string;
  ferme_le: string | null;
  ferme_reste_litres?: number | null;
  aujourdhui: string;
  produitBas: boolean;
  ecartNonExplique: boolean;
}
export interface PastilleSommier {
  ton: 'pe' | 'al' | 'er' | 'at';
  icone?: 'alerte' | 'coche';
  libelle: string;
}
/** A note as the comparison reads it: the operator debits the sommier when the note is loaded. */
export type BonDuSommier = ColonnesDuBon<'sommier_id' | 'quantite_litres' | 'annule_le' | 'date_bon' | 'charge_le'>;
export type CorrectionDatee = Pick<LigneCorrectionsSommier, 'sommier_id' | 'litres' | 'corrige_le'>;
export type BonNumerote = ColonnesDuBon<'sommier_id' | 'numero' | 'annee' | 'date_bon' | 'annule_le'>;
/** A sommier with what `useSommiers` computes (`SommierVu`). */
export type SommierVu = LigneSommiers & {
  solde: number;
  pris: number;
  reserve: number;
  enleve: number;
  corrige: number;
  bateau: string;
  arrivee_le: string | null;
};
export interface GroupeDeSommiers<S> {
  reception_id: string;
  bateau: string;
  arrivee_le: string | null;
  sommiers: S[];
}
export type BonDeLaListe = ColonnesDuBon<
  'id' | 'sommier_id' | 'numero' | 'annee' | 'date_bon' | 'quantite_litres' | 'annule_le'
>;
export type SommierDeLaListe<S extends SommierVu = SommierVu> = S & {
  etat: EtatSommier;
  pastille: PastilleSommier;
  ligne: LigneLignesSituationSgp | null;
  ecart: number | null;
  bonsDuSommier: BonDeLaListe[];
};
export interface VueDesSommiers<S extends SommierVu = SommierVu> {
  sommiers: SommierDeLaListe<S>[];
  produits: LigneProduits[];
  parProduit: Record<string, ProduitEnSommiers>;
  seuilEcart: number;
  seuilsBas: Record<string, number | null>;
  situation: LigneSituationsSgp | null;
  lignesEnEcart: (LigneLignesSituationSgp & { code: string | null })[];
}
/** A balance copied from the operator's position. */
export interface LigneSaisie {
  sommierId: string | null;
  codeSommier: string | null;
  soldeLocal: number;
  soldeSgp: number;
}

export let LIBELLE_ETAT_LIGNE = {} as Record<EtatLigneSituation, string>;
export let SEUIL_ECART_SGP_PAR_DEFAUT = 0;
quandCharge(() => {
  LIBELLE_ETAT_LIGNE = appeler('LIBELLE_ETAT_LIGNE');
  SEUIL_ECART_SGP_PAR_DEFAUT = appeler('SEUIL_ECART_SGP_PAR_DEFAUT');
});

/** The balance of each sommier as the operator counts it at the end of `jour`. */
export const soldeALaDate = (
  sommiers: readonly SommierASolder[],
  bons: readonly BonDuSommier[],
  jour: string,
  corrections: readonly CorrectionDatee[] = [],
): number[] =>
  appeler(
    'soldeALaDate',
    sommiers.map((s) => ({ id: s.id, quantite_litres: s.quantite_litres })),
    bons,
    jour,
    corrections,
  );
export const estOuvertALaDate = (
  sommiers: readonly { sommier: Pick<LigneSommiers, 'ouvert_le' | 'ferme_le'>; solde: number }[],
  jour: string,
): boolean[] =>
  appeler(
    'estOuvertALaDate',
    sommiers.map((s) => ({ sommier: { ouvert_le: s.sommier.ouvert_le, ferme_le: s.sommier.ferme_le }, solde: s.solde })),
    jour,
  );
export const comparerLigne = (
  lignes: readonly { soldeLocal: number; soldeSgp: number }[],
  seuil: number,
): ComparaisonLigne[] => appeler('comparerLigne', lignes, seuil);
/** "+100 L", "−50 L", "0 L". */
export const formaterEcart = (ecarts: readonly number[]): string[] => appeler('formaterEcart', ecarts);
export const resumerSituation = (
  lignes: readonly { soldeLocal: number; soldeSgp: number | null }[],
  seuil: number,
): ResumeSituation => appeler('resumerSituation', lignes, seuil);
export const lireSoldeSaisi = (texte: string): number | null => appeler('lireSoldeSaisi', texte);
export const peutExpliquer = (
  lignes: readonly Pick<LigneLignesSituationSgp, 'solde_local_litres' | 'solde_sgp_litres'>[],
  seuil: number,
): boolean[] => appeler('peutExpliquer', lignes, seuil);
export const seuilBasDuProduit = (reglages: SeuilsMarketeur | null, produitId: string): number | null =>
  appeler('seuilBasDuProduit', reglages, produitId);
export const produitEnSommiers = (
  sommiers: readonly (SommierAvecSolde & { reception_id: string })[],
  produitId: string,
  seuil: number | null,
): ProduitEnSommiers => appeler('produitEnSommiers', sommiers, produitId, seuil);
export const etatDuSommier = (entrees: readonly EntreeEtatSommier[]): EtatSommier[] =>
  appeler('etatDuSommier', entrees);
export const bonQuiAEpuise = (bons: readonly BonNumerote[], sommierId: string): number | null =>
  appeler('bonQuiAEpuise', bons, sommierId);
export const pastilleDuSommier = (
  etat: EtatSommier,
  ouvertLe: string,
  bonQuiAEpuise: number | null = null,
): PastilleSommier => appeler('pastilleDuSommier', etat, ouvertLe, bonQuiAEpuise);
/** A whole percentage, 0 to 100. */
export const partRestante = (sommiers: readonly { solde: number; quantite: number }[]): number[] =>
  appeler('partRestante', sommiers);
export const grouperParReception = <
  S extends Pick<SommierVu, 'reception_id' | 'bateau' | 'arrivee_le' | 'quantite_litres' | 'code'>,
>(
  sommiers: readonly S[],
): GroupeDeSommiers<S>[] => appeler('grouperParReception', sommiers);
// The sommier zone's lots: new ids are drawn by the caller.

/** `ids`: the position's, then one per line. */
export const lotEnregistrerSituation = (
  jour: string,
  lignes: readonly LigneSaisie[],
  contexte: ContexteEcriture,
  ids: readonly string[],
): Ecriture[] => appeler('lotEnregistrerSituation', jour, lignes, contexte, ids);
export const lotFermerSommier = (
  sommierId: string,
  reste: number,
  motif: string,
  contexte: ContexteEcriture,
): Ecriture[] => appeler('lotFermerSommier', sommierId, reste, motif, contexte);
export const lotCorrigerSolde = (
  sommierId: string,
  litres: number,
  motif: string,
  contexte: ContexteEcriture,
  id: string,
): Ecriture[] => appeler('lotCorrigerSolde', sommierId, litres, motif, contexte, id);
export const lotExpliquerEcart = (
  ligne: Pick<LigneLignesSituationSgp, 'id' | 'expliquee_le'>,
  explication: string,
  contexte: ContexteEcriture,
): Ecriture[] =>
  appeler('lotExpliquerEcart', { id: ligne.id, expliquee_le: ligne.expliquee_le }, explication, contexte);

// Choosing the sommier of a note, on its second step and on the order's card.

/** One group per reception: the latest arrival day first, none last; rows by code. */
export const grouperPourLeChoix = <S extends Pick<SommierVu, 'reception_id' | 'bateau' | 'arrivee_le' | 'code'>>(
  sommiers: readonly S[],
): GroupeDeSommiers<S>[] => appeler('grouperPourLeChoix', sommiers);
/** A sommier offered on a note's second step, its balance before and after the note. */
export interface SommierDuBon {
  id: string;
  code: string;
  /** The ship. */
  reception: string;
  /** "{bateau}, {date d'arrivée}". */
  arrivee: string;
  avant: number;
  apres: number;
  soldeAvant: string;
  soldeApres: string;
  enEcart: boolean;
  /** "réf. SGP … · … L de plus chez vous · ouvert depuis …", "" when nothing. */
  remarque: string;
}
export interface SommiersDuBon {
  groupes: (Omit<GroupeDeSommiers<SommierDuBon>, 'sommiers'> & { titre: string; sommiers: SommierDuBon[] })[];
  /** The sentence when no sommier can serve the note, else null. */
  vide: string | null;
  explication: string;
}
/** `ecarts`: sommier id → its signed gap with the SGP, for the sommiers in gap only; `du`: "de gasoil". */
export const sommiersDuBon = (
  bon: Pick<LigneBonsLivraison, 'produit_id' | 'quantite_litres' | 'sommier_id' | 'date_bon'>,
  sommiers: readonly SommierVu[],
  ecarts: Readonly<Record<string, number>>,
  du: string,
): SommiersDuBon => appeler('sommiersDuBon', bon, sommiers, ecarts, du);

/** What the note's later steps and the printer-absent screen say of it. */
export interface VueDuBonAImprimer {
  /** "{station, else client} · {destination} · {litres} L {du produit}". */
  resume: string;
  lieu: 'Station' | 'Client';
  nom: string;
  /** "{litres} L {du produit}". */
  quantite: string;
  /** "{code} · {litres} L", null without sommier. */
  sommier: string | null;
  /** "il restera {solde} L", null without sommier. */
  ilRestera: string | null;
}
/** `sommier`: the note's, with its balance (this note counted), or null; `du`: "de gasoil". */
export const vueDuBonAImprimer = (
  bon: Pick<LigneBonsLivraison, 'client_nom' | 'station_nom' | 'destination_nom' | 'quantite_litres'>,
  sommier: Pick<SommierVu, 'code' | 'solde'> | null,
  du: string,
): VueDuBonAImprimer => appeler('vueDuBonAImprimer', bon, sommier, du);

// The sommier list and the comparison with the depot operator's position, as their screens show them.

/**
 * Computed in the worker (`calculDuTravailleur`): the sommiers of `sommiersVus`, the notes (`BonDeLaListe`),
 * the settings' rows, the latest position (none or one row), its lines, the products and the day →
 * `VueDesSommiers`, each sommier's notes as positions in the notes read.
 */
export const vueDesSommiersDuTravailleur = 'vueDesSommiersDuTravailleur';

/** A figure of the list's head. */
export interface ChiffreDesSommiers {
  libelle: string;
  valeur: string;
  detail: string;
}
export interface RangeeDeSommier {
  id: string;
  code: string;
  /** "réf. SGP …", null without reference. */
  reference: string | null;
  produit: string;
  origine: string;
  /** Never below 0 L. */
  solde: string;
  /** 0 to 100, for the bar. */
  part: number;
  /** The bar in the alert colour. */
  bas: boolean;
  pastille: PastilleSommier;
  choisi: boolean;
}
export interface GroupeDeSommiersVus {
  cle: string;
  bateau: string;
  /** The supply file of its first sommier, for the link on the ship's name. */
  dossier_id: string;
  /** " · arrivé le 02/11/2026 · essence · 40 000 L en 2 sommiers". */
  suite: string;
  sommiers: RangeeDeSommier[];
}
export interface LigneDuDetail {
  libelle: string;
  valeur: string;
  sous: string | null;
  erreur: boolean;
  /** "Au-delà de 50 L", null for none. */
  pastille: string | null;
}
export interface DetailDuSommier {
  id: string;
  code: string;
  produit: string;
  /** "{bateau}, arrivé le {date} · réf. SGP {référence}". */
  sous: string;
  dossier_id: string;
  lignes: LigneDuDetail[];
  note: { texte: string; erreur: boolean } | null;
  /** "Fermé le … avec … restés : …", null unless closed by hand. */
  fermeture: string | null;
  /** The latest position's line of this sommier. */
  ligneId: string | null;
  voirLaSituation: boolean;
  noterEcart: boolean;
  fermer: boolean;
  /** Signed. */
  solde: number;
  /** The balance, 0 when below. */
  resteALaFermeture: number;
  aideCorrection: string;
  questionFermer: string;
  /** "Total puisé". */
  pris: string;
}
export interface EcranDesSommiers {
  chiffres: (ChiffreDesSommiers & { produit: string; bas: boolean })[];
  recu: ChiffreDesSommiers;
  sgp: ChiffreDesSommiers & { erreur: boolean };
  produits: { id: string; nom: string }[];
  groupes: GroupeDeSommiersVus[];
  choisi: DetailDuSommier | null;
}
export type EtatDesSommiers = 'ouverts' | 'epuises';
/**
 * Computed in the worker: over `vueDesSommiersDuTravailleur`, the product ("" for all), the state, the
 * sommier in the address ("" for none) and the day → `EcranDesSommiers`.
 */
export const ecranDesSommiers = 'ecranDesSommiers';

/** A note that drew on the chosen sommier. */
export interface BonQuiAPuise {
  id: string;
  numero: string;
  /** "09/11 · Kaloum". */
  quoi: string;
  litres: string;
}
/** Computed in the worker: one sommier's notes and the settings' rows → BonQuiAPuise[], oldest first. */
export const bonsQuiOntPuise = 'bonsQuiOntPuise';

/** A sommier on the position's day. */
export interface SommierALaDate {
  id: string;
  code: string;
  reference: string | null;
  bateau: string;
  arrivee: string;
  produit: string;
  solde: number;
  soldeTexte: string;
}
/**
 * Computed in the worker: the sommiers of `sommiersVus`, their notes (`BonDuSommier`), the corrections
 * (`CorrectionDatee`), the products, the settings' rows and the day → the sommiers open that day in the list's
 * order, the others, and the gap threshold.
 */
export const sommiersALaDate = 'sommiersALaDate';
export interface SommiersALaDate {
  ouverts: SommierALaDate[];
  autres: SommierALaDate[];
  seuil: number;
  /** "50 L". */
  seuilTexte: string;
}

export interface SaisieDeLaSituation {
  /** The day read, null while unreadable. */
  jour: string | null;
  seuil: number;
  lignes: { id: string; code: string; solde: number; saisi: string }[];
  ajoutees: { code: string; saisi: string }[];
  /** Every stored sommier, open that day or not. */
  sommiers: readonly SommierALaDate[];
}
export interface LigneComparee {
  ecart: string | null;
  erreur: boolean;
  etat: { libelle: string; ton: 'ok' | 'er' } | null;
}
export type VerdictDeLaSituation =
  | { refus: { message: string; surLaDate: boolean } }
  | { question: { titre: string; explication: string }; lignes: LigneSaisie[]; confirmation: string };
export interface ComparaisonSgp {
  lignes: LigneComparee[];
  ajoutees: (LigneComparee & { bateau: string; produit: string; soldeTexte: string })[];
  d_accord: string | null;
  en_ecart: string | null;
  notes: { gras: string; suite: string }[];
  recopies: string;
  verdict: VerdictDeLaSituation;
}
/** What the typed balances give, and the first fault that stops the recording or what to record. */
export const comparaisonSgp = (saisie: SaisieDeLaSituation): ComparaisonSgp => appeler('comparaisonSgp', saisie);

/** The sommiers as the phone lists them. */
export interface SommiersAuTelephone {
  /** Per product with open sommiers, in the products' order. */
  cartes: {
    produit: string;
    /** "Essence · 120 000 L". */
    titre: string;
    nombre: number;
    /** "4417 · MT Kaloum", under it the balance. */
    sommiers: { id: string; titre: string; sous: string; pastille: PastilleAuTelephone }[];
  }[];
  /** The tile of the latest SGP position, null without one: its gaps' line, else the sentence without gap. */
  sgp: { titre: string; alerte: string | null; phrase: string | null } | null;
}
/** Computed in the worker: over `vueDesSommiersDuTravailleur` and the product ("" for all) → `SommiersAuTelephone`. */
export const sommiersAuTelephone = 'sommiersAuTelephone';

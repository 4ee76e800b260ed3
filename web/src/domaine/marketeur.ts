// The marketer's computations, typed: delivery notes, purchase orders, sommier balances, the
// figures of a note, and the settings' thresholds with the alerts of the day. Each is the C++ function of
// the same name. What a screen computes for each row of a list takes the list and answers one value per
// row, in order.
import type {
  LigneBonsCommande,
  LigneBonsLivraison,
  LigneCorrectionsSommier,
  LigneLignesSituationSgp,
  LigneSommiers,
} from './catalogue';
import { appeler, quandCharge } from './module';
import type { Phrase, Resultat } from './socle';

export type CleEtape =
  | 'edite_signe'
  | 'douane'
  | 'declaration_sgp'
  | 'liquidation'
  | 'sortie_ecor'
  | 'charge'
  | 'livre_signe'
  | 'retour_recu';

export interface Etape {
  rang: number;
  cle: CleEtape;
  colonne: `${CleEtape}_le`;
  nom: string;
  /** The step's name inside a sentence ("édité et signé"). */
  aCocher: string;
}

export type EtatBon =
  | 'en_preparation'
  | 'imprime_a_signer'
  | 'en_circuit'
  | 'en_route'
  | 'retour_attendu'
  | 'retour_recu'
  | 'annule'
  | 'repris';
export type OngletBon = 'en_preparation' | 'en_route' | 'retour_attendu' | 'retour_recu' | 'annules';
export type TonPastille = 'ok' | 'al' | 'er' | 'at' | 'pe';
export type IconePastille = 'imprimante' | 'camion' | 'horloge' | 'coche' | 'croix' | 'crayon';

export interface Pastille {
  libelle: string;
  ton: TonPastille;
  icone: IconePastille;
}

/** Today and the company's late-return threshold (7 days when not given). */
export interface Retard {
  aujourdhui: string;
  seuil?: number;
}

type ColonnesDuBon<K extends keyof LigneBonsLivraison> = Pick<LigneBonsLivraison, K>;

/** What the progress functions read of a note. */
export type BonAvancement = ColonnesDuBon<
  | 'produit_id'
  | 'imprime_le'
  | 'annule_le'
  | 'edite_signe_le'
  | 'douane_le'
  | 'declaration_sgp_le'
  | 'liquidation_le'
  | 'sortie_ecor_le'
  | 'charge_le'
  | 'livre_signe_le'
  | 'retour_recu_le'
> &
  Partial<ColonnesDuBon<'repris_le'>>;

export type NumeroDeBon = ColonnesDuBon<'annee' | 'numero'>;

/** Where the note sequence resumes after a change of issuing desk (`bons_suite_annee`, `bons_suite_numero`). */
export interface SuiteDesBons {
  annee: number | null;
  numero: number | null;
}

export type BonEnLitres = ColonnesDuBon<'quantite_litres' | 'annule_le'>;
export type CommandeAServir = Pick<LigneBonsCommande, 'quantite_litres' | 'annule_le'> &
  Partial<Pick<LigneBonsCommande, 'clos_le'>>;
export type EtatCommande = 'a_traiter' | 'en_partie_servie' | 'servie' | 'annulee';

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

export interface PlanDeService<S extends SommierAvecSolde = SommierAvecSolde> {
  reste: number;
  /** The product's candidate sommiers. */
  sommiers: S[];
  unSeulBonSuffit: boolean;
  plusGrandSolde: number;
  totalDisponible: number;
  exemple: S | null;
  suffitEnEcart: S | null;
}

/** Per litre, in centimes. */
export interface PrixDuBon {
  prixVente: number;
  tarifDestination: number;
  perequation: number;
}

/** Whole francs, signed. */
export interface ChiffresDuBon {
  montantClient: number;
  transportAPayer: number;
  perequation: number;
  bonneZone: boolean;
}

export let ETAPES_BON: Etape[] = [];
export let NOMBRE_ETAPES = 0;
export let RETOUR_EN_RETARD_JOURS = 0;
export let COLONNES_FIGEES_A_L_IMPRESSION: (keyof LigneBonsLivraison)[] = [];
export let COLONNES_IMMUABLES_DU_BON: (keyof LigneBonsLivraison)[] = [];
export let LIBELLE_ETAT_COMMANDE = {} as Record<EtatCommande, string>;
quandCharge(() => {
  ETAPES_BON = appeler('ETAPES_BON');
  NOMBRE_ETAPES = appeler('NOMBRE_ETAPES');
  RETOUR_EN_RETARD_JOURS = appeler('RETOUR_EN_RETARD_JOURS');
  COLONNES_FIGEES_A_L_IMPRESSION = appeler('COLONNES_FIGEES_A_L_IMPRESSION');
  COLONNES_IMMUABLES_DU_BON = appeler('COLONNES_IMMUABLES_DU_BON');
  LIBELLE_ETAT_COMMANDE = appeler('LIBELLE_ETAT_COMMANDE');
});

const numeroDuBon = (bon: NumeroDeBon): NumeroDeBon => ({ annee: bon.annee, numero: bon.numero });

// Delivery notes.

/** "KVR/26/037", or "numéro à venir" without year or number. */
export const formaterNumeroBon = (
  numeros: readonly (NumeroDeBon & { prefixe: string | null })[],
): string[] =>
  appeler(
    'formaterNumeroBon',
    numeros.map((n) => ({ prefixe: n.prefixe, annee: n.annee, numero: n.numero })),
  );
/** The next number of the year over every note of the company, cancelled and taken-over ones included. */
export const numeroBonSuivant = (
  bonsExistants: readonly NumeroDeBon[],
  annee: number,
  suite: SuiteDesBons | null = null,
): number => appeler('numeroBonSuivant', bonsExistants.map(numeroDuBon), annee, suite);
export const estNumerote = (bons: readonly NumeroDeBon[]): boolean[] =>
  appeler('estNumerote', bons.map(numeroDuBon));
/** A sort comparison: by year, then number; unnumbered notes last. */
export const parNumeroDeBon = (a: NumeroDeBon, b: NumeroDeBon): number =>
  appeler('parNumeroDeBon', numeroDuBon(a), numeroDuBon(b));
export const etapeSansObjet = (etape: CleEtape, produitId: string): boolean =>
  appeler('etapeSansObjet', etape, produitId);
export const etapeSuivante = (bons: readonly BonAvancement[]): (Etape | null)[] => appeler('etapeSuivante', bons);
export const derniereEtape = (bons: readonly BonAvancement[]): (Etape | null)[] => appeler('derniereEtape', bons);
/** Steps passed, 0 to 8 ("{n} sur 8"). */
export const avancement = (bons: readonly BonAvancement[]): number[] => appeler('avancement', bons);
export const retourEnRetard = (bons: readonly BonAvancement[], aujourdhui: string, seuil?: number): boolean[] =>
  appeler('retourEnRetard', bons, aujourdhui, seuil ?? null);
export const etatBon = (bons: readonly BonAvancement[]): EtatBon[] => appeler('etatBon', bons);
export const estEnCours = (bons: readonly BonAvancement[]): boolean[] => appeler('estEnCours', bons);
export const estFini = (bons: readonly BonAvancement[]): boolean[] => appeler('estFini', bons);
export const ongletDuBon = (bons: readonly BonAvancement[]): OngletBon[] => appeler('ongletDuBon', bons);
export const pastilleDuBon = (bons: readonly BonAvancement[], retard?: Retard): Pastille[] =>
  appeler('pastilleDuBon', bons, retard ?? null);
export const cocherEtape = (bon: BonAvancement, colonne: string): Resultat<Etape> =>
  appeler('cocherEtape', bon, colonne);
export const annulerBon = (bon: BonAvancement): Resultat<true> => appeler('annulerBon', bon);

// Purchase orders.

export const litresEnBons = (bons: readonly BonEnLitres[]): number => appeler('litresEnBons', bons);
export const resteALivrer = (
  commandes: readonly { commande: CommandeAServir; bons: readonly BonEnLitres[] }[],
): number[] => appeler('resteALivrer', commandes);
export const etatCommande = (
  commandes: readonly { commande: CommandeAServir; bons: readonly BonEnLitres[] }[],
): EtatCommande[] => appeler('etatCommande', commandes);
/** "n° 119" ("N° 119" with `enTete`), or "numéro à venir" ("Numéro à venir"). */
export const numeroDeCommande = (numeros: readonly (number | null)[], enTete = false): string[] =>
  appeler('numeroDeCommande', numeros, enTete);
/** A sort comparison: by number; orders without number last. */
export const parNumeroDeCommande = (a: { numero: number | null }, b: { numero: number | null }): number =>
  appeler('parNumeroDeCommande', { numero: a.numero }, { numero: b.numero });
export const numeroCommandeSuivant = (numerosPris: readonly (number | null)[]): number =>
  appeler('numeroCommandeSuivant', numerosPris);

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
export const sommiersDuProduit = <S extends SommierAvecSolde>(sommiers: readonly S[], produitId: string): S[] =>
  appeler('sommiersDuProduit', sommiers, produitId);
export const couvre = (sommiers: readonly SommierAvecSolde[], litres: number): boolean[] =>
  appeler('couvre', sommiers, litres);
export const litresPossibles = (sommiers: readonly SommierAvecSolde[], reste: number): number[] =>
  appeler('litresPossibles', sommiers, reste);
/** `enEcart` tells a sommier in gap with the depot operator: never proposed, still choosable. */
export const planDeService = <S extends SommierAvecSolde>(
  reste: number,
  sommiers: readonly S[],
  produitId: string,
  enEcart?: (sommier: S) => boolean,
): PlanDeService<S> =>
  appeler('planDeService', reste, sommiers, produitId, enEcart ? sommiers.filter(enEcart).map((s) => s.id) : null);

// Figures of a note.

export const chiffresDuBon = (bons: readonly { litres: number; prix: PrixDuBon }[]): ChiffresDuBon[] =>
  appeler('chiffresDuBon', bons);
export const estBonneZone = (zones: readonly { tarif: number; perequation: number }[]): boolean[] =>
  appeler('estBonneZone', zones);

// Settings thresholds and the alerts of the day.

export type EtatFactureRecue = 'payee' | 'en_retard' | 'echeance_proche' | 'a_payer';
export type AttenteDuDossier = 'validation' | 'proforma';
export type GraviteAlerte = 'er' | 'al';
export type NatureAlerte =
  | 'ecart_sommier'
  | 'facture_en_retard'
  | 'credit_echu'
  | 'echeance_proche'
  | 'sommier_bas'
  | 'bon_a_retourner'
  | 'impression_a_regler';

export interface FormeDeLAlerte {
  titre: string;
  /** A number shown in figure type at the end of the title. */
  titreMono?: string;
  detail: Phrase;
}

/** `nature` and `cible` identify the alert: a reminder sets aside "{nature}:{cible}". */
export interface AlerteMarketeur extends FormeDeLAlerte {
  nature: NatureAlerte;
  gravite: GraviteAlerte;
  cible: string;
  /** The alert list's own form. */
  longue: FormeDeLAlerte;
}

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

export interface FactureRecueAPayer {
  id: string;
  emetteur: string;
  numero: string;
  montant: number;
  datee_du: string;
  delai_jours: number;
  /** What is left to pay. */
  reste: number;
}

export interface CreditImpaye {
  facture_id: string;
  numeroComplet: string;
  client_nom: string;
  reste: number;
  /** "9999-12-31" when the sale has none. */
  echeance_le: string;
}

export interface DossierEnAttente {
  produit_id: string;
  validee_tonnes: number | null;
  proforma_montant: number | null;
  cree_le: string;
}

export interface DonneesAlertes {
  aujourdhui: string;
  seuils: SeuilsMarketeur;
  sommiers: readonly SommierAvecSolde[];
  situation: readonly LigneDeSituation[];
  facturesRecues: readonly FactureRecueAPayer[];
  bons: readonly (BonAvancement & { id: string; numeroComplet: string })[];
  credits?: readonly CreditImpaye[];
  dossiersEnAttente?: readonly DossierEnAttente[];
  impressionReglee?: boolean;
}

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
export const echeance = (factures: readonly { jour: string; delai: number }[]): (string | null)[] =>
  appeler('echeance', factures);
export const etatFactureRecue = (
  factures: readonly { jour: string; delai: number; reste: number }[],
  aujourdhui: string,
  rappelJours: number,
): EtatFactureRecue[] => appeler('etatFactureRecue', factures, aujourdhui, rappelJours);
export const attenteDuDossier = (dossier: DossierEnAttente | null): AttenteDuDossier | null =>
  appeler('attenteDuDossier', dossier);
export const alertesMarketeur = (donnees: DonneesAlertes): AlerteMarketeur[] => appeler('alertesMarketeur', donnees);

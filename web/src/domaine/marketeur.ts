// The marketer's computations, typed: delivery notes, purchase orders, sommier balances, the
// figures of a note, and the settings' thresholds with the alerts of the day. Each is the C++ function of
// the same name. What a screen computes for each row of a list takes the list and answers one value per
// row, in order.
import type {
  LigneBonsCommande,
  LigneBonsLivraison,
  LigneCamions,
  LigneChauffeurs,
  LigneClients,
  LigneCorrectionsSommier,
  LigneDossiersReception,
  LigneEtapesForfait,
  LigneFacturesClients,
  LigneFacturesTransporteur,
  LigneForfaitsVoyage,
  LigneGaranties,
  LigneLignesFactureClient,
  LigneLignesFactureTransporteur,
  LigneLignesSituationSgp,
  LigneMarketeursClients,
  LignePaiementsApporteur,
  LignePaiementsPerequation,
  LigneProduits,
  LigneProfils,
  LigneReglagesMarketeur,
  LigneReglagesTransport,
  LigneReglementsClients,
  LigneSituationsSgp,
  LigneSommiers,
  LigneStationsClient,
  LigneStationsLivrees,
  LigneStructuresPrix,
  LigneTransporteurs,
  LigneVoyages,
} from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';
import type { DestinationEffective, ProduitNomme, StructureEffective } from './referentiels';
import type { Phrase, Refus, Resultat } from './socle';
import type { CalculFacture } from './transport';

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
export type IconePastille =
  | 'imprimante'
  | 'camion'
  | 'horloge'
  | 'coche'
  | 'croix'
  | 'crayon'
  | 'attention'
  | 'reglement'
  | 'info'
  | 'camion-route';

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

// Supply files, ship arrivals and sommiers.

export type EtatEtape = 'faite' | 'a_saisir' | 'a_venir' | 'manquante';
export type EtatDossier =
  | 'validation_attendue'
  | 'proforma_attendue'
  | 'garantie_a_deposer'
  | 'garantie_a_remettre'
  | 'bateau_attendu'
  | 'sommiers_recus'
  | 'bientot_epuise'
  | 'clos';

/** What attaches a pro-forma or a guarantee: one file, or the files of one request. */
export interface PieceRattachee {
  dossier_id: string | null;
  demande_id: string | null;
  cree_le: string;
}

export interface DossierAEtapes {
  pretention_tonnes: number | null;
  validee_tonnes: number | null;
  /** The pro-forma's amount, or null. */
  proforma: number | null;
  garantie: Pick<LigneGaranties, 'obtenue_le' | 'remise_le'> | null;
  /** A ship brought sommiers to this file. */
  aDesSommiers: boolean;
}

export interface EntreeEtatDossier extends DossierAEtapes {
  sommiers: readonly { ferme_le: string | null; solde: number }[];
  /** The product's total in open sommiers is under its threshold. */
  produitBas: boolean;
}

/** A file counted in the guarantees still to obtain. */
export interface DossierAGarantir {
  proforma: { id: string; montant: number } | null;
  garantie: object | null;
  aDesSommiers: boolean;
}

/** A sommier as typed from the depot operator's paper; `ouvertLe` when the operator wrote another day. */
export interface LigneArrivee {
  code: string;
  reference: string | null;
  litres: number | null;
  ouvertLe?: string | null;
}

/** The sommiers of one product, for the file that receives them. */
export interface BlocArrivee {
  dossierId: string;
  produitId: string;
  lignes: readonly LigneArrivee[];
}

export type SommierACreer = Pick<
  LigneSommiers,
  'dossier_id' | 'produit_id' | 'code' | 'reference_sgp' | 'ouvert_le' | 'quantite_litres'
>;

/** A refusal with the block and the line (from 0) to show it at. */
export interface RefusArrivee extends Refus {
  bloc?: number;
  ligne?: number;
}

export let DECIMALES_TONNES = 0;
export let ETAPES_DOSSIER: string[] = [];
export let ETAPES_COURTES: string[] = [];
export let NOMBRE_ETAPES_DOSSIER = 0;
export let JOURS_FACTURE_SONAP = 0;
export let JOURS_SOMMIER_ANCIEN = 0;
export let LIBELLE_ETAT_DOSSIER = {} as Record<EtatDossier, string>;
quandCharge(() => {
  DECIMALES_TONNES = appeler('DECIMALES_TONNES');
  ETAPES_DOSSIER = appeler('ETAPES_DOSSIER');
  ETAPES_COURTES = appeler('ETAPES_COURTES');
  NOMBRE_ETAPES_DOSSIER = appeler('NOMBRE_ETAPES_DOSSIER');
  JOURS_FACTURE_SONAP = appeler('JOURS_FACTURE_SONAP');
  JOURS_SOMMIER_ANCIEN = appeler('JOURS_SOMMIER_ANCIEN');
  LIBELLE_ETAT_DOSSIER = appeler('LIBELLE_ETAT_DOSSIER');
});

/** Above 0 and to the kilo; NaN and null are not valid. */
export const tonnesValides = (tonnes: number | null): boolean =>
  appeler('tonnesValides', Number.isFinite(tonnes) ? tonnes : null);
/** Null for an empty text, NaN for what is not a number. */
export const lireTonnes = (texte: string): number | null => {
  const lues = appeler<number | null | 'NaN'>('lireTonnes', texte);
  return lues === 'NaN' ? NaN : lues;
};
/** "40,250", "1 200": without the unit. */
export const formaterTonnes = (tonnes: number): string => appeler('formaterTonnes', tonnes);
export const litresDesTonnes = (tonnes: number, litresParTonne: number): number =>
  appeler('litresDesTonnes', tonnes, litresParTonne);
export const tonnesDesLitres = (litres: number, litresParTonne: number): number =>
  appeler('tonnesDesLitres', litres, litresParTonne);
/** Whole francs: the validated litres at the depot exit price (centimes per litre). */
export const montantProforma = (valideeTonnes: number, litresParTonne: number, prixSortieDepot: number): number =>
  appeler('montantProforma', valideeTonnes, litresParTonne, prixSortieDepot);
export const montantFactureSonap = (litresRecus: number, prixSortieDepot: number): number =>
  appeler('montantFactureSonap', litresRecus, prixSortieDepot);
export const echeanceFactureSonap = (arriveeLe: string): string | null => appeler('echeanceFactureSonap', arriveeLe);
export const ecartAvecLeCalcul = (montantSaisi: number, montantAttendu: number): string =>
  appeler('ecartAvecLeCalcul', montantSaisi, montantAttendu);
export const phraseEcartAvecLeValide = (litresRecus: number, litresValides: number): string =>
  appeler('phraseEcartAvecLeValide', litresRecus, litresValides);
export const pieceDuDossier = <P extends PieceRattachee>(
  dossier: Pick<LigneDossiersReception, 'id' | 'demande_id'>,
  pieces: readonly P[],
): P | null => appeler('pieceDuDossier', { id: dossier.id, demande_id: dossier.demande_id }, pieces);
export const garantieADeposer = (dossiers: readonly DossierAGarantir[]): number =>
  appeler('garantieADeposer', dossiers);
export const etapesDuDossier = (dossiers: readonly DossierAEtapes[]): EtatEtape[][] =>
  appeler('etapesDuDossier', dossiers);
export const etapesFranchies = (dossiers: readonly DossierAEtapes[]): number[] => appeler('etapesFranchies', dossiers);
export const dossierIncomplet = (dossiers: readonly DossierAEtapes[]): boolean[] =>
  appeler('dossierIncomplet', dossiers);
export const sommierFerme = (sommiers: readonly { ferme_le: string | null; solde: number }[]): boolean[] =>
  appeler('sommierFerme', sommiers);
export const dossierClos = (sommiers: readonly { ferme_le: string | null; solde: number }[]): boolean =>
  appeler('dossierClos', sommiers);
export const etatDuDossier = (entrees: readonly EntreeEtatDossier[]): EtatDossier[] =>
  appeler('etatDuDossier', entrees);
export const nomDuDossier = (
  dossiers: readonly {
    dossier: Pick<LigneDossiersReception, 'pretention_le' | 'cree_le'>;
    produit: string;
    bateaux: readonly string[];
  }[],
): string[] =>
  appeler(
    'nomDuDossier',
    dossiers.map((d) => ({
      dossier: { pretention_le: d.dossier.pretention_le, cree_le: d.dossier.cree_le },
      produit: d.produit,
      bateaux: d.bateaux,
    })),
  );
export const sommierAncien = (ouvertLe: readonly string[], aujourdhui: string): boolean[] =>
  appeler('sommierAncien', ouvertLe, aujourdhui);
/** "le 09/11/2026", or null without a day. */
export const leDate = (jour: string | null): string | null => appeler('leDate', jour);
export const codeSommierValide = (code: string): boolean => appeler('codeSommierValide', code);
export const chiffresDuCode = (saisi: string): string => appeler('chiffresDuCode', saisi);
/** Unreadable quantities (NaN, null) count 0. */
export const litresRecus = (lignes: readonly Pick<LigneArrivee, 'litres'>[]): number =>
  appeler(
    'litresRecus',
    lignes.map((l) => ({ litres: l.litres })),
  );
export const controlerArrivee = (
  bateau: string,
  arriveeLe: string | null,
  blocs: readonly BlocArrivee[],
  codesDejaPris: readonly string[],
): RefusArrivee | null => appeler('controlerArrivee', bateau, arriveeLe, blocs, codesDejaPris);
export const sommiersDeLArrivee = (arriveeLe: string, blocs: readonly BlocArrivee[]): SommierACreer[] =>
  appeler('sommiersDeLArrivee', arriveeLe, blocs);
export const verifierFermetureDuSommier = (
  sommier: Pick<LigneSommiers, 'ouvert_le' | 'ferme_le'>,
  demandee: { ferme_le: string | null; ferme_motif: string | null },
  solde: number,
  aujourdhui: string,
): Refus | null =>
  appeler(
    'verifierFermetureDuSommier',
    { ouvert_le: sommier.ouvert_le, ferme_le: sommier.ferme_le },
    demandee,
    solde,
    aujourdhui,
  );
/** `profil`: the account's profile row, or null for an account without profile. */
export const estDeLaDirection = (role: string, profil: Pick<LigneProfils, 'fourni'> | null): boolean =>
  appeler('estDeLaDirection', role, profil ? { fourni: profil.fourni } : null);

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
/** What the sommier list reads, once every read is answered. */
export interface LecturesDesSommiers<S extends SommierVu = SommierVu> {
  sommiers: readonly S[];
  bons: readonly BonDeLaListe[];
  reglages: LigneReglagesMarketeur | null;
  situation: { situation: LigneSituationsSgp; lignes: readonly LigneLignesSituationSgp[] } | null;
  produits: readonly LigneProduits[];
  aujourdhui: string;
}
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
export const vueDesSommiers = <S extends SommierVu>(lectures: LecturesDesSommiers<S>): VueDesSommiers<S> => {
  // The notes come back as positions in the list read: each sommier gets the rows the page holds.
  const vue = appeler<Omit<VueDesSommiers<S>, 'sommiers'> & { sommiers: (S & { bonsDuSommier: number[] })[] }>(
    'vueDesSommiers',
    lectures,
  );
  return {
    ...vue,
    sommiers: vue.sommiers.map((s) => ({ ...s, bonsDuSommier: s.bonsDuSommier.map((i) => lectures.bons[i]!) })),
  } as VueDesSommiers<S>;
};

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
// Client invoices and the client account.

export type EtatFactureClient =
  | 'payee'
  | 'cheque_a_encaisser'
  | 'payee_en_partie'
  | 'a_credit'
  | 'credit_echu'
  | 'a_payer';

/** A note as an invoice carries it. */
export interface BonDeFacture {
  id: string;
  numero: number | null;
  numeroComplet: string;
  date_bon: string;
  quantite_litres: number;
  /** Centimes per litre. */
  prix_vente: number;
  bon_commande_id: string | null;
  produit_id: string;
  station_nom: string | null;
  destination_nom: string;
}

/** An invoice as the account reads it. */
export interface FactureDuClientEntree {
  id: string;
  client_id: string;
  client_nom: string;
  numero: number | null;
  annee: number | null;
  numeroComplet: string;
  datee_du: string;
  annule_le: string | null;
  annule_motif: string | null;
  cree_le: string;
  bons: BonDeFacture[];
}

/** The client's invoice rows, their lines, the notes they name and the settings' prefix. */
export interface FacturesDuClient {
  factures: readonly LigneFacturesClients[];
  lignes: readonly Pick<LigneLignesFactureClient, 'facture_id' | 'bon_livraison_id'>[];
  bons: readonly Pick<
    LigneBonsLivraison,
    | 'id'
    | 'numero'
    | 'annee'
    | 'prefixe'
    | 'date_bon'
    | 'quantite_litres'
    | 'prix_vente'
    | 'bon_commande_id'
    | 'produit_id'
    | 'station_nom'
    | 'destination_nom'
  >[];
  prefixe: string;
}

export type ReglementDuCompte = Pick<
  LigneReglementsClients,
  | 'id'
  | 'client_id'
  | 'facture_id'
  | 'bon_commande_id'
  | 'genre'
  | 'sens'
  | 'montant'
  | 'date_reglement'
  | 'cheque_numero'
  | 'banque'
  | 'certifie'
  | 'echeance_le'
  | 'remis_le'
  | 'encaisse_le'
  | 'annule_le'
  | 'annule_motif'
  | 'cree_le'
>;

export interface CreditDeContrePlein {
  bonId: string;
  /** The note's number on three digits at least. */
  numero: string;
  litres: number;
  montant: number;
  /** The day the carrier's invoice was checked. */
  date: string;
}

export interface Imputation {
  source: 'reglement' | 'avance' | 'contre_plein';
  montant: number;
  date: string;
  /** The settlement it came from (a settlement's own, or an advance's). */
  depuis?: string;
}

export interface FactureDuCompte {
  facture: FactureDuClientEntree;
  montant: number;
  litres: number;
  imputations: Imputation[];
  regle: number;
  reste: number;
  etat: EtatFactureClient;
  credit: ReglementDuCompte | null;
  payeeLe: string | null;
  chequesAEncaisser: ReglementDuCompte[];
}

export interface CreditRestant {
  /** The settlement of an advance, the note of a shortage credit. */
  origine: string;
  montant: number;
  reste: number;
}

export interface CompteDuClient {
  /** Not cancelled, the most recent first. */
  factures: FactureDuCompte[];
  annulees: FactureDuClientEntree[];
  du: number;
  chequesAEncaisser: ReglementDuCompte[];
  enAttente: number;
  recu: number;
  avances: CreditRestant[];
  avance: number;
  contrePleins: CreditRestant[];
  contrePlein: number;
  contrePleinRetenu: number;
  rendus: ReglementDuCompte[];
  rendu: number;
  renduEnTrop: number;
  /** Sold on credit and not paid, the oldest first. */
  credits: FactureDuCompte[];
  enCredit: number;
}

export type BonDuClientAFacturer = Pick<LigneBonsLivraison, 'id' | 'imprime_le' | 'annule_le'>;
export type BonRetenu = Pick<
  LigneBonsLivraison,
  'id' | 'client_id' | 'numero' | 'prix_vente' | 'contre_plein_litres' | 'contre_plein_regle_sur_place' | 'annule_le'
>;

export let LIBELLE_ETAT_FACTURE_CLIENT = {} as Record<EtatFactureClient, string>;
quandCharge(() => {
  LIBELLE_ETAT_FACTURE_CLIENT = appeler('LIBELLE_ETAT_FACTURE_CLIENT');
});

/** "KVR/F/26/004", or "numéro à venir" without year or rank. */
export const formaterNumeroFacture = (
  numeros: readonly { prefixe: string; annee: number | null; numero: number | null }[],
): string[] => appeler('formaterNumeroFacture', numeros);
export const numeroFactureSuivant = (
  factures: readonly { annee: number | null; numero: number | null }[],
  annee: number,
): number => appeler('numeroFactureSuivant', factures, annee);
export const montantDeLaFacture = (bons: readonly Pick<BonDeFacture, 'quantite_litres' | 'prix_vente'>[]): number =>
  appeler('montantDeLaFacture', bons);
/** Not given back and not a sale on credit. */
export const apporteDeLArgent = (reglements: readonly Pick<ReglementDuCompte, 'genre' | 'sens'>[]): boolean[] =>
  appeler('apporteDeLArgent', reglements);
/** Note id → the id of its current invoice. */
export const facturesDesBons = (
  lignes: readonly Pick<LigneLignesFactureClient, 'facture_id' | 'bon_livraison_id'>[],
  factures: readonly Pick<LigneFacturesClients, 'id' | 'annule_le'>[],
): Record<string, string> => appeler('facturesDesBons', lignes, factures);
export const bonsDuClientAFacturer = <B extends BonDuClientAFacturer>(
  bons: readonly B[],
  factureDuBon: Record<string, string>,
): B[] => appeler('bonsDuClientAFacturer', bons, factureDuBon);
/** Client id → its shortage credits. */
export const contrePleinsRetenus = (
  bons: readonly BonRetenu[],
  lignes: readonly Pick<LigneLignesFactureTransporteur, 'facture_id' | 'bon_livraison_id'>[],
  factures: readonly Pick<LigneFacturesTransporteur, 'id' | 'controlee_le'>[],
): Record<string, CreditDeContrePlein[]> => appeler('contrePleinsRetenus', bons, lignes, factures);
export const compteDuClient = (
  factures: FacturesDuClient,
  reglements: readonly ReglementDuCompte[],
  contrePleins: readonly CreditDeContrePlein[],
  aujourdhui: string,
): CompteDuClient => appeler('compteDuClient', factures, reglements, contrePleins, aujourdhui);
/** The unpaid sales on credit of these accounts, as `alertesMarketeur` reads them. */
export const creditsImpayes = (
  comptes: readonly {
    factures: FacturesDuClient;
    reglements: readonly ReglementDuCompte[];
    contrePleins: readonly CreditDeContrePlein[];
    aujourdhui: string;
  }[],
): CreditImpaye[] =>
  appeler(
    'creditsImpayes',
    comptes.map((c) => [c.factures, c.reglements, c.contrePleins, c.aujourdhui]),
  );
/** "payée le 12/11", "chèque n° 0042 à encaisser", "crédit échu depuis 3 jours"… */
export const etatDeLaFactureEnMots = (factures: readonly FactureDuCompte[], aujourdhui: string): string[] =>
  appeler('etatDeLaFactureEnMots', factures, aujourdhui);
export const pastilleDeLaFacture = (etats: readonly EtatFactureClient[]): Pastille[] =>
  appeler('pastilleDeLaFacture', etats);

// Stations and issuing a note.

export type StationSaisie = Pick<LigneStationsClient, 'nom' | 'destination_id' | 'telephone_gerant'> & {
  /** Centimes per litre; null when the text is no amount; absent: not judged. */
  remise_essence?: number | null;
  remise_gasoil?: number | null;
  apporteur_id?: string | null;
  apporteur_par_litre?: number | null;
  prix_du_reseau?: {
    essence: number | null;
    gasoil: number | null;
    sortie?: { essence: number | null; gasoil: number | null };
  };
  remises_d_avant?: { remise_essence: number | null; remise_gasoil: number | null };
};

export interface PrixDuJour {
  produitId: string;
  prix: number;
  remise: number;
  /** "réseau − 100", or "réseau". */
  libelle: string;
}

/** The day's network prices per product, each null when unknown. */
export interface PrixDuReseau {
  essence: number | null;
  gasoil: number | null;
}

export interface SourcesDuBon {
  commande: Pick<LigneBonsCommande, 'id' | 'produit_id'>;
  client: Pick<LigneClients, 'id' | 'nom'> | null;
  station: LigneStationsClient | null;
  transporteur: Pick<LigneTransporteurs, 'id' | 'nom'> | null;
  destination: DestinationEffective | null;
  structure: StructureEffective | null;
  depotId: string;
}

export interface IdentiteDuBon {
  abonneId: string;
  numero: number | null;
  annee: number | null;
  prefixe?: string | null;
  dateBon: string;
  quantiteLitres: number;
  sommierId: string | null;
  creePar: string | null;
  creeLe: string;
}

export interface ReprisDuClient {
  proprietaire_gerant: string | null;
  telephone: string | null;
  station_id: string | null;
  destination_id: string | null;
}

export let MONTANT_PAR_LITRE_D_AVANCE = 0;
quandCharge(() => {
  MONTANT_PAR_LITRE_D_AVANCE = appeler('MONTANT_PAR_LITRE_D_AVANCE');
});

export const stationActive = (stations: readonly Pick<LigneStationsClient, 'actif'>[]): boolean[] =>
  appeler('stationActive', stations);
/** Active only unless asked, the oldest first, then by name. */
export const stationsDuClient = <S extends LigneStationsClient>(
  stations: readonly S[],
  clientId: string,
  avecDesactivees = false,
): S[] => appeler('stationsDuClient', stations, clientId, avecDesactivees);
export const premiereStation = <S extends LigneStationsClient>(stations: readonly S[], clientId: string): S | null =>
  appeler('premiereStation', stations, clientId);
/** Absent, null, true, false, 0 or 1. */
export const gerantePossible = (valeurs: readonly unknown[]): boolean[] =>
  appeler('gerantePossible', valeurs.map((v) => v ?? null));
/** Every problem of a station form, in field order. */
export const problemesDeLaStation = (saisie: StationSaisie): Refus[] => appeler('problemesDeLaStation', saisie);
export const prixDeLaStation = (prixDuReseau: number, station: LigneStationsClient, produitId: string): number =>
  appeler('prixDeLaStation', prixDuReseau, station, produitId);
export const libelleDeLaRemise = (remises: readonly number[]): string[] => appeler('libelleDeLaRemise', remises);
export const prixDuJourDeLaStation = (
  station: LigneStationsClient,
  prix: PrixDuReseau,
): { lignes: PrixDuJour[]; pourLesDeux: boolean } => appeler('prixDuJourDeLaStation', station, prix);
/** `noms`: destination id → its name. */
export const destinationsFrequentes = (
  stations: readonly Pick<LigneStationsClient, 'destination_id' | 'actif'>[],
  bons: readonly Pick<LigneBonsLivraison, 'destination_id' | 'annule_le'>[],
  noms: Record<string, string>,
): string[] => appeler('destinationsFrequentes', stations, bons, noms);
export const mentionsClient = (
  client: Pick<LigneClients, 'nom'>,
  station: Pick<LigneStationsClient, 'nom'> | null,
): { client_nom: string; station_nom: string | null } => appeler('mentionsClient', client, station);
/** The whole note row but its `id`; null when a source is missing. */
export const preparerBon = (
  sources: SourcesDuBon,
  identite: IdentiteDuBon,
): Omit<LigneBonsLivraison, 'id'> | null => appeler('preparerBon', sources, identite);
/** On the issuing desk the next number of the note's year with the settings' prefix; elsewhere all null. */
export const numeroDuBonACreer = (
  emetteur: boolean,
  bons: readonly NumeroDeBon[],
  dateBon: string,
  reglages: { prefixe_bons: string; bons_suite_annee: number | null; bons_suite_numero: number | null },
): { numero: number | null; annee: number | null; prefixe: string | null } =>
  appeler('numeroDuBonACreer', emetteur, bons.map(numeroDuBon), dateBon, {
    prefixe_bons: reglages.prefixe_bons,
    bons_suite_annee: reglages.bons_suite_annee,
    bons_suite_numero: reglages.bons_suite_numero,
  });
export const champsRepris = (
  bon: Pick<
    LigneBonsLivraison,
    'station_nom' | 'transporteur_id' | 'immatriculation' | 'chauffeur_nom' | 'chauffeur_telephone'
  >,
  commandePorteLeTransporteur: boolean,
): { repris: number; aSaisir: string[] } => appeler('champsRepris', bon, commandePorteLeTransporteur);
export const reprisDuClient = (
  client: Pick<LigneClients, 'genre' | 'proprietaire' | 'telephone'>,
  station: LigneStationsClient | null,
): ReprisDuClient => appeler('reprisDuClient', client, station);
export const jourDeServiceDeLaCommande = (
  servie: boolean,
  bons: readonly Pick<LigneBonsLivraison, 'date_bon' | 'annule_le'>[],
): string | null => appeler('jourDeServiceDeLaCommande', servie, bons);

// Clients.

export type GenreClient = 'station' | 'industriel';

export type FicheClientSaisie = Pick<LigneClients, 'nom' | 'genre' | 'telephone'> & {
  /** Francs; null when there is no ceiling. */
  plafond_credit?: number | null;
};

/** A numbered note as the client card reads it. */
export type BonDeLaSituation = BonAvancement &
  Pick<
    LigneBonsLivraison,
    | 'id'
    | 'numero'
    | 'annee'
    | 'prefixe'
    | 'date_bon'
    | 'quantite_litres'
    | 'prix_vente'
    | 'bon_commande_id'
    | 'destination_nom'
    | 'station_nom'
    | 'transporteur_nom'
    | 'contre_plein_litres'
    | 'client_id'
  > & { numeroComplet?: string };

/** One client's rows, read once by its card. */
export interface DonneesDuClient {
  bons: readonly BonDeLaSituation[];
  factures: readonly LigneFacturesClients[];
  lignes: readonly Pick<LigneLignesFactureClient, 'facture_id' | 'bon_livraison_id'>[];
  reglements: readonly ReglementDuCompte[];
  contrePleins: readonly CreditDeContrePlein[];
  commandes?: readonly Pick<
    LigneBonsCommande,
    'id' | 'numero' | 'recu_le_client' | 'station_id' | 'produit_id' | 'quantite_litres' | 'annule_le' | 'clos_le'
  >[];
  sommiers?: readonly SommierAvecSolde[];
  /** Order id → the day's price per litre at its station, centimes. */
  prixDuJour?: Record<string, number>;
  prefixe: string;
  aujourdhui: string;
}

export interface SituationClient {
  bons: (BonDeLaSituation & { numeroComplet: string })[];
  litres: number;
  compte: CompteDuClient;
  facture: number;
  recu: number;
  du: number;
  enAttente: number;
  chequesAEncaisser: ReglementDuCompte[];
  aFacturer: (BonDeLaSituation & { numeroComplet: string })[];
  montantAFacturer: number;
}

export interface TuileClient {
  titre: string;
  valeur: number;
  phrase: string;
  /** The settlements' tile only. */
  ton?: 'ok' | 'alerte';
}

export interface CommandeATraiter {
  commande: NonNullable<DonneesDuClient['commandes']>[number];
  reste: number;
  unSeulBon: boolean;
  prix: number;
  prevu: number;
}

export interface EncartDuSolde {
  ton: TonPastille | null;
  icone: IconePastille;
  phrase: Phrase;
}

export interface EvenementClient {
  jour: string;
  titre: string;
  detail: string;
  rang: number;
}

export interface EtatSurLaFiche extends Pastille {
  petit: string | null;
}

export interface CommandeAvecSesLivraisons {
  commande: { id: string; numero: number | null; annule_le: string | null };
  livraisons: { bon: BonDeLaSituation & { numeroComplet: string }; montant: number; facture: string | null }[];
  montant: number;
  litres: number;
  deposes: ReglementDuCompte[];
}

/** The company's rows, read once by the client list. */
export interface DonneesDesClients {
  clients: readonly Pick<LigneClients, 'id'>[];
  bons: readonly BonDeLaSituation[];
  factures: readonly LigneFacturesClients[];
  lignes: readonly Pick<LigneLignesFactureClient, 'facture_id' | 'bon_livraison_id'>[];
  reglements: readonly ReglementDuCompte[];
  /** Client id → its shortage credits (`contrePleinsRetenus`). */
  contrePleins: Record<string, CreditDeContrePlein[]>;
  prefixe: string;
  aujourdhui: string;
}

export let GENRES_CLIENT: GenreClient[] = [];
export let LIBELLE_GENRE_CLIENT = {} as Record<GenreClient, string>;
quandCharge(() => {
  GENRES_CLIENT = appeler('GENRES_CLIENT');
  LIBELLE_GENRE_CLIENT = appeler('LIBELLE_GENRE_CLIENT');
});

/** Every problem of a client form, in field order. */
export const problemesDeLaFiche = (saisie: FicheClientSaisie): Refus[] => appeler('problemesDeLaFiche', saisie);
export const montantDuBon = (bons: readonly Pick<LigneBonsLivraison, 'quantite_litres' | 'prix_vente'>[]): number[] =>
  appeler('montantDuBon', bons);
/** "035". */
export const troisChiffres = (numeros: readonly number[]): string[] => appeler('troisChiffres', numeros);
export const situationDuClient = (donnees: DonneesDuClient): SituationClient => appeler('situationDuClient', donnees);
/** Every client's situation and pill, one per client of `clients`, in order. */
export const situationsDesClients = (
  donnees: DonneesDesClients,
): { situation: SituationClient; pastille: Pastille }[] => appeler('situationsDesClients', donnees);
export const pastilleDuSolde = (donnees: DonneesDuClient): Pastille => appeler('pastilleDuSolde', donnees);
export const tuileDesReglements = (donnees: DonneesDuClient): TuileClient => appeler('tuileDesReglements', donnees);
export const commandesATraiter = (donnees: DonneesDuClient): CommandeATraiter[] =>
  appeler('commandesATraiter', donnees);
export const tuileEnCours = (donnees: DonneesDuClient): TuileClient => appeler('tuileEnCours', donnees);
export const encartDuSolde = (donnees: DonneesDuClient): EncartDuSolde | null => appeler('encartDuSolde', donnees);
export const historiqueDuClient = (donnees: DonneesDuClient): EvenementClient[] =>
  appeler('historiqueDuClient', donnees);
export const arbreDuClient = (donnees: DonneesDuClient): CommandeAvecSesLivraisons[] =>
  appeler('arbreDuClient', donnees);
export const etatDuBonSurLaFiche = (bons: readonly BonAvancement[], aujourdhui: string, seuil?: number): EtatSurLaFiche[] =>
  appeler('etatDuBonSurLaFiche', bons, aujourdhui, seuil ?? null);
export const proprietaireDeLaFiche = (
  proprietaires: readonly (string | null)[],
): ({ societe: string; personne: string | null } | null)[] => appeler('proprietaireDeLaFiche', proprietaires);
/** "Gérante" or "Gérant". */
export const libelleDuGerant = (stations: readonly Pick<LigneStationsClient, 'gerante'>[]): string[] =>
  appeler('libelleDuGerant', stations);
export const autresDuProprietaire = (
  proprietaire: string | null,
  idDuClient: string,
  clients: readonly Pick<LigneClients, 'id' | 'nom' | 'proprietaire'>[],
): string[] => appeler('autresDuProprietaire', proprietaire, idDuClient, clients);
export const quiRepond = (
  client: Pick<LigneClients, 'telephone' | 'proprietaire'>,
  station: Pick<LigneStationsClient, 'gerant' | 'gerante' | 'telephone_gerant'> | null,
): string | null => appeler('quiRepond', client, station);
export const periodeDesBonsDuClient = (jours: readonly string[]): { en: string; de: string; depuis: string } | null =>
  appeler('periodeDesBonsDuClient', jours);

// Carriers and their invoices.

export type ModeDePaiement = 'cheque' | 'carburant';
export type EtatFactureDuTransporteur =
  | 'payee'
  | 'payee_en_partie'
  | 'a_payer'
  | 'a_controler'
  | 'attend_un_retour'
  | 'en_desaccord';
/** The same state under the invoice screens' names. */
export type EtatDeLaFacture = Exclude<EtatFactureDuTransporteur, 'attend_un_retour'> | 'bloquee';
export type IconeDuRetour = 'coche' | 'alerte' | 'camion-route' | 'horloge' | 'imprimante' | 'crayon' | 'croix';

/** What the carrier figures read of a delivery note. */
export type BonTransporte = Pick<
  LigneBonsLivraison,
  | 'id'
  | 'numero'
  | 'annee'
  | 'date_bon'
  | 'quantite_litres'
  | 'tarif_destination'
  | 'transporteur_id'
  | 'camion_id'
  | 'chauffeur_id'
  | 'annule_le'
  | 'imprime_le'
  | 'edite_signe_le'
  | 'charge_le'
  | 'livre_signe_le'
  | 'retour_recu_le'
  | 'contre_plein_litres'
>;
export interface SyntheseTransport {
  bons: number;
  litres: number;
  /** "octobre et novembre". */
  mois: string;
  /** Whole francs. */
  transportDuMois: number;
  numerosDuMois: number[];
}
export interface RetourDuBon {
  libelle: string;
  ton: TonPastille;
  icone: IconeDuRetour;
  /** Litres noted at arrival, or null. */
  contrePlein: number | null;
}
export interface FactureAEtatDuTransporteur {
  facture: Pick<LigneFacturesTransporteur, 'controlee_le' | 'desaccord_le'>;
  bons: readonly Pick<LigneBonsLivraison, 'numero' | 'retour_recu_le'>[];
  argent: { net: number; paye: number };
}
export interface EtatFactureLu {
  etat: EtatFactureDuTransporteur;
  enAttente: number[];
}
export interface FactureDuTransporteurRangee<F, B> {
  facture: F;
  bons: B[];
}
export interface BonsRangesParFacture<F, B> {
  factures: FactureDuTransporteurRangee<F, B>[];
  sansFacture: B[];
}
export type BonDeLaFacture = Pick<LigneBonsLivraison, 'quantite_litres' | 'tarif_destination' | 'contre_plein_litres'> & {
  /** Centimes per litre: the note's frozen sale price. */
  prix_contre_plein: number;
};
export type CalculDeLaFactureRecue = CalculFacture;
export type ControleDeLaLigne = 'conforme' | 'a_verifier' | 'ecart_de_litres' | 'retour_non_recu';
export type ComparaisonDuMontant =
  | { etat: 'conforme' | 'meme_montant' | 'en_attente' }
  | { etat: 'ecart'; /** announced minus computed, whole francs */ ecart: number };
export type RaisonDeNePasFacturer =
  | { raison: 'deja'; numero: string }
  | { raison: 'annule' }
  | { raison: 'pas_livre'; /** the note is loaded */ charge: boolean };

export let MODES_DE_PAIEMENT: ModeDePaiement[] = [];
export let LIBELLE_MODE_DE_PAIEMENT = {} as Record<ModeDePaiement, string>;
export let LIBELLE_PAYE_PAR = {} as Record<ModeDePaiement, string>;
export let LIBELLE_ETAT_DE_LA_FACTURE = {} as Record<EtatDeLaFacture, string>;
quandCharge(() => {
  MODES_DE_PAIEMENT = appeler('MODES_DE_PAIEMENT');
  LIBELLE_MODE_DE_PAIEMENT = appeler('LIBELLE_MODE_DE_PAIEMENT');
  LIBELLE_PAYE_PAR = appeler('LIBELLE_PAYE_PAR');
  LIBELLE_ETAT_DE_LA_FACTURE = appeler('LIBELLE_ETAT_DE_LA_FACTURE');
});

/** "rc 4521 ae" → "RC4521AE". */
export const immatriculationNormalisee = (immatriculation: string): string =>
  appeler('immatriculationNormalisee', immatriculation);
/** Whole francs, one per note. */
export const transportDuBonAPayer = (
  bons: readonly Pick<LigneBonsLivraison, 'quantite_litres' | 'tarif_destination'>[],
): number[] => appeler('transportDuBonAPayer', bons);
/** 2026-11-09 → 2026-11-01. */
export const debutDuMois = (jour: string): string => appeler('debutDuMois', jour);
/** 2026-11-09 → 2026-10-01. */
export const debutDuMoisPrecedent = (jour: string): string => appeler('debutDuMoisPrecedent', jour);
export const syntheseTransport = (bons: readonly BonTransporte[], aujourdhui: string): SyntheseTransport =>
  appeler('syntheseTransport', bons, aujourdhui);
/** One per note; `seuil`: the company's late-return setting (7 days when null). */
export const retourDuBon = (bons: readonly BonTransporte[], aujourdhui: string, seuil: number | null = null): RetourDuBon[] =>
  appeler('retourDuBon', bons, aujourdhui, seuil);
/** One per note's `livre_signe_le`: "", "retour attendu" or "retour attendu depuis 3 jours". */
export const retardDuRetour = (livresSignesLe: readonly (string | null)[], aujourdhui: string): string[] =>
  appeler('retardDuRetour', livresSignesLe, aujourdhui);
/** One per note, with the number of the invoice already carrying it or null. */
export const raisonDeNePasFacturer = (
  bons: readonly { bon: Pick<LigneBonsLivraison, 'annule_le' | 'livre_signe_le' | 'charge_le'>; numero: string | null }[],
): (RaisonDeNePasFacturer | null)[] => appeler('raisonDeNePasFacturer', bons);
export const montantAnnonceValide = (montant: number | null): boolean => appeler('montantAnnonceValide', montant);
export const etatFactureDuTransporteur = (factures: readonly FactureAEtatDuTransporteur[]): EtatFactureLu[] =>
  appeler('etatFactureDuTransporteur', factures);
export const etatDeLaFacture = (factures: readonly FactureAEtatDuTransporteur[]): EtatDeLaFacture[] =>
  appeler('etatDeLaFacture', factures);
export const resumeDesFacturesAControler = (
  factures: readonly { numero: string; etat: EtatFactureDuTransporteur }[],
): { nombre: number; texte: string } => appeler('resumeDesFacturesAControler', factures);
export const bonsParFacture = <
  F extends Pick<LigneFacturesTransporteur, 'id' | 'numero' | 'recue_le'>,
  B extends Pick<LigneBonsLivraison, 'id' | 'numero' | 'date_bon' | 'annule_le'>,
>(
  factures: readonly F[],
  lignes: readonly Pick<LigneLignesFactureTransporteur, 'facture_id' | 'bon_livraison_id'>[],
  bons: readonly B[],
): BonsRangesParFacture<F, B> => appeler('bonsParFacture', factures, lignes, bons);
/** `facture`: the invoice row (its kept VAT key), or the carrier for a new invoice. */
export const calculerLaFactureRecue = (
  bons: readonly BonDeLaFacture[],
  facture: { cle_tva: number | boolean },
): CalculDeLaFactureRecue => appeler('calculerLaFactureRecue', bons, { cle_tva: facture.cle_tva });
/** One per line of the invoice. */
export const controleDeLaLigne = (
  lignes: readonly {
    ligne: Pick<LigneLignesFactureTransporteur, 'litres_factures'>;
    bon: Pick<LigneBonsLivraison, 'quantite_litres' | 'retour_recu_le'>;
  }[],
  factureControlee: boolean,
): ControleDeLaLigne[] => appeler('controleDeLaLigne', lignes, factureControlee);
export const comparerAuMontantAnnonce = (
  annonce: number | null,
  net: number,
  etat: EtatDeLaFacture,
): ComparaisonDuMontant => appeler('comparerAuMontantAnnonce', annonce, net, etat);

// The money of a note, the equalisation with the State and the business bringers.

/** What the money screens read of a delivery note. */
export type BonPourLArgent = Pick<
  LigneBonsLivraison,
  | 'id'
  | 'annee'
  | 'numero'
  | 'date_bon'
  | 'client_nom'
  | 'destination_nom'
  | 'produit_id'
  | 'quantite_litres'
  | 'prix_vente'
  | 'tarif_destination'
  | 'perequation'
  | 'regime_id'
  | 'imprime_le'
  | 'annule_le'
>;
/** Per litre, centimes. */
export interface PrixDeLOperation {
  prixVente: number;
  prixDAchat: number;
  tarifDestination: number;
  perequation: number;
}
/** Whole francs. */
export interface OperationArgent {
  litres: number;
  vente: number;
  achat: number;
  due: number;
  transport: number;
  /** The equalisation balance, positive in the good zone. */
  perequation: number;
  resultat: number;
  bonneZone: boolean;
}
export interface SimulationDeLivraison {
  litres: number;
  etatPaiera: number;
  transport: number;
  resultat: number;
  bonneZone: boolean;
}
export type SensPaiementEtat = 'recu' | 'verse';
export type PaiementDeLEtat = Pick<
  LignePaiementsPerequation,
  'date_paiement' | 'montant' | 'objet' | 'sens' | 'annule_le'
>;
export interface ColonneDuCumul {
  mois: string;
  nom: string;
  bons: number;
  litres: number;
  due: number;
  transport: number;
  solde: number;
  regle: number;
  reste: number;
}
export interface CumulDeLaPerequation {
  colonnes: ColonneDuCumul[];
  annee: { annee: string; solde: number; regle: number; reste: number };
}
export interface SensDuReste {
  phrase: string;
  /** Positive. */
  montant: number;
  ton: 'ok' | 'al' | null;
}
export interface SaisieReglementDeLEtat {
  sens: SensPaiementEtat;
  date_paiement: string;
  montant: number;
  objet: string;
}
export type ModePaiementApporteur = 'especes' | 'cheque' | 'virement';
export type BonDeCommission = Pick<
  LigneBonsLivraison,
  'id' | 'date_bon' | 'quantite_litres' | 'apporteur_id' | 'apporteur_par_litre' | 'livre_signe_le' | 'annule_le'
>;
export type PaiementDuReleve = Pick<
  LignePaiementsApporteur,
  'id' | 'apporteur_id' | 'mois' | 'date_paiement' | 'mode' | 'cheque_numero' | 'montant' | 'annule_le'
>;
export interface PaiementSaisi {
  mois: string | null;
  date_paiement: string | null;
  mode: string | null;
  montant: number | null;
}
export interface ApporteurDuReleve {
  id: string;
  nom: string;
}
export interface LigneDuReleve<B extends BonDeCommission> {
  bon: B;
  litres: number;
  parLitre: number;
  montant: number;
  livre: boolean;
}
export interface ReleveDePersonne<B extends BonDeCommission, P extends PaiementDuReleve> {
  apporteur: ApporteurDuReleve;
  lignes: LigneDuReleve<B>[];
  litres: number;
  montant: number;
  aLivrer: number;
  paiements: P[];
  paye: number;
  reste: number;
}
export interface ReleveDuMois<B extends BonDeCommission, P extends PaiementDuReleve> {
  personnes: ReleveDePersonne<B, P>[];
  bons: number;
  aLivrer: number;
  litres: number;
  montant: number;
  paye: number;
  reste: number;
}
export interface AffaireDePersonne<S> {
  station: S;
  parLitre: number;
}
export interface MoisDeReleve {
  debut: string;
  fin: string;
  nom: string;
  nomAvecAnnee: string;
  enCours: boolean;
}
export interface SaisieApporteur {
  nom: string;
  telephone: string | null;
  stations: { id: string; parLitre: number }[];
}
export interface SaisiePaiement {
  apporteur_id: string;
  mois: string;
  date_paiement: string;
  mode: ModePaiementApporteur;
  cheque_numero: string | null;
  montant: number;
}

export let MONTANTS_HABITUELS: number[] = [];
export let MODES_PAIEMENT_APPORTEUR: ModePaiementApporteur[] = [];
export let LIBELLE_MODE_PAIEMENT_APPORTEUR = {} as Record<ModePaiementApporteur, string>;
quandCharge(() => {
  MONTANTS_HABITUELS = appeler('MONTANTS_HABITUELS');
  MODES_PAIEMENT_APPORTEUR = appeler('MODES_PAIEMENT_APPORTEUR');
  LIBELLE_MODE_PAIEMENT_APPORTEUR = appeler('LIBELLE_MODE_PAIEMENT_APPORTEUR');
});

/** One per note: printed and not cancelled. */
export const bonCompteDansLArgent = (bons: readonly Pick<LigneBonsLivraison, 'imprime_le' | 'annule_le'>[]): boolean[] =>
  appeler('bonCompteDansLArgent', bons);
export const prixDAchatDeLaStructure = (
  structure: Pick<LigneStructuresPrix, 'prix_vente_detaillant' | 'marge_distributeur'> | null,
): number => appeler('prixDAchatDeLaStructure', structure);
/** Over the effective structures (company overrides included). */
export const structureDePrixEnVigueur = <
  S extends Pick<LigneStructuresPrix, 'regime_id' | 'produit_id' | 'en_vigueur_le'>,
>(
  structures: readonly S[],
  regime: string,
  produit: string,
  jour: string,
): S | null => appeler('structureDePrixEnVigueur', structures, regime, produit, jour);
export const operationDeLivraison = (litres: number, prix: PrixDeLOperation): OperationArgent =>
  appeler('operationDeLivraison', litres, prix);
/** One per note, with the purchase price per litre of each. */
export const operationDuBon = (
  bons: readonly {
    bon: Pick<LigneBonsLivraison, 'quantite_litres' | 'prix_vente' | 'tarif_destination' | 'perequation'>;
    prixDAchat: number;
  }[],
): OperationArgent[] => appeler('operationDuBon', bons);
/** 2026-11-09 → 2026-11. */
export const moisDuJour = (jour: string): string => appeler('moisDuJour', jour);
/** 2026-11 → Novembre. */
export const nomDuMoisCapitale = (mois: string): string => appeler('nomDuMoisCapitale', mois);
/** 2026-11 → Novembre 2026. */
export const moisAvecAnnee = (mois: string): string => appeler('moisAvecAnnee', mois);
/** "de novembre", "d'octobre". */
export const deLeMois = (mois: string): string => appeler('deLeMois', mois);
export const moisPrecedent = (mois: string): string => appeler('moisPrecedent', mois);
export const moisDecroissants = (mois: readonly string[]): string[] => appeler('moisDecroissants', mois);
/** "Octobre et novembre 2026", "Août à novembre 2026", "Décembre 2025 et janvier 2026". */
export const libellePeriode = (mois: readonly string[]): string => appeler('libellePeriode', mois);
export const simulerLivraison = (litres: number, tarif: number, perequation: number): SimulationDeLivraison =>
  appeler('simulerLivraison', litres, tarif, perequation);
export const destinationsDeLaSimulation = (
  bons: readonly Pick<LigneBonsLivraison, 'destination_id' | 'date_bon' | 'numero'>[],
  frequentes: readonly string[],
): string[] => appeler('destinationsDeLaSimulation', bons, frequentes);
export const volumeSimule = (saisi: string): number | null => appeler('volumeSimule', saisi);
export const cumulDeLaPerequation = (
  operations: readonly { date_bon: string; operation: OperationArgent }[],
  paiements: readonly PaiementDeLEtat[],
  mois: readonly string[],
  annee: string,
): CumulDeLaPerequation => appeler('cumulDeLaPerequation', operations, paiements, mois, annee);
export const sensDuReste = (reste: number): SensDuReste => appeler('sensDuReste', reste);
export const noteDuCumul = (
  cumul: CumulDeLaPerequation,
  paiements: readonly PaiementDeLEtat[],
  destinationsHorsZone: readonly string[],
): string => appeler('noteDuCumul', cumul, paiements, destinationsHorsZone);
/** "+1 200", "−1 200", "0". */
export const signe = (montant: number): string => appeler('signe', montant);
/** One per note: the station's name, else the client's. */
export const clientDuBon = (bons: readonly Pick<LigneBonsLivraison, 'client_nom' | 'station_nom'>[]): string[] =>
  appeler('clientDuBon', bons);
export const noterReglementDeLEtat = (
  saisie: SaisieReglementDeLEtat,
  contexte: ContexteEcriture,
  id: string,
): Ecriture[] => appeler('noterReglementDeLEtat', saisie, contexte, id);
export const annulerReglementDeLEtat = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('annulerReglementDeLEtat', id, motif, contexte);
export const montantDeCommission = (litres: number, parLitre: number): number =>
  appeler('montantDeCommission', litres, parLitre);
export const aUneCommission = (bons: readonly BonDeCommission[]): boolean[] => appeler('aUneCommission', bons);
export const commissionComptee = (bons: readonly BonDeCommission[]): boolean[] => appeler('commissionComptee', bons);
export const commissionDuBon = (bons: readonly BonDeCommission[]): number[] => appeler('commissionDuBon', bons);
export const problemesDuPaiement = (paiement: PaiementSaisi): Refus[] => appeler('problemesDuPaiement', paiement);
export const releveDuMois = <B extends BonDeCommission, P extends PaiementDuReleve>(
  personnes: readonly ApporteurDuReleve[],
  bons: readonly B[],
  debut: string,
  fin: string,
  paiements: readonly P[],
): ReleveDuMois<B, P> => appeler('releveDuMois', personnes, bons, debut, fin, paiements);
export const affairesDeLaPersonne = <
  S extends Pick<LigneStationsClient, 'nom' | 'apporteur_id' | 'apporteur_par_litre' | 'actif'>,
>(
  apporteurId: string,
  stations: readonly S[],
): AffaireDePersonne<S>[] => appeler('affairesDeLaPersonne', apporteurId, stations);
export const moisDesReleves = (aujourdhui: string): { courant: MoisDeReleve; precedent: MoisDeReleve } =>
  appeler('moisDesReleves', aujourdhui);
export const moisDeReleve = (mois: string, aujourdhui: string): MoisDeReleve => appeler('moisDeReleve', mois, aujourdhui);
export const phraseDuReleve = (mois: MoisDeReleve): string => appeler('phraseDuReleve', mois);
/** The person, then one write per chosen station. */
export const creerApporteur = (saisie: SaisieApporteur, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('creerApporteur', saisie, contexte, id);
export const modifierApporteur = (id: string, nom: string, telephone: string | null): Ecriture[] =>
  appeler('modifierApporteur', id, nom, telephone);
export const noterPaiement = (saisie: SaisiePaiement, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('noterPaiement', saisie, contexte, id);
export const annulerPaiement = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('annulerPaiement', id, motif, contexte);

// Serving an order across sommiers: the order card's layout, choice and sentences.

/** A note as the order's card reads it; `numeroComplet` is its full number or "numéro à venir". */
export type BonDeLaFiche = ColonnesDuBon<
  'id' | 'annee' | 'numero' | 'bon_commande_id' | 'sommier_id' | 'quantite_litres' | 'date_bon' | 'imprime_le' | 'annule_le'
> & { numeroComplet: string };
export type GabaritCommande = 'demande' | 'premier_bon' | 'bon_suivant' | 'servie_en_plusieurs_bons';
export type CommandeDuGabarit = CommandeAServir & Pick<LigneBonsCommande, 'produit_id'>;

/** What serving the rest will need after the note being prepared. */
export type Ensuite<S extends SommierAvecSolde = SommierAvecSolde> =
  | { genre: 'un_bon'; rang: number; litres: number; exemple: S; garderait: number }
  | { genre: 'plusieurs_bons'; rang: number; litres: number; exemples: S[] }
  | { genre: 'pas_assez'; rang: number; litres: number; disponible: number; manque: number };

export interface ProjetDeBon<S extends SommierAvecSolde = SommierAvecSolde> {
  /** 1 for the order's first note. */
  rang: number;
  sommier: S;
  litres: number;
  /** What the sommier keeps after the note. */
  gardera: number;
  toutLeSolde: boolean;
  toutLeReste: boolean;
  resteApres: number;
  ensuite: Ensuite<S> | null;
}

/** A sentence whose first part is set strong. */
export interface PhraseForte {
  fort: Phrase;
  suite: Phrase;
}
export interface TitreEtDetail {
  titre: Phrase;
  detail: Phrase;
}
export interface BonAnnonce<B extends BonDeLaFiche = BonDeLaFiche> {
  bon: B;
  /** The number of notes issued. */
  rang: number;
}
export interface SommierApresLaCommande<S extends SommierAvecSolde = SommierAvecSolde> {
  sommier: S;
  /** Its balance just before the order's first note on it, corrections left out. */
  avant: number;
  /** The full numbers of the order's notes on it. */
  bons: string[];
  pris: number;
  /** Its balance today. */
  reste: number;
}

/** "premier" to "dixième", then "11e". */
export const ordinal = (rang: number): string => appeler('ordinal', rang);
/** "un" to "dix", then the figures. */
export const enLettres = (nombre: number): string => appeler('enLettres', nombre);
export const capitale = (texte: string): string => appeler('capitale', texte);
/** The notes not cancelled, in note order. */
export const bonsEmis = <B extends NumeroDeBon & ColonnesDuBon<'annule_le'>>(bons: readonly B[]): B[] =>
  appeler('bonsEmis', bons);
export const gabaritDeLaCommande = (
  commande: CommandeDuGabarit,
  bons: readonly BonDeLaFiche[],
  sommiers: readonly SommierAvecSolde[],
): GabaritCommande => appeler('gabaritDeLaCommande', commande, bons, sommiers);
/** The product's open sommiers with a balance, and those this order's notes exhausted. */
export const sommiersAuChoix = <S extends SommierAvecSolde>(
  sommiers: readonly S[],
  produitId: string,
  commandeId: string,
  bons: readonly BonDeLaFiche[],
): S[] => appeler('sommiersAuChoix', sommiers, produitId, commandeId, bons);
/** The litres typed (or given) for a note on this sommier, against the order's remainder. */
export const litresDuBon = (
  saisie: string | number | null,
  sommier: Pick<SommierAvecSolde, 'code' | 'solde'>,
  reste: number,
): Resultat<number> => appeler('litresDuBon', saisie, sommier, reste);
export const projeterLeBon = <S extends SommierAvecSolde>(
  reste: number,
  rang: number,
  sommier: S,
  litres: number,
  sommiers: readonly S[],
  produitId: string,
): ProjetDeBon<S> => appeler('projeterLeBon', reste, rang, sommier, litres, sommiers, produitId);
export const phraseDuBon = (projet: ProjetDeBon): Phrase => appeler('phraseDuBon', projet);
export const phraseResteApres = (projet: ProjetDeBon): Phrase => appeler('phraseResteApres', projet);
export const phraseEnsuite = (ensuite: Ensuite, produit: ProduitNomme): TitreEtDetail =>
  appeler('phraseEnsuite', ensuite, { produitId: produit.produitId, nom: produit.nom ?? null });
/** Null when nothing remains or one note suffices. */
export const phrasePlusieursBons = (
  reste: number,
  sommiers: readonly SommierAvecSolde[],
  produit: ProduitNomme,
  rang: number,
): PhraseForte | null =>
  appeler('phrasePlusieursBons', reste, sommiers, { produitId: produit.produitId, nom: produit.nom ?? null }, rang);
/** The last note issued when it was printed today (UTC day), with its rank; else null. */
export const bonAnnonce = <B extends BonDeLaFiche>(bons: readonly B[], aujourdhui: string): BonAnnonce<B> | null =>
  appeler('bonAnnonce', bons, aujourdhui);
export const phraseBonImprime = (
  annonce: BonAnnonce,
  bons: readonly BonDeLaFiche[],
  sommiers: readonly SommierAvecSolde[],
  reste: number,
  produitId: string,
): PhraseForte => appeler('phraseBonImprime', annonce, bons, sommiers, reste, produitId);
/** Per sommier of the choice list, the remark beside it, or null. */
export const remarqueSurLeSommier = (
  sommiers: readonly SommierAvecSolde[],
  bons: readonly BonDeLaFiche[],
  commande: Pick<LigneBonsCommande, 'id' | 'recu_le_client'>,
  aujourdhui: string,
): (Phrase | null)[] => appeler('remarqueSurLeSommier', sommiers, bons, commande, aujourdhui);
/** Per note of the order's list, the remark beside its sommier; `enCours` while the order is being served. */
export const remarqueSurLeSommierDuBon = (
  lignes: readonly { bon: BonDeLaFiche; sommier: SommierAvecSolde }[],
  bons: readonly BonDeLaFiche[],
  enCours: boolean,
): Phrase[] => appeler('remarqueSurLeSommierDuBon', lignes, bons, enCours);
/** `bons` are every note of the company; the sommiers carry their quantity and balance. */
export const sommiersApresLaCommande = <S extends SommierAvecSolde & Pick<LigneSommiers, 'quantite_litres'>>(
  commandeId: string,
  sommiers: readonly S[],
  bons: readonly BonDeLaFiche[],
): SommierApresLaCommande<S>[] => appeler('sommiersApresLaCommande', commandeId, sommiers, bons);
/** The sommier that alone covers the remainder, never one in gap; else null. */
export const sommierQuiSuffit = <S extends SommierAvecSolde>(
  reste: number,
  sommiers: readonly S[],
  produitId: string,
  enEcart?: (sommier: S) => boolean,
): S | null =>
  appeler('sommierQuiSuffit', reste, sommiers, produitId, enEcart ? sommiers.filter(enEcart).map((s) => s.id) : null);

// The note sheet's helpers.

/** The cheque deposited with the note's order. */
export type ChequeDeLaCommande = Pick<LigneReglementsClients, 'cheque_numero' | 'banque' | 'encaisse_le'>;
export interface ArriveeVerifiee {
  manquant: number;
  /** The litres retained from the carrier: 0 when settled on the spot with the manager. */
  contrePlein: number;
  regleSurPlace: boolean;
}

/** Per balance, whether it is at 0 or below. */
export const estEpuise = (soldes: readonly number[]): boolean[] => appeler('estEpuise', soldes);
/** Per instant: "09/11/2026" at exactly midnight UTC (an hour not noted), else the day and hour. */
export const formaterInstantEtape = (instants: readonly string[]): string[] => appeler('formaterInstantEtape', instants);
/** "numéros 029 à 037, sans trou", "numéros 029 à 033, il manque les 031, 032". */
export const suiteDesNumeros = (numeros: readonly number[]): string => appeler('suiteDesNumeros', numeros);
/** Per text: without accents, in lower case, apostrophes and blanks kept. */
export const nomPourChercher = (textes: readonly string[]): string[] => appeler('nomPourChercher', textes);
/** "les Établissements Diallo", "la Station Kaloum", "l'Usine X", "le Garage Y". */
export const nomAvecArticle = (nom: string): string => appeler('nomAvecArticle', nom);
/** The note's invoice with its state in words on `aujourdhui`, else the cheque deposited with its order. */
export const noteDeLaFacture = (
  facture: FactureDuCompte | null,
  cheque: ChequeDeLaCommande | null,
  aujourdhui: string,
  annule = false,
): Phrase => appeler('noteDeLaFacture', facture, cheque, aujourdhui, annule);
/** Whole litres: blanks of any width removed, "" gives 0, anything but digits null. */
export const litresDepuisTexte = (texte: string): number | null => appeler('litresDepuisTexte', texte);
export const verifierArrivee = (charges: number, manquant: string, regleSurPlace: boolean): Resultat<ArriveeVerifiee> =>
  appeler('verifierArrivee', charges, manquant, regleSurPlace);
/** Loaded less the shortage. */
export const troveALaStation = (charges: number, manquant: number): number =>
  appeler('troveALaStation', charges, manquant);

// The gestures of orders and notes.

/** The litres a new note of the order starts with: ordered less its notes not cancelled, never below 0. */
export const quantiteProposee = (
  commande: Pick<LigneBonsCommande, 'quantite_litres'>,
  bons: readonly Pick<LigneBonsLivraison, 'quantite_litres' | 'annule_le'>[],
): number => appeler('quantiteProposee', commande, bons);
/** What the trip of a note printed for the company's own transport is built from (rows, null when absent). */
export interface SourcesDuVoyageNe {
  bon: LigneBonsLivraison | null;
  /** The `station_id` of the note's order. */
  stationDeLaCommande: string | null;
  transporteur: LigneTransporteurs | null;
  voyagesDuBon: readonly LigneVoyages[];
  marketeurPropre: LigneMarketeursClients | null;
  camion: LigneCamions | null;
  chauffeur: LigneChauffeurs | null;
  /** Any superset of the note's delivered station. */
  stationsLivrees: readonly LigneStationsLivrees[];
  reglages: LigneReglagesTransport | null;
  /** The allowance with no destination and the note's destination's, and their stages. */
  forfaits: readonly LigneForfaitsVoyage[];
  etapesForfait: readonly LigneEtapesForfait[];
}
/**
 * The lot that creates the trip: the delivered station when new, the trip, its stages; empty when the
 * company does not carry the note itself or its trip exists. `ids`: new ids, taken in that order.
 */
export const ecrituresDuVoyageNe = (
  sources: SourcesDuVoyageNe,
  numeroComplet: string,
  contexte: ContexteEcriture,
  ids: readonly string[],
): Ecriture[] => appeler('ecrituresDuVoyageNe', sources, numeroComplet, contexte, ids);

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

// The management situations, typed in their own file.
export * from './situations';

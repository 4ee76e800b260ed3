// The marketer's computations, typed: delivery notes, purchase orders, sommier balances, the
// figures of a note, and the settings' thresholds with the alerts of the day. Each is the C++ function of
// the same name. What a screen computes for each row of a list takes the list and answers one value per
// row, in order.
import type {
  LigneBonsCommande,
  LigneFacturesClients,
  LigneFacturesTransporteur,
  LigneLignesFactureClient,
  LigneLignesFactureTransporteur,
  LigneReglementsClients,
  LigneClients,
  LigneStationsClient,
  LigneTransporteurs,
  LigneBonsLivraison,
  LigneCorrectionsSommier,
  LigneLignesSituationSgp,
  LigneSommiers,
} from './catalogue';
import { appeler, quandCharge } from './module';
import type { DestinationEffective, StructureEffective } from './referentiels';
import type { Phrase, Refus, Resultat } from './socle';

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
  /** The settlement an advance came from. */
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

export type BonAFacturer = Pick<LigneBonsLivraison, 'id' | 'imprime_le' | 'annule_le'>;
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
export const bonsDuClientAFacturer = <B extends BonAFacturer>(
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

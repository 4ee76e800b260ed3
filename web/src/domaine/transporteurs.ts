// The carriers and their invoices, typed. Each is the C++ function of the same name.
import type { TonPastille } from './bons';
import type { LigneBonsLivraison, LigneFacturesTransporteur, LigneLignesFactureTransporteur } from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import type { ModePaiementFacture } from './facturesRecues';
import type { ChoixDuFiltre } from './listes';
import { appeler, quandCharge } from './module';
import type { Periode, Phrase } from './socle';
import type { CalculFacture } from './transport';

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

// How a carrier is paid, as the order screens write it.

/** "Avec clé TVA · payé par chèque": how a carrier is paid, under its name. */
export const modePaiement = (cleTva: boolean, mode: string): string => appeler('modePaiement', cleTva, mode);

// The carriers' screens, computed in the database worker beside the notes and the invoices
// (`calculDuTravailleur`): the names are the C++ functions of the bridge.

/**
 * Over the carriers, trucks, drivers, the notes as the lists read them, the carrier invoices, their lines and
 * their payments not cancelled → every carrier with its active fleet, its numbered notes, litres, invoices
 * with money and state, and its notes on no invoice (positions in those notes); kept in the worker.
 */
export const transporteursVus = 'transporteursVus';
/** Over `transporteursVus`, the notes and the day → ChiffreDesTransporteurs[]. */
export const chiffresDesTransporteurs = 'chiffresDesTransporteurs';
/** Over `transporteursVus`, the notes and ChoixDeLaListeDesTransporteurs → ListeDesTransporteurs. */
export const listeDesTransporteurs = 'listeDesTransporteurs';
/** Over `transporteursVus`, the notes, the clients naming it, the settings' rows, its id and the day → FicheDuTransporteur | null. */
export const ficheDuTransporteur = 'ficheDuTransporteur';

export type FiltreFacturesDesTransporteurs = 'a_controler' | 'a_payer' | 'attend_un_retour' | 'aucune';
export interface ChoixDeLaListeDesTransporteurs {
  recherche: string;
  cle: 'avec' | 'sans' | null;
  paiement: ModeDePaiement | null;
  factures: FiltreFacturesDesTransporteurs | null;
}
/** A figure over the carriers: its detail is a sentence with bold pieces; `ton` marks a card's figure. */
export interface ChiffreDesTransporteurs {
  libelle: string;
  valeur: string;
  detail: Phrase;
  alerte?: boolean;
  ton?: 'al' | 'ok' | null;
}
export interface LigneDesTransporteurs {
  id: string;
  nom: string;
  sous: string;
  cleTva: boolean;
  paiement: string;
  camions: number;
  chauffeurs: number;
  /** The invoices not paid: the number links to the invoice, `suite` follows it, `sous` under it. */
  factures: { id: string; numero: string; suite: string; sous: string | null }[];
}
export interface ListeDesTransporteurs {
  lignes: LigneDesTransporteurs[];
  choixCle: ChoixDuFiltre[];
  desactives: { id: string; nom: string }[];
  pied: { gauche: string; droite: string };
  vide: { phrase: string; effacer: boolean } | null;
}
export interface PastilleDuTransporteur {
  libelle: string;
  ton: TonPastille;
  icone: IconeDuRetour | 'facture-controlee';
}
export interface BonDeLaFicheDuTransporteur {
  id: string;
  numero: string;
  date: string;
  station: string;
  destination: string;
  litres: string;
  tarif: string;
  transport: string;
  retour: PastilleDuTransporteur;
  contrePlein: string | null;
}
export interface FicheDuTransporteur {
  id: string;
  nom: string;
  actif: boolean;
  cleTva: boolean;
  payePar: string;
  phrase: string;
  client: { id: string; nom: string } | null;
  chiffres: ChiffreDesTransporteurs[];
  factures: { id: string; numero: string; recueLe: string; pastille: PastilleDuTransporteur; droite: Phrase; bons: BonDeLaFicheDuTransporteur[] }[];
  sansFacture: { numeros: string; droite: Phrase; bons: BonDeLaFicheDuTransporteur[] } | null;
  chauffeurs: { id: string; nom: string; permis: string | null; telephone: string }[];
  camions: { id: string; immatriculation: string; citerne: string | null; capacite: string | null }[];
  conclusion: string;
}

// The carrier form.

export interface LigneCamionTapee {
  id: string | null;
  immatriculation: string;
  capacite: string;
  compartiments: string;
}
export interface LigneChauffeurTapee {
  id: string | null;
  nom: string;
  telephone: string;
  permis: string;
}
/** The form as typed; `cle_tva` null while neither yes nor no is chosen. */
export interface FormulaireTransporteurTape {
  nom: string;
  cle_tva: boolean | null;
  mode_paiement: ModeDePaiement;
  camions: LigneCamionTapee[];
  chauffeurs: LigneChauffeurTapee[];
  camionsRetires: string[];
  chauffeursRetires: string[];
}
export interface ProblemesDuTransporteur {
  nom?: string;
  cle_tva?: string;
  camions: { immatriculation?: string; capacite?: string; compartiments?: string }[];
  chauffeurs: { nom?: string; telephone?: string }[];
  aucun: boolean;
}
export interface SaisieCamion {
  id: string | null;
  immatriculation: string;
  capacite_litres: number | null;
  compartiments: number | null;
}
export interface SaisieChauffeur {
  id: string | null;
  nom: string;
  telephone: string | null;
  permis: string | null;
}
export interface SaisieTransporteur {
  nom: string;
  cle_tva: boolean;
  mode_paiement: ModeDePaiement;
  camions: SaisieCamion[];
  chauffeurs: SaisieChauffeur[];
  camionsRetires: string[];
  chauffeursRetires: string[];
}
/** What the record held when the form opened. */
export interface FicheAvant {
  nom: string;
  cle_tva: number;
  mode_paiement: string;
  camions: (Omit<SaisieCamion, 'id'> & { id: string })[];
  chauffeurs: (Omit<SaisieChauffeur, 'id'> & { id: string })[];
}

/** "38 000 L" → 38000; null when it does not read. */
export const capaciteDepuisTexte = (texte: string): number | null => appeler('capaciteDepuisTexte', texte);
/** One object per line, in the form's order; `aucun` when nothing stops the save. */
export const problemesDuTransporteur = (formulaire: FormulaireTransporteurTape): ProblemesDuTransporteur =>
  appeler('problemesDuTransporteur', formulaire);
/** Trimmed, blank lines dropped, capacities and telephones read. */
export const saisieDuTransporteur = (formulaire: FormulaireTransporteurTape): SaisieTransporteur =>
  appeler('saisieDuTransporteur', formulaire);
/** `ids`: the carrier's, then one per truck, then one per driver. */
export const lotCreerTransporteur = (saisie: SaisieTransporteur, contexte: ContexteEcriture, ids: readonly string[]): Ecriture[] =>
  appeler('lotCreerTransporteur', saisie, contexte, ids);
/** Only what differs from `avant`; `ids`: one per new truck, then per new driver. */
export const lotModifierTransporteur = (
  id: string,
  saisie: SaisieTransporteur,
  avant: FicheAvant,
  contexte: ContexteEcriture,
  ids: readonly string[],
): Ecriture[] => appeler('lotModifierTransporteur', id, saisie, avant, contexte, ids);

// The carrier invoices' gestures, each one lot (the ids and the instant handed in), and the pieces of their screens.

export interface SaisieFactureTransporteur {
  transporteur_id: string;
  numero: string;
  datee_du: string;
  recue_le: string;
  montant_annonce: number | null;
  /** The carrier's key on that day, kept by the invoice. */
  cle_tva: boolean;
  bons: { id: string; litres: number }[];
}
export interface SaisieFactureCorrigee {
  numero: string;
  datee_du: string;
  recue_le: string;
  montant_annonce: number | null;
}
/** `dejaSaisie`: the note's arrival is entered already, and stays as it is. */
export interface ArriveeDuBonFacture {
  manquant: number;
  dejaSaisie: boolean;
}

/** `ids`: the invoice's, then one per note. */
export const lotSaisirFacture = (saisie: SaisieFactureTransporteur, contexte: ContexteEcriture, ids: readonly string[]): Ecriture[] =>
  appeler('lotSaisirFacture', saisie, contexte, ids);
export const lotValiderLeControle = (id: string, contexte: ContexteEcriture): Ecriture[] => appeler('lotValiderLeControle', id, contexte);
export const lotNoterUnDesaccord = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotNoterUnDesaccord', id, motif, contexte);
export const lotNoterLaFactureCorrigee = (id: string, saisie: SaisieFactureCorrigee): Ecriture[] =>
  appeler('lotNoterLaFactureCorrigee', id, saisie);
export const lotLivreEtRetourRecus = (bonId: string, arrivee: ArriveeDuBonFacture, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotLivreEtRetourRecus', bonId, arrivee, contexte);
export const lotRetourRecu = (bonId: string, contexte: ContexteEcriture): Ecriture[] => appeler('lotRetourRecu', bonId, contexte);
/** "0", or "−" (U+2212) and the amount. */
export const moins = (montant: number): string => appeler('moins', montant);
/** "bon de livraison KVR/26/030 · 100 L × 11 700 ; …", or "aucun sur ces bons de livraison". */
export const detailDuContrePlein = (
  bons: readonly (Pick<LigneBonsLivraison, 'contre_plein_litres'> & { numeroComplet: string; prix_contre_plein: number })[],
): string => appeler('detailDuContrePlein', bons);
/** A row of the totals block: its words, the small text under them and the amount. */
export interface LigneDesTotaux {
  libelle: string;
  petit: string;
  montant: string;
}
export interface TotauxDeLaFacture {
  lignes: LigneDesTotaux[];
  libelleNet: string;
  net: string;
  /** The announced amount compared with the net; `badge`: the comparison is "Conforme". */
  bande: { dit: string; texte: string; ton: 'ok' | 'neutre' | 'al'; badge: boolean } | null;
}
export type BonDesTotaux = BonDeLaFacture & { numeroComplet: string };
/** `bons`: one at least; the band only with both an announced amount and the invoice's state. */
export const totauxDeLaFacture = (
  bons: readonly BonDesTotaux[],
  cleTva: boolean,
  annonce: number | null,
  etat: EtatDeLaFacture | null,
): TotauxDeLaFacture => appeler('totauxDeLaFacture', bons, cleTva, annonce, etat);
/** "Facture F-12 enregistrée : un bon de livraison, 6 000 000 GNF au calcul. Contrôlez-la." */
export const factureEnregistree = (numero: string, bons: readonly BonDesTotaux[], cleTva: boolean): string =>
  appeler('factureEnregistree', numero, bons, cleTva);
/** One per note: its station's name, else its client's, shortened past 20 characters. */
export const nomDuClientSurLaLigne = (bons: readonly Pick<LigneBonsLivraison, 'station_nom' | 'client_nom'>[]): string[] =>
  appeler('nomDuClientSurLaLigne', bons);

// The carrier invoice list, computed in the worker beside the notes (`calculDuTravailleur`).

/**
 * Over the carrier invoices (by `recue_le`, `numero`), their lines (by `cree_le`), the payments of carrier
 * invoices, the notes as the lists read them and every carrier → each invoice with its carrier, lines, calculation,
 * money, payments, state and comparison; kept in the worker.
 */
export const facturesTransportVues = 'facturesTransportVues';
/** Over `facturesTransportVues`, the notes and ChoixDeLaListeDesFacturesTransport → ListeDesFacturesTransport. */
export const listeDesFacturesTransport = 'listeDesFacturesTransport';

/**
 * Over `facturesTransportVues`, the notes, the active carriers that can invoice, the notes whose arrival is
 * entered and the chosen carrier (or null) → SaisieDeFactureTransport.
 */
export const saisieDeFactureTransport = 'saisieDeFactureTransport';
export interface BonDeLaSaisie extends BonDesTotaux {
  id: string;
  libelle: string;
  facturable: boolean;
  /** The sentence under the note, or null. */
  sous: string | null;
  pasLivre: boolean;
  /** Loaded and not delivered: offers "Livré et bon de retour reçu aujourd'hui". */
  charge: boolean;
  arriveeSaisie: boolean;
}
export interface SaisieDeFactureTransport {
  transporteurs: ChoixDuFiltre[];
  transporteur: { id: string; cle_tva: boolean } | null;
  bons: BonDeLaSaisie[];
  aucunFacturable: boolean;
}

export type OngletFacturesTransport = 'toutes' | 'a_controler' | 'bloquees' | 'a_payer' | 'payees';
export type GroupeDesFacturesTransport = 'transporteur' | 'mois';
export interface ChoixDeLaListeDesFacturesTransport {
  periode: Periode;
  recherche: string;
  onglet: OngletFacturesTransport;
  transporteur: string | null;
  groupe: GroupeDesFacturesTransport | null;
}
export interface LigneDesFacturesTransport {
  id: string;
  numero: string;
  recueLe: string;
  bons: { id: string; numero: string }[];
  sousBons: string;
  reste: string;
  sousReste: string;
  pastille: PastilleDuTransporteur;
  action: 'Payer' | 'Contrôler' | 'Ouvrir';
}
export interface ListeDesFacturesTransport {
  chiffres: { libelle: string; valeur: string; detail: string; alerte: boolean; vers: { ecran: 'facture' | 'bon' | 'liste'; id?: string } }[];
  compteurs: Record<OngletFacturesTransport, number>;
  choixTransporteur: ChoixDuFiltre[];
  /** Without grouping, one group without title. */
  groupes: { cle: string; titre: string | null; lignes: LigneDesFacturesTransport[] }[];
  vide: { phrase: string; toutePeriode: boolean; effacer: boolean } | null;
}

/**
 * Over `facturesTransportVues` (the invoice's own rows), the notes and ChoixDeLaFicheDeLaFacture → the card of
 * one carrier invoice (FicheDeLaFactureDuTransporteur), or null when no invoice has this id.
 */
export const ficheDeLaFactureDuTransporteur = 'ficheDeLaFactureDuTransporteur';
export interface ChoixDeLaFicheDeLaFacture {
  id: string;
  aujourdhui: string;
  /** Centimes per litre of gasoil on the network today. */
  prixDuGasoil: number | null;
  /** Who validated the check, by the gesture journal. */
  controleePar: string | null;
}
export interface LigneDeLaFicheDeLaFacture {
  bonId: string;
  bon: string;
  date: string;
  station: string;
  destination: string;
  surSaFacture: string;
  chezVous: string;
  transport: string;
  controle: { cle: 'retour_non_recu' | 'ecart_de_litres' | 'a_verifier' | 'conforme'; libelle: string; ton: TonPastille; icone: IconeDuRetour };
  sous: string | null;
  attendRetour: boolean;
}
export interface PaiementDeLaFactureDuTransporteur {
  id: string;
  texte: string;
  note: string | null;
  annule: boolean;
  /** The title of the question before cancelling it. */
  question: string;
}
export interface FicheDeLaFactureDuTransporteur {
  id: string;
  numero: string;
  transporteur: { id: string; nom: string; telephone: string | null };
  pastille: PastilleDuTransporteur;
  chapeau: string;
  payable: boolean;
  lignes: LigneDeLaFicheDeLaFacture[];
  pied: { bons: string; litresFactures: string; litres: string; transport: string };
  section: 'controle' | 'desaccord' | 'paiements';
  controle?: { phrase: string; bouton: string; reclamer: boolean; question: { titre: string; explication: string } };
  desaccord?: { phrase: string; numero: string; dateeDu: string; recueLe: string; montant: string };
  paiements?: {
    titre: string;
    badge: { texte: string; ton: TonPastille };
    controleePar: string | null;
    lignes: PaiementDeLaFactureDuTransporteur[];
    phrase: string | null;
  };
  fenetre: {
    titre: string;
    beneficiaire: string;
    explication: string;
    modes: ModePaiementFacture[];
    montantPropose: number;
    noteAuDela: number | null;
    bonsDuCarburant: { id: string; libelle: string }[];
    prixDuLitre: number | null;
  };
  totaux: TotauxDeLaFacture;
}

// The delivery notes, typed: their steps, states and pills, their numbers, their figures, issuing a note,
// the note sheet's helpers, what the company knows of a carrier and the trip of its own transport. Each is
// the C++ function of the same name. What a screen computes for each row of a list takes the list and
// answers one value per row, in order.
import type {
  LigneBonsCommande,
  LigneBonsLivraison,
  LigneCamions,
  LigneChauffeurs,
  LigneClients,
  LigneEtapesForfait,
  LigneForfaitsVoyage,
  LigneMarketeursClients,
  LigneReglagesTransport,
  LigneStationsClient,
  LigneStationsLivrees,
  LigneTransporteurs,
  LigneVoyages,
} from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';
import type { DestinationEffective, StructureEffective } from './referentiels';
import type { Resultat } from './socle';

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

export type ColonnesDuBon<K extends keyof LigneBonsLivraison> = Pick<LigneBonsLivraison, K>;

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
quandCharge(() => {
  ETAPES_BON = appeler('ETAPES_BON');
  NOMBRE_ETAPES = appeler('NOMBRE_ETAPES');
  RETOUR_EN_RETARD_JOURS = appeler('RETOUR_EN_RETARD_JOURS');
  COLONNES_FIGEES_A_L_IMPRESSION = appeler('COLONNES_FIGEES_A_L_IMPRESSION');
  COLONNES_IMMUABLES_DU_BON = appeler('COLONNES_IMMUABLES_DU_BON');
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

// Figures of a note.

export const chiffresDuBon = (bons: readonly { litres: number; prix: PrixDuBon }[]): ChiffresDuBon[] =>
  appeler('chiffresDuBon', bons);
export const estBonneZone = (zones: readonly { tarif: number; perequation: number }[]): boolean[] =>
  appeler('estBonneZone', zones);

// Issuing a note.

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

// A note number's three digits.

/** "035". */
export const troisChiffres = (numeros: readonly number[]): string[] => appeler('troisChiffres', numeros);

// The note sheet's helpers.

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
/** Whole litres: blanks of any width removed, "" gives 0, anything but digits null. */
export const litresDepuisTexte = (texte: string): number | null => appeler('litresDepuisTexte', texte);
export const verifierArrivee = (charges: number, manquant: string, regleSurPlace: boolean): Resultat<ArriveeVerifiee> =>
  appeler('verifierArrivee', charges, manquant, regleSurPlace);
/** Loaded less the shortage. */
export const troveALaStation = (charges: number, manquant: number): number =>
  appeler('troveALaStation', charges, manquant);

// The trip a printed note creates.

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

// The text helpers of the order screens.

/** Note numbers of one year, each once, ascending: "029 à 034", "035 et 036", "029, 031 et 040". */
export const numerosDeBons = (numeros: readonly number[]): string => appeler('numerosDeBons', numeros);

// The take-over of earlier data, typed: the kinds of file and their fields, the CSV reader, the columns
// recognised, the check of every line and the lots an import writes. Each is the C++ function of the
// same name; the screen gathers what the check knows from the local database.
import type { Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';

export type SorteDeReprise = 'bons' | 'factures' | 'clients' | 'fournisseurs';
export type EtatDeColonne = 'reconnue' | 'choisie' | 'laissee';

export interface ChampDeReprise {
  id: string;
  libelle: string;
  obligatoire: boolean;
  /** The column titles recognised by themselves, normalised. */
  noms: string[];
}
/** A file: rows of texts, the titles first. */
export type LignesDuFichier = string[][];
/** For each column, the id of the field it feeds, or null: left out. */
export type Correspondance = (string | null)[];

export interface ConnuPourLaReprise {
  prefixeBons: string;
  /** `destination_id`: of its first station. */
  clients: { id: string; nom: string; destination_id: string | null }[];
  stations: {
    nom: string;
    client_id: string;
    destination_id: string;
    remise_essence: number;
    remise_gasoil: number;
  }[];
  /** `tarif`: the effective tariff, centimes per litre. */
  destinations: { id: string; nom: string; tarif: number | null; depot_id: string | null }[];
  transporteurs: { id: string; nom: string }[];
  produits: { id: string; nom: string }[];
  /** "{année}/{numéro}" of the notes already there, the number without zeros: "2026/7". */
  bonsExistants: string[];
  /** "{émetteur}|{numéro}", the issuer as emetteurNormal writes it. */
  facturesExistantes: string[];
  /** Normalised names. */
  nomsDeClients: string[];
  nomsDeTransporteurs: string[];
  /** Today's network price per litre (centimes), and the depot exit price when known. */
  prixDuReseau: {
    essence: number | null;
    gasoil: number | null;
    sortie?: { essence: number | null; gasoil: number | null };
  };
  /** The effective price structures. */
  structures: {
    regime_id: string;
    produit_id: string;
    en_vigueur_le: string;
    prix_vente_detaillant: number;
    perequation_transport: number;
  }[];
  depotId: string | null;
  /** Per normalised name of the file: the chosen record's id, or CREER_LA_FICHE. */
  correspondances?: { clients?: Record<string, string>; transporteurs?: Record<string, string> };
}

export interface NomInconnu {
  /** As first written. */
  nom: string;
  /** Normalised: the key of `correspondances`. */
  cle: string;
  lignes: number;
  premiereLigne: number;
  /** A client's: the destination of its first line, when written. */
  destination?: string;
}
export interface NomsAFaireCorrespondre {
  clients: NomInconnu[];
  transporteurs: NomInconnu[];
}

/** `ligne`: the file's line, the titles being line 1. */
export interface LigneRefusee {
  ligne: number;
  reference: string;
  raison: string;
}
export interface LignePrete {
  ligne: number;
  reference: string;
  donnees: Record<string, string | number | boolean | null>;
}
export interface LigneDejaLa {
  ligne: number;
  reference: string;
}
export interface CompteRendu {
  /** The lines not entirely blank. */
  lues: number;
  pretes: LignePrete[];
  refusees: LigneRefusee[];
  deja: LigneDejaLa[];
}

/** New row ids are drawn by the domain from the platform's secure random source. */
export interface ContexteDeLImport {
  abonneId: string;
  maintenant: string;
  /** Groups the notes of one import: required for notes. */
  repriseId?: string;
  /** The records the import created, by "client:{nom normalisé}" and "transporteur:{nom normalisé}". */
  fichesCreees?: Record<string, string>;
}

export let SORTES_DE_REPRISE: SorteDeReprise[] = [];
export let SORTES_IMPORTABLES: SorteDeReprise[] = [];
export let LIBELLE_SORTE_DE_REPRISE = {} as Record<SorteDeReprise, string>;
export let TABLE_DE_REPRISE = {} as Record<SorteDeReprise, string>;
export let CHAMPS_DE_REPRISE = {} as Record<SorteDeReprise, ChampDeReprise[]>;
export let LIBELLE_ETAT_DE_COLONNE = {} as Record<EtatDeColonne, string>;
export let ORDRE_CONSEILLE_DE_LA_REPRISE = '';
export let NE_PAS_REPRENDRE = '';
export let CREER_LA_FICHE = '';
export let REGIME_DES_BONS_REPRIS = '';
quandCharge(() => {
  SORTES_DE_REPRISE = appeler('SORTES_DE_REPRISE');
  SORTES_IMPORTABLES = appeler('SORTES_IMPORTABLES');
  LIBELLE_SORTE_DE_REPRISE = appeler('LIBELLE_SORTE_DE_REPRISE');
  TABLE_DE_REPRISE = appeler('TABLE_DE_REPRISE');
  CHAMPS_DE_REPRISE = appeler('CHAMPS_DE_REPRISE');
  LIBELLE_ETAT_DE_COLONNE = appeler('LIBELLE_ETAT_DE_COLONNE');
  ORDRE_CONSEILLE_DE_LA_REPRISE = appeler('ORDRE_CONSEILLE_DE_LA_REPRISE');
  NE_PAS_REPRENDRE = appeler('NE_PAS_REPRENDRE');
  CREER_LA_FICHE = appeler('CREER_LA_FICHE');
  REGIME_DES_BONS_REPRIS = appeler('REGIME_DES_BONS_REPRIS');
});

/** "N° du Bon" → "n du bon": how titles and names are compared. */
export const normaliser = (texte: string): string => appeler('normaliser', texte);
export const lireCsv = (texte: string): LignesDuFichier => appeler('lireCsv', texte);
/** The spreadsheet letter of a 0-based column. */
export const lettreDeColonne = (rang: number): string => appeler('lettreDeColonne', rang);
export const reconnaitreLesColonnes = (sorte: SorteDeReprise, entetes: readonly string[]): Correspondance =>
  appeler('reconnaitreLesColonnes', sorte, entetes);
export const etatDeLaColonne = (reconnu: string | null, choisi: string | null): EtatDeColonne =>
  appeler('etatDeLaColonne', reconnu, choisi);
export const phraseDesColonnes = (etats: readonly EtatDeColonne[]): string => appeler('phraseDesColonnes', etats);
export const champsManquants = (sorte: SorteDeReprise, correspondance: Correspondance): ChampDeReprise[] =>
  appeler('champsManquants', sorte, correspondance);
/** A day of a file as yyyy-mm-dd, or null. */
export const dateDuFichier = (texte: string): string | null => appeler('dateDuFichier', texte);
/** "38 000,0" → 38000; a decimal value gives null. */
export const entierDuFichier = (texte: string): number | null => appeler('entierDuFichier', texte);
export const nomsAFaireCorrespondre = (
  fichier: LignesDuFichier,
  correspondance: Correspondance,
  connu: ConnuPourLaReprise,
): NomsAFaireCorrespondre => appeler('nomsAFaireCorrespondre', fichier, correspondance, connu);
export const controlerLaReprise = (
  sorte: SorteDeReprise,
  fichier: LignesDuFichier,
  correspondance: Correspondance,
  connu: ConnuPourLaReprise,
): CompteRendu => appeler('controlerLaReprise', sorte, fichier, correspondance, connu);
export const libelleDeLImport = (sorte: SorteDeReprise, pretes: number): string =>
  appeler('libelleDeLImport', sorte, pretes);
export const phraseDejaDansAmbrelune = (lignes: number): string => appeler('phraseDejaDansAmbrelune', lignes);
/** The records a batch of notes creates first, and the created records so far (for the next batch). */
export const fichesACreerDeLaReprise = (
  pretes: readonly LignePrete[],
  contexte: ContexteDeLImport,
): { ecritures: Ecriture[]; fichesCreees: Record<string, string> } =>
  appeler('fichesACreerDeLaReprise', pretes, contexte);
export const ecrituresDeLaReprise = (
  sorte: SorteDeReprise,
  pretes: readonly LignePrete[],
  contexte: ContexteDeLImport,
): Ecriture[] => appeler('ecrituresDeLaReprise', sorte, pretes, contexte);
export const ecrituresDAnnulationDeLaReprise = (bonsIds: readonly string[]): Ecriture[] =>
  appeler('ecrituresDAnnulationDeLaReprise', bonsIds);

/**
 * Computed in the worker (`calculDuTravailleur`): the notes' rows (`annee`, `numero`) and the received
 * invoices' rows (`emetteur`, `numero`) → the keys of `bonsExistants` and `facturesExistantes`.
 */
export const clesDejaDansAmbrelune = 'clesDejaDansAmbrelune';

/** A note import: `le` its earliest `repris_le`; `citee`: a note of it is on an invoice, a payment or a charge. */
export interface RepriseDeBons {
  id: string;
  nombre: number;
  le: string;
  /** "{prefixe}/{yy}/{nnn}" of the lowest and highest number. */
  premier: string;
  dernier: string;
  citee: boolean;
}

/**
 * Computed in the worker: the rows of the notes taken over (`reprise_id`, `repris_le`, `annee`, `numero`,
 * `prefixe`, `cite`) → RepriseDeBons[], most recent first.
 */
export const reprisesDeBons = 'reprisesDeBons';

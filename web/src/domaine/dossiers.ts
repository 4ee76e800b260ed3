// The supply files as the reception zone reads them (`DossierVu`), the reception list over them, and the
// lots of the zone's seven writes. The reads are computed in the worker, beside the rows; each lot is the
// C++ function of the same name.
import type {
  LigneBonsLivraison,
  LigneDossiersReception,
  LigneFacturesRecues,
  LigneGaranties,
  LigneProduits,
  LigneProformas,
  LigneReceptions,
} from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler } from './module';
import type { EtatDossier, EtatEtape, RefusArrivee } from './receptions';
import type { SommierVu } from './sommiers';

/** A note that draws on a sommier, as the zone cites it. */
export type BonDuSommierDuDossier = Pick<LigneBonsLivraison, 'id' | 'numero' | 'annee' | 'sommier_id' | 'quantite_litres' | 'date_bon'>;

export type SommierDuDossier = SommierVu & {
  /** The notes not cancelled that draw on it, by year then number. */
  bons: BonDuSommierDuDossier[];
  /** "Fermé", "Épuisé", "Écart avec la SGP", "Bas", "Ouvert depuis octobre", "Ouvert, pas encore utilisé" or "Ouvert". */
  etat: string;
  enEcart: boolean;
};

export interface DossierVu {
  dossier: LigneDossiersReception;
  produit: LigneProduits;
  /** The ships that brought its sommiers, the first arrived first. */
  receptions: LigneReceptions[];
  reception: LigneReceptions | null;
  nom: string;
  autresDeLaDemande: LigneDossiersReception[];
  proforma: LigneProformas | null;
  garantie: LigneGaranties | null;
  sommiers: SommierDuDossier[];
  recu: number;
  solde: number;
  etapes: EtatEtape[];
  franchies: number;
  incomplet: boolean;
  etat: EtatDossier;
  enEcart: SommierDuDossier | null;
  facture: LigneFacturesRecues | null;
  factures: LigneFacturesRecues[];
  attendu: number | null;
  produitBas: boolean;
  dernierBon: BonDuSommierDuDossier | null;
}

/**
 * The `DossierVu` list in the list's order, null until the company's settings row is read. Computed in the
 * worker (`calculDuTravailleur`) over the files, the receptions, the products, the proformas, the
 * guarantees, the notes drawing on a sommier, the sommiers with their balances, the received invoices, the
 * settings rows, the latest statement's lines, the depot exit price of each product and the day.
 */
export const dossiersVus = 'dossiersVus';

/** A sommier as the arrival form reads it: without its notes, `fige` when a note draws on it. */
export type SommierDeLArrivee = Omit<SommierDuDossier, 'bons'> & { fige: boolean };
export type DossierDeLArrivee = Omit<DossierVu, 'sommiers' | 'dernierBon'> & { sommiers: SommierDeLArrivee[] };

/** The files as the arrival form reads them, computed in the worker over `dossiersVus`; null while not ready. */
export const dossiersDeLArrivee = 'dossiersDeLArrivee';

/** A pill as the card shows it: its text, tone and icon. */
export interface PastilleDuDossier {
  texte: string;
  ton: 'ok' | 'al' | 'er' | 'at' | 'pe';
  icone: 'coche' | 'alerte' | 'horloge' | 'bateau';
}

/**
 * A line of a step on the card. `geste`: the step's form in place ("formulaire", whose `droite` is shown only
 * to whoever cannot enter), "Compléter" for a missing paper, or the link to an example of arrival.
 */
export interface LigneDEtape {
  titre: string;
  petit: string | null;
  valeur: string | null;
  pastille: PastilleDuDossier | null;
  droite: string | null;
  gris: boolean;
  geste: 'formulaire' | 'completer' | 'exemple' | null;
}

/** Where a link of the panel leads: the file's received invoices, its ship's arrival (for whoever enters), or a file. */
export type LienDuPanneau =
  | { texte: string; vers: 'factures' | 'dossier'; id: string }
  | { texte: string; vers: 'arrivee'; id: string; bateau: string };

/** The panel beside the card: SONAP's invoice, why a file awaiting its ship presses, or the other open files. */
export interface PanneauDuDossier {
  titre: string;
  phrase: string | null;
  lignes: { libelle: string; sous: string | null; valeur: string }[];
  titreDesAutresFactures: string | null;
  autresFactures: string[];
  texte: string | null;
  dossiers: { id: string; nom: string; detail: string; ton: 'ok' | 'al' | 'er' | 'pe'; icone: 'horloge' | 'alerte' | 'sommiers' }[] | null;
  /** What says there is no other open file. */
  vide: string | null;
  liens: LienDuPanneau[];
}

export interface FicheDuDossier {
  /** Null when no file has that id (and then nothing below is there). */
  dossier: DossierVu | null;
  /** The file whose arrival shows how one is entered (another of its product with a ship), or null. */
  exemple: string | null;
  /** The sum of the `attendu` of the request's files when every one is known, else null. */
  attenduDeLaDemande: number | null;
  tete: {
    /** The file's own pill, or its state's (`PastilleEtat`). */
    pastille: PastilleDuDossier | { etat: EtatDossier };
    incomplet: { texte: string; titre: string } | null;
    /** "Bateau arrivé le 02/11/2026 · 2 sommiers de gasoil, 688 800 L en tout", or null without ship. */
    phrase: string | null;
    /** The step thread's name. */
    avancement: string;
  };
  /** Under "Le dossier". */
  sousTitre: string;
  /** The lines of each of the six steps. */
  etapes: LigneDEtape[][];
  /** "de gasoil". */
  du: string;
  /** The request's products with their articles, this file's first; null for a file alone. */
  produitsDeLaDemande: string | null;
  panneau: PanneauDuDossier;
}

/**
 * One file's card, computed in the worker over `dossiersVus`, the file's id, the depot exit price of each
 * product, the payments of the file's received invoices, the settings rows and the day; null while not ready.
 */
export const ficheDuDossier = 'ficheDuDossier';

export type OngletReceptions = 'tous' | 'en_cours' | 'ouverts' | 'clos';

/** A cell's text, grey when it says there is nothing. */
export interface CelluleDeReception {
  texte: string;
  gris: boolean;
}

export interface LigneDeReception {
  id: string;
  nom: string;
  sous: string | null;
  pretention: CelluleDeReception;
  validee: CelluleDeReception;
  valideeLe: string | null;
  garantie: { libelle: string; ton: 'ok' | 'al' } | null;
  sommiers: CelluleDeReception;
  recu: string | null;
  solde: CelluleDeReception;
  /** `incomplet`, or the file's state. */
  etape: EtatDossier | 'incomplet';
  franchies: number;
  /** "3 sur 6". */
  avancement: string;
}

export interface ChiffreDeReception {
  libelle: string;
  valeur: string;
  detail: string;
  /** Where the figure leads: the first file in progress (else the list), or the sommiers. */
  vers?: { ecran: 'reception' | 'receptions' | 'sommiers'; id?: string };
}

export interface ListeDesReceptions {
  chiffres: ChiffreDeReception[];
  compteurs: Record<OngletReceptions, number>;
  groupes: { cle: string; titre: string; lignes: LigneDeReception[] }[];
  pied: { etapes: string; conversion: string };
}

/** The reception list for a tab, computed in the worker over `dossiersVus`, the tab and the day; null while not ready. */
export const listeDesReceptions = 'listeDesReceptions';

/** "l'essence", "le gasoil". */
export const leProduit = (nom: string): string => appeler('leProduit', nom);

// The lots of the zone's writes: new ids are drawn by the caller.

export interface ProduitDemande {
  produitId: string;
  tonnes: number;
}
/** `ids`: one per product, in order. */
export const lotCreerDemande = (
  produits: readonly ProduitDemande[],
  le: string | null,
  contexte: ContexteEcriture,
  ids: readonly string[],
  demandeId: string,
): Ecriture[] => appeler('lotCreerDemande', produits, le, contexte, ids, demandeId);
export const lotEnregistrerPretention = (dossierId: string, tonnes: number, le: string | null): Ecriture[] =>
  appeler('lotEnregistrerPretention', dossierId, tonnes, le);
export const lotEnregistrerValidation = (dossierId: string, tonnes: number, le: string | null): Ecriture[] =>
  appeler('lotEnregistrerValidation', dossierId, tonnes, le);

export interface CibleProforma {
  proformaId: string | null;
  dossierId: string;
  demandeId: string | null;
  pourLaDemande: boolean;
}
export interface SaisieProforma {
  numero: string | null;
  le: string | null;
  montant: number;
}
export interface CibleGarantie {
  garantieId: string | null;
  dossierId: string;
  demandeId: string | null;
  pourLaDemande: boolean;
}
export interface SaisieGarantie {
  montant: number;
  banque: string | null;
  le: string;
}
/** `id`: the new proforma's, unused when `cible.proformaId` corrects a stored one. */
export const lotEnregistrerProforma = (
  cible: CibleProforma,
  saisie: SaisieProforma,
  contexte: ContexteEcriture,
  id: string,
): Ecriture[] => appeler('lotEnregistrerProforma', cible, saisie, contexte, id);
export const lotObtenirGarantie = (
  cible: CibleGarantie,
  saisie: SaisieGarantie,
  contexte: ContexteEcriture,
  id: string,
): Ecriture[] => appeler('lotObtenirGarantie', cible, saisie, contexte, id);
export const lotRemettreGarantie = (garantieId: string, le: string): Ecriture[] =>
  appeler('lotRemettreGarantie', garantieId, le);

export interface LigneArriveeSaisie {
  /** The stored sommier's, when the arrival is read again. */
  id: string | null;
  code: string;
  reference: string | null;
  litres: number | null;
  ouvertLe: string | null;
}
export interface BlocArriveeSaisi {
  dossierId: string;
  produitId: string;
  lignes: readonly LigneArriveeSaisie[];
  /** A product with no request typed: the arrival creates its file. */
  creerDossier: boolean;
}
export interface SaisieArrivee {
  bateau: string;
  arriveeLe: string;
  depotId: string | null;
  receptionId: string | null;
  blocs: readonly BlocArriveeSaisi[];
  codesDejaPris: readonly string[];
}
export type SommierAvant = Pick<SommierVu, 'code' | 'reference_sgp' | 'quantite_litres' | 'ouvert_le'>;
export interface BateauAvant {
  bateau: string;
  arrivee_le: string;
  depot_id: string | null;
}
export interface ArriveeConstruite {
  refus: RefusArrivee | null;
  lot: Ecriture[];
  receptionId: string;
  crees: string[];
}
/** `ids`: fresh ids, the reception's first when the ship arrives, then one per line without id. */
export const lotEnregistrerArrivee = (
  saisie: SaisieArrivee,
  avant: Readonly<Record<string, SommierAvant>>,
  bateau: BateauAvant | null,
  contexte: ContexteEcriture,
  ids: readonly string[],
): ArriveeConstruite => appeler('lotEnregistrerArrivee', saisie, avant, bateau, contexte, ids);

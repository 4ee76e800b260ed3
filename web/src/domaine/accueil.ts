// The marketer's home and header search, typed: each computed in the database worker beside the rows
// (`calculDuTravailleur`) and answering what its screen shows. The names are the C++ functions of the bridge.
import type { Pastille } from './bons';
import { appeler } from './module';
import type { LigneReglagesMarketeur } from './catalogue';

export interface TuileDesSommiers {
  produit: 'essence' | 'gasoil';
  libelle: string;
  valeur: string;
  bas: boolean;
  detail: string;
}
export interface LigneDeCommandeATraiter {
  id: string;
  ton: 'pe' | 'al';
  icone: 'bon-commande' | 'sommiers';
  titre: string;
  detail: string;
  /** One note suffices and the order is not partly served: the home offers its new note. */
  nouveauBon: boolean;
}
export interface LigneDeBonEnCours {
  id: string;
  numero: string;
  date: string;
  lieu: string;
  sous: string;
  pastille: Pastille;
  /** Days since delivered and signed, for a note awaiting its return slip. */
  jours: string | null;
}
export interface EcranDAccueil {
  /** Neither sommier nor note: the first-use page stands in for the dashboard. */
  rienEncore: boolean;
  date: string;
  sommiers: TuileDesSommiers[];
  perequation: { libelle: string; valeur: string; reste: { sens: string; montant: string } | null };
  factures: { libelle: string; valeur: string; retard: boolean; detail: string };
  commandes: { nombre: number; lignes: LigneDeCommandeATraiter[] };
  bonsEnCours: { nombre: number; lignes: LigneDeBonEnCours[] };
  premiere: {
    /** Steps 1 to 4 done. */
    etapes: [boolean, boolean, boolean, boolean];
    /** The rank (from 0) of the current step: never the take-over's. */
    courante: 0 | 1 | 3 | null;
    sommiers: { libelle: string; valeur: string | null }[];
    perequation: string | null;
    factures: string;
    bonsEnCours: number;
  };
}
/**
 * Over the settings' rows, the products, the sommiers with their balances, the latest statement's lines,
 * the orders to serve, the clients, the carriers, the notes of `lignesDesBonsVus`, the effective
 * destinations, the received invoices and their payments, the balance with the State and the day.
 */
export const ecranDAccueil = 'ecranDAccueil';

export type GenreDeResultat =
  | 'bon'
  | 'commande'
  | 'client'
  | 'sommier'
  | 'transporteur'
  | 'facture_client'
  | 'facture_transporteur'
  | 'facture_recue';
export interface ResultatDeRecherche {
  genre: GenreDeResultat;
  id: string;
  titre: string;
  /** The title in figure type. */
  mono: boolean;
  detail: string;
}
export interface GroupeDeRecherche {
  cle: 'bons' | 'commandes' | 'clients' | 'sommiers' | 'transporteurs' | 'factures';
  titre: string;
  compte: string;
  nombre: number;
  /** "Voir les {n} dans la liste", for a group with a list and more results than it shows. */
  voirTout: string | null;
  /** Its first results. */
  lignes: ResultatDeRecherche[];
}
export interface RechercheDuMarketeur {
  /** The query, trimmed. */
  requete: string;
  titre: string;
  chapeau: string;
  /** With a query and no result. */
  vide: string | null;
  groupes: GroupeDeRecherche[];
}
/**
 * Over the notes of `lignesDesBonsVus`, the orders, clients, stations, sommiers with their balances,
 * carriers, client, carrier and received invoices and the settings' rows: the texts the search matches in,
 * reduced once for every query.
 */
export const textesDeLaRecherche = 'textesDeLaRecherche';
/** Over the same rows, `textesDeLaRecherche` over them and the query. */
export const rechercheDuMarketeur = 'rechercheDuMarketeur';

/** "Seuils : écart 500 L, sommier bas 20 000 L, rappel 7 jours avant l'échéance", from the settings row. */
export const seuilsDesAlertes = (reglages: LigneReglagesMarketeur): string => appeler('seuilsDesAlertes', reglages);
/** " 2 alertes rappelées : la première revient le 16/11." over the days the alerts set aside come back; "" for none. */
export const alertesRappelees = (retours: readonly string[]): string => appeler('alertesRappelees', retours);

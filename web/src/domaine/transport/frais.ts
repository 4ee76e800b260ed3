// Travel costs: the allowance of each destination, and what the fuel stations are owed for vouchers.
import type { LigneEtapesForfait, LigneForfaitsVoyage, LignePaiementsStationsCarburant } from '../catalogue';
import type { ContexteEcriture, Ecriture } from '../ecriture';
import { appeler } from '../module';
import type { ColonnesDuVoyage } from './colonnes';
import { type AvancementVoyage, type CarburantEn, type ForfaitDeDestination, forfaitDeDestination, type FraisAu } from './voyages';

// Travel costs.

export interface LigneDeForfait {
  destinationId: string;
  forfait: ForfaitDeDestination;
  /** The total is 0: no litres, no road expenses. */
  pasRegle: boolean;
}
export type ForfaitNomme = { nom: string; forfait: Pick<ForfaitDeDestination, 'total'> };

export const ligneDeForfait = (
  destinationId: string,
  forfait: Pick<LigneForfaitsVoyage, 'frais_route'> | null,
  etapes: Parameters<typeof forfaitDeDestination>[1],
  prixLitre: number,
): LigneDeForfait => appeler('ligneDeForfait', destinationId, forfait, etapes, prixLitre);
/** Highest total first, then by name in French order. */
export const ordreDesForfaits = <L extends ForfaitNomme>(lignes: readonly L[]): L[] =>
  appeler('ordreDesForfaits', lignes);
export const forfaitLePlusEleve = <L extends ForfaitNomme>(lignes: readonly L[]): L | null =>
  appeler('forfaitLePlusEleve', lignes);
export const valeurDeLEtape = (litres: number, prixLitre: number): number =>
  appeler('valeurDeLEtape', litres, prixLitre);
export const forfaitsRemis = (
  voyages: readonly (ColonnesDuVoyage<'annule_le' | 'forfait_litres' | 'forfait_prix_litre' | 'forfait_frais_route'> & {
    forfait_compte?: boolean;
  })[],
): number => appeler('forfaitsRemis', voyages);

// What the fuel stations are owed for vouchers.

export interface BonsDeLaStation {
  litres: number;
  utilises: number;
  paye: number;
  aPayer: number;
  /** The trips whose vouchers it took. */
  voyages: string[];
}
export const bonsDesStations = (
  voyages: readonly (AvancementVoyage &
    ColonnesDuVoyage<'id' | 'carburant_en' | 'forfait_prix_litre'> & { forfait_compte?: boolean })[],
  etapes: readonly { voyage_id: string; station_carburant_id: string | null; litres: number }[],
  paiements: readonly Pick<LignePaiementsStationsCarburant, 'station_carburant_id' | 'montant' | 'annule_le'>[],
): Record<string, BonsDeLaStation> => appeler('bonsDesStations', voyages, etapes, paiements);
/**
 * Computed in the worker (`calculDuTravailleur`): `bonsDesStations` over the trips as stored (`id`,
 * `trajet_id`, `cree_le`, the progress columns, `carburant_en`, the allowance's columns), each run's
 * allowance counting once, their stages and the payments → `Record<station id, BonsDeLaStation>`.
 */
export const bonsDesStationsDesVoyages = 'bonsDesStationsDesVoyages';

// The trips each allowance line names.

export interface VoyageNomme {
  id: string;
  numero_bon: string;
}
/** What one allowance key (a destination's id, or "unique" for every trip) holds of the trips. */
export interface VoyagesDuForfait {
  /** Not cancelled, by note number. */
  voyages: VoyageNomme[];
  /** What their allowances add up to. */
  remis: number;
  /** The months of their notes ("yyyy-mm"), in order. */
  mois: string[];
  /** Those not loaded yet. */
  aCharger: VoyageNomme[];
}
/**
 * Computed in the worker (`calculDuTravailleur`) over every trip (`id`, `numero_bon`, `date_bon`,
 * `destination_id`, `trajet_id`, `cree_le`, the progress columns, `forfait_litres`, `forfait_prix_litre`,
 * `forfait_frais_route`) → `Record<string, VoyagesDuForfait>`, each run's allowance counted once.
 */
export const voyagesDesForfaits = 'voyagesDesForfaits';
/** "Forfaits remis" over the lines shown: the amount and the line under it. */
export const forfaitsRemisDesLignes = (entrees: readonly VoyagesDuForfait[]): { montant: number; detail: string } =>
  appeler('forfaitsRemisDesLignes', entrees);

// The allowance form.

export interface EtapeDuFormulaire {
  id: string | null;
  rang: number;
  libelle: string;
  lieu: string | null;
  station_carburant_id: string | null;
  /** As typed. */
  litres: string;
  /** Its stored row; null when new. */
  avant: Pick<LigneEtapesForfait, 'libelle' | 'station_carburant_id' | 'litres'> | null;
}
/** One line of the allowance form as typed. */
export interface LigneDuFormulaireForfaits {
  cle: string;
  nom: string;
  id: string | null;
  destination_id: string | null;
  /** The stored values; null for a new allowance. */
  avant: Pick<LigneForfaitsVoyage, 'frais_route' | 'carburant_en' | 'prime' | 'frais_mission'> | null;
  frais_route: string;
  carburant_en: CarburantEn;
  prime: string;
  frais_mission: string;
  etapes: EtapeDuFormulaire[];
}
/** One allowance as the form hands it over: each value null when unchanged, only the new or changed stages. */
export interface SaisieForfait {
  id: string | null;
  destination_id: string | null;
  frais_route: number | null;
  carburant_en: CarburantEn | null;
  prime: number | null;
  frais_mission: number | null;
  etapes: (Pick<LigneEtapesForfait, 'rang' | 'libelle' | 'lieu' | 'station_carburant_id' | 'litres'> & { id: string | null })[];
}
/** The form read line by line: the first amount that does not read, or the allowances to write and their keys. */
export const saisiesDesForfaits = (
  lignes: readonly LigneDuFormulaireForfaits[],
  fraisReels: boolean,
): { erreur: string } | { saisies: SaisieForfait[]; cles: string[] } => appeler('saisiesDesForfaits', lignes, fraisReels);

// The travel-costs gestures.

/** `ids`: one per new allowance and new stage, in order. */
export const lotForfaits = (saisies: readonly SaisieForfait[], contexte: ContexteEcriture, ids: readonly string[]): Ecriture[] =>
  appeler('lotForfaits', saisies, contexte, ids);
export const lotForfaitPar = (reglagesId: string, valeur: 'destination' | 'unique'): Ecriture[] =>
  appeler('lotForfaitPar', reglagesId, valeur);
export const lotFraisAu = (reglagesId: string, valeur: FraisAu): Ecriture[] =>
  appeler('lotFraisAu', reglagesId, valeur);
export interface PaiementStationSaisi {
  station_carburant_id: string;
  date_paiement: string;
  /** Null when it does not read: the rule says why. */
  montant: number | null;
  note: string;
}
export const lotPaiementStation = (saisie: PaiementStationSaisi, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotPaiementStation', saisie, contexte, id);
export const lotAnnulerPaiementStation = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotAnnulerPaiementStation', id, motif, contexte);
export const lotCreerStationCarburant = (
  saisie: { nom: string; localite: string; telephone: string },
  contexte: ContexteEcriture,
  id: string,
): Ecriture[] => appeler('lotCreerStationCarburant', saisie, contexte, id);
/**
 * What the allowance form offers to add: the destinations whose depot is that of a marketer served or of the
 * destination of a delivered station, without a line yet (`cles`), by name in French order.
 */
export const destinationsAAjouter = <D extends { id: string; depot_id: string; nom: string }>(
  destinations: readonly D[],
  marketeurs: readonly { depot_id: string | null }[],
  stations: readonly { destination_id: string | null }[],
  cles: readonly string[],
): D[] => appeler('destinationsAAjouter', destinations, marketeurs, stations, cles);

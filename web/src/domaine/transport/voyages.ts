// Trips: where a trip stands, its figures, the travel allowance with the one allowance a run pays, what a
// truck's trips leave, and months.
import type { LigneEtapesForfait, LigneForfaitsVoyage, LigneReglagesTransport } from '../catalogue';
import { appeler, quandCharge } from '../module';
import type { ColonnesDuVoyage } from './colonnes';

export type EtapeVoyage = 'annule' | 'a_charger' | 'en_route' | 'retour_attendu' | 'termine';
export type CarburantEn = 'bons' | 'argent';
export type FraisAu = 'forfait' | 'frais_reels';

/** What the stage of a trip is computed from. */
export type AvancementVoyage = ColonnesDuVoyage<
  'charge_litres' | 'charge_le' | 'depote_litres' | 'depote_le' | 'bon_signe' | 'retour_remis_le' | 'annule_le'
>;
export type VoyageLivre = AvancementVoyage & ColonnesDuVoyage<'date_bon'>;

/** What the yield of a trip is computed from. */
export type VoyagePourRapport = ColonnesDuVoyage<
  | 'litres_bon'
  | 'tarif_destination'
  | 'forfait_litres'
  | 'forfait_prix_litre'
  | 'forfait_frais_route'
  | 'charge_litres'
  | 'depote_litres'
  | 'contre_plein_litres'
> &
  Partial<
    ColonnesDuVoyage<'contre_plein_regle_sur_place' | 'prime' | 'frais_mission' | 'frais_au' | 'avance' | 'frais_reels'>
  > & {
    /** False on a note of a run that does not carry the run's allowance. */
    forfait_compte?: boolean;
  };

export type VoyageDuTrajet = ColonnesDuVoyage<
  'id' | 'trajet_id' | 'annule_le' | 'cree_le' | 'forfait_litres' | 'forfait_prix_litre' | 'forfait_frais_route'
>;

export interface EtapeDeForfait {
  rang: number;
  libelle: string;
  lieu: string | null;
  litres: number;
  station_carburant_id?: string;
}

export interface ForfaitDeDestination {
  litres: number;
  prixLitre: number;
  fraisRoute: number;
  etapes: EtapeDeForfait[];
  carburant: number;
  total: number;
}

/** What a new trip to a destination copies: the allowance, then how it is paid. */
export interface ForfaitPropose extends ForfaitDeDestination {
  carburantEn: CarburantEn;
  /** Its total is above zero. */
  regle: boolean;
  /** The company's single allowance is in use. */
  unique: boolean;
  prime: number;
  fraisMission: number;
  /** Today's setting, which the trip will keep. */
  fraisAu: FraisAu;
}

export interface Depotage {
  manquant: number;
  contrePleinPropose: number;
}

export interface RapportDuVoyage {
  transport: number;
  carburant: number;
  frais: number;
  paie: number;
  auxFraisReels: boolean;
  fraisConnus: boolean;
  manquantACharge: number;
  reste: number;
}

export let RETOUR_DU_VOYAGE_EN_RETARD_JOURS = 0;
export let CARBURANT_EN: CarburantEn[] = [];
export let FRAIS_AU: FraisAu[] = [];
/** The key of the single allowance, the one with no destination. */
export let FORFAIT_UNIQUE = '';
export let COLONNES_DE_LA_PAIE: ('prime' | 'frais_mission' | 'avance')[] = [];
quandCharge(() => {
  RETOUR_DU_VOYAGE_EN_RETARD_JOURS = appeler('RETOUR_DU_VOYAGE_EN_RETARD_JOURS');
  CARBURANT_EN = appeler('CARBURANT_EN');
  FRAIS_AU = appeler('FRAIS_AU');
  FORFAIT_UNIQUE = appeler('FORFAIT_UNIQUE');
  COLONNES_DE_LA_PAIE = appeler('COLONNES_DE_LA_PAIE');
});

// Where a trip stands.

export const etapeVoyage = (voyages: readonly AvancementVoyage[]): EtapeVoyage[] => appeler('etapeVoyage', voyages);
/** `depote_le`, else `charge_le`, else `date_bon`. */
export const jourLivreDuVoyage = (voyages: readonly VoyageLivre[]): string[] => appeler('jourLivreDuVoyage', voyages);
export const retourDuVoyageEnRetard = (
  voyages: readonly VoyageLivre[],
  aujourdhui: string,
  seuil?: number | null,
): boolean[] => appeler('retourDuVoyageEnRetard', voyages, aujourdhui, seuil ?? null);
export const depotageAConfirmer = (voyages: readonly AvancementVoyage[]): boolean[] =>
  appeler('depotageAConfirmer', voyages);
/** `surUneFacture`: one flag per trip, in the same order. */
export const voyageFacturable = (voyages: readonly AvancementVoyage[], surUneFacture: readonly boolean[]): boolean[] =>
  appeler('voyageFacturable', voyages, surUneFacture);
export const numeroCourtDuBon = (numero: string): string => appeler('numeroCourtDuBon', numero);
/** "Station de la Minière" → "Minière". */
export const nomCourtStation = (nom: string): string => appeler('nomCourtStation', nom);

// Its figures.

export const manquantVoyage = (
  voyages: readonly ColonnesDuVoyage<'charge_litres' | 'depote_litres'>[],
): (number | null)[] => appeler('manquantVoyage', voyages);
export const transportAFacturer = (
  voyages: readonly ColonnesDuVoyage<'litres_bon' | 'tarif_destination'>[],
): number[] => appeler('transportAFacturer', voyages);
export const contrePleinEnFrancs = (litres: number, prixLitre: number): number =>
  appeler('contrePleinEnFrancs', litres, prixLitre);
export const calculerDepotage = (chargeLitres: number, depoteLitres: number): Depotage =>
  appeler('calculerDepotage', chargeLitres, depoteLitres);
export const manquantResteACharge = (voyage: VoyagePourRapport, prixLitre: number): number =>
  appeler('manquantResteACharge', voyage, prixLitre);
export const rapportDuVoyage = (voyage: VoyagePourRapport, prixLitre: number): RapportDuVoyage =>
  appeler('rapportDuVoyage', voyage, prixLitre);

// The allowance.

export const forfaitDeDestination = (
  forfait: Pick<LigneForfaitsVoyage, 'frais_route'> | null,
  etapes: readonly Pick<LigneEtapesForfait, 'rang' | 'libelle' | 'lieu' | 'litres' | 'station_carburant_id'>[],
  prixLitre: number,
): ForfaitDeDestination => appeler('forfaitDeDestination', forfait, etapes, prixLitre);
export const totalDuForfait = (
  voyages: readonly ColonnesDuVoyage<'forfait_litres' | 'forfait_prix_litre' | 'forfait_frais_route'>[],
): number[] => appeler('totalDuForfait', voyages);
/** `reglages`: the settings row, or null without one. */
export const forfaitPropose = (
  forfaits: readonly LigneForfaitsVoyage[],
  etapes: readonly LigneEtapesForfait[],
  reglages: Pick<LigneReglagesTransport, 'forfait_par' | 'frais_au' | 'prix_litre_bons_carburant'> | null,
  destinationId: string,
): ForfaitPropose => appeler('forfaitPropose', forfaits, etapes, reglages, destinationId);
/** The ids of the trips whose allowance counts, one per run. */
export const forfaitsQuiComptent = (voyages: readonly VoyageDuTrajet[]): string[] =>
  appeler('forfaitsQuiComptent', voyages);

// What a truck's trips leave: the driver's pay and the road deducted, no shortage.

export type VoyagePourReste = ColonnesDuVoyage<
  'litres_bon' | 'tarif_destination' | 'forfait_litres' | 'forfait_prix_litre' | 'forfait_frais_route'
> &
  Partial<ColonnesDuVoyage<'prime' | 'frais_mission' | 'frais_au' | 'avance' | 'frais_reels' | 'annule_le'>> & {
    forfait_compte?: boolean;
  };

export const forfaitDuVoyage = (voyages: readonly VoyagePourReste[]): number[] => appeler('forfaitDuVoyage', voyages);
export const resteDuVoyage = (voyages: readonly VoyagePourReste[]): number[] => appeler('resteDuVoyage', voyages);
/** Cancelled trips left out. */
export const resteDesVoyages = (voyages: readonly VoyagePourReste[]): number => appeler('resteDesVoyages', voyages);

// Months ("AAAA-MM").

export const moisDe = (jour: string): string => appeler('moisDe', jour);
/** "2026-11" → "Novembre 2026". */
export const libelleMois = (mois: string): string => appeler('libelleMois', mois);
export const finDuMois = (jour: string): string => appeler('finDuMois', jour);

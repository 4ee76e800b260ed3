// Travel costs: the allowance of each destination, and what the fuel stations are owed for vouchers.
import type { LigneForfaitsVoyage, LignePaiementsStationsCarburant } from '../catalogue';
import { appeler } from '../module';
import type { ColonnesDuVoyage } from './colonnes';
import { type AvancementVoyage, type ForfaitDeDestination, forfaitDeDestination } from './voyages';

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

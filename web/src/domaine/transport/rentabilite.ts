// The trips' profitability.
import { appeler } from '../module';
import type { ColonnesDuVoyage } from './colonnes';
import type { VoyagePourRapport } from './voyages';

// Profitability.

export type VoyageARentabiliser = VoyagePourRapport &
  ColonnesDuVoyage<'id' | 'date_bon' | 'annule_le' | 'marketeur_client_id'>;
export interface LigneDeRentabilite<V extends VoyageARentabiliser = VoyageARentabiliser> {
  voyage: V;
  litres: number;
  transport: number;
  paie: number;
  forfait: number;
  fraisAuRetour: boolean;
  manquantACharge: number;
  reste: number;
  prevu: boolean;
  auDepotage: boolean;
  auChauffeur: number;
  surPlace: number;
}
export interface TotauxDeRentabilite {
  voyages: number;
  litres: number;
  transport: number;
  paie: number;
  forfait: number;
  manquantACharge: number;
  reste: number;
}
export interface FaitEtPrevu {
  fait: TotauxDeRentabilite;
  prevu: TotauxDeRentabilite;
}
export interface GroupeDeRentabilite<V extends VoyageARentabiliser = VoyageARentabiliser> extends FaitEtPrevu {
  cle: string;
  lignes: LigneDeRentabilite<V>[];
  totaux: TotauxDeRentabilite;
}

/** `prixParMarketeur`: each marketer's shortage price per litre (centimes), 0 for one absent. */
export const lignesDeRentabilite = <V extends VoyageARentabiliser>(
  voyages: readonly V[],
  prixParMarketeur: Readonly<Record<string, number>>,
): LigneDeRentabilite<V>[] => appeler('lignesDeRentabilite', voyages, prixParMarketeur);
export const totauxDeRentabilite = (lignes: readonly LigneDeRentabilite[]): TotauxDeRentabilite =>
  appeler('totauxDeRentabilite', lignes);
export const faitEtPrevu = (lignes: readonly LigneDeRentabilite[]): FaitEtPrevu => appeler('faitEtPrevu', lignes);
export const moinsRentable = <V extends VoyageARentabiliser>(
  lignes: readonly LigneDeRentabilite<V>[],
): LigneDeRentabilite<V> | null => appeler('moinsRentable', lignes);
/** "prévu", "à perte", "prévu, à perte" or null, one per row. */
export const noteDuReste = (lignes: readonly LigneDeRentabilite[]): (string | null)[] => appeler('noteDuReste', lignes);
/** `cles`: the key of each row, in order; groups follow `ordre`. */
export const grouperLaRentabilite = <V extends VoyageARentabiliser>(
  lignes: readonly LigneDeRentabilite<V>[],
  cles: readonly string[],
  ordre: readonly string[],
): GroupeDeRentabilite<V>[] => appeler('grouperLaRentabilite', lignes, cles, ordre);

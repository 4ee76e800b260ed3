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

/** A tile of the profitability screen: its amount, its done and planned lines, the line under them. */
export interface TuileDeRentabilite {
  valeur: string;
  lignes: string[];
  sous: string;
  negatif: boolean;
}
/** One trip's row of the profitability table, written. */
export interface LigneDeLaRentabilite {
  id: string;
  numero: string;
  sousNumero: string;
  camion: string;
  sousCamion: string;
  litres: string;
  transport: string;
  paie: string;
  sousPaie: string;
  /** "au dépotage" (shown grey) while the shortage is known only at unloading. */
  manquant: string;
  auDepotage: boolean;
  sousManquant: string[];
  reste: string;
  negatif: boolean;
  note: string | null;
}
/** The profitability screen as the worker computes it (`ecranDeLaRentabilite`). */
export interface EcranDeLaRentabilite {
  vide: string | null;
  tuiles: {
    reste: TuileDeRentabilite;
    transport: TuileDeRentabilite;
    paie: TuileDeRentabilite;
    moinsRentable: { id: string; valeur: string; phrase: string; aPerte: boolean } | null;
  };
  /** The groups of the page's rows, each titled over the whole group. */
  groupes: { cle: string; titre: string; lignes: LigneDeLaRentabilite[] }[];
  pieds: { libelle: string; litres: string; transport: string; paie: string; manquant: string; reste: string; negatif: boolean }[];
  note: string;
  total: number;
  page: number;
  pages: number;
}
export type GroupementDeLaRentabilite = 'mois' | 'camion';

/** Computed in the worker over `voyagesDeLaListe` → every trip's row, reduced to what the screen writes of its trip. */
export const rentabiliteDesVoyages = 'rentabiliteDesVoyages';
/** Computed in the worker over `rentabiliteDesVoyages`, the grouping and the page asked → EcranDeLaRentabilite. */
export const ecranDeLaRentabilite = 'ecranDeLaRentabilite';

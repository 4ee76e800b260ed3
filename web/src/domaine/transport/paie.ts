// The driver's pay.
import type { LigneChauffeurs, LigneReglementsChauffeur } from '../catalogue';
import { appeler } from '../module';
import type { ColonnesDuVoyage } from './colonnes';
import type { AvancementVoyage } from './voyages';

export interface ReglementDuVoyage {
  reglement_id: string;
  date_reglement: string;
  du: number;
  frais_reels: number;
  retenu: number;
  retenu_litres: number;
}
/** A trip as the pay reads it. */
export type VoyageDuChauffeur = AvancementVoyage &
  ColonnesDuVoyage<
    | 'id'
    | 'numero_bon'
    | 'date_bon'
    | 'destination_id'
    | 'contre_plein_litres'
    | 'forfait_litres'
    | 'forfait_prix_litre'
    | 'forfait_frais_route'
    | 'prime'
    | 'frais_mission'
    | 'frais_au'
    | 'avance'
    | 'frais_reels'
  > &
  Partial<ColonnesDuVoyage<'contre_plein_regle_sur_place'>> & {
    /** The marketer's shortage price per litre, centimes. */
    prix_contre_plein: number;
    forfait_compte?: boolean;
    reglements?: ReglementDuVoyage[];
  };
export interface ResteARegler {
  du: number;
  fraisReels: number;
  retenu: number;
  retenuLitres: number;
}
export type ReglementDuChauffeur = Pick<
  LigneReglementsChauffeur,
  'id' | 'date_reglement' | 'salaire_mois' | 'salaire_montant' | 'verse' | 'solde_reporte'
> &
  Partial<Pick<LigneReglementsChauffeur, 'cree_le'>>;
export type PaieDuChauffeur = Pick<LigneChauffeurs, 'mode_paie' | 'salaire_mensuel'>;
export type EtatDecompte = 'prevu' | 'a_regler' | 'regle';
export interface LigneDecompte<V extends VoyageDuChauffeur = VoyageDuChauffeur> {
  voyage: V;
  mois: string;
  remis: number;
  du: number;
  fraisReels: number | null;
  retenu: number | null;
  reste: ResteARegler;
  net: number;
  etat: EtatDecompte;
  reglee_le: string | null;
  compte: boolean;
  aSonRetour: boolean;
}
export interface SalaireDuMois {
  mois: string;
  montant: number;
  le: string;
  echu: boolean;
}
export interface DecompteChauffeur<V extends VoyageDuChauffeur = VoyageDuChauffeur> {
  lignes: LigneDecompte<V>[];
  aRegler: LigneDecompte<V>[];
  aSonRetour: LigneDecompte<V>[];
  salaire: SalaireDuMois | null;
  /** Positive owed to him, negative owed by him. */
  report: number;
  aVerser: number;
  aQuelqueChose: boolean;
  dernierReglementLe: string | null;
  reglements: ReglementDuChauffeur[];
}
export interface ReglementAPoser {
  lignes: { voyage_id: string; du: number; frais_reels: number; retenu: number; retenu_litres: number }[];
  salaire: { mois: string; montant: number } | null;
  total: number;
  verse: number;
  solde_reporte: number;
}

export const duDuVoyage = (voyages: readonly VoyageDuChauffeur[]): number[] => appeler('duDuVoyage', voyages);
export const ecartDesFraisReels = (voyages: readonly VoyageDuChauffeur[]): (number | null)[] =>
  appeler('ecartDesFraisReels', voyages);
export const litresRetenus = (voyages: readonly VoyageDuChauffeur[]): (number | null)[] =>
  appeler('litresRetenus', voyages);
export const remisPourLaRoute = (voyages: readonly VoyageDuChauffeur[]): number[] =>
  appeler('remisPourLaRoute', voyages);
/** Against `lignes`, by default the trip's own `reglements`. */
export const resteARegler = (
  voyage: VoyageDuChauffeur,
  lignes?: readonly Pick<ReglementDuVoyage, 'du' | 'frais_reels' | 'retenu_litres'>[],
): ResteARegler => appeler('resteARegler', voyage, lignes ?? null);
export const netDuReste = (reste: ResteARegler): number => appeler('netDuReste', reste);
export const lignesDeDecompte = <V extends VoyageDuChauffeur>(voyages: readonly V[]): LigneDecompte<V>[] =>
  appeler('lignesDeDecompte', voyages);
export const moisSuivant = (mois: string): string => appeler('moisSuivant', mois);
export const salaireARegler = (
  paie: PaieDuChauffeur,
  reglements: readonly Pick<ReglementDuChauffeur, 'salaire_mois'>[],
  aujourdhui: string,
): SalaireDuMois | null => appeler('salaireARegler', paie, reglements, aujourdhui);
export const reglementsDansLOrdre = <R extends ReglementDuChauffeur>(reglements: readonly R[]): R[] =>
  appeler('reglementsDansLOrdre', reglements);
export const decompteChauffeur = <V extends VoyageDuChauffeur>(
  voyages: readonly V[],
  paie: PaieDuChauffeur,
  aujourdhui: string,
  reglements: readonly ReglementDuChauffeur[],
): DecompteChauffeur<V> => appeler('decompteChauffeur', voyages, paie, aujourdhui, reglements);
/** What settling writes, or null when nothing is to settle. */
export const reglementDuDecompte = (
  decompte: DecompteChauffeur,
  choix: { voyages: readonly string[]; salaire: boolean; verse: number },
): ReglementAPoser | null => appeler('reglementDuDecompte', decompte, choix);
/** The total when positive, else 0. */
export const versePropose = (total: number): number => appeler('versePropose', total);
export const reglesDuMois = (
  lignes: readonly LigneDecompte[],
  reglements: readonly ReglementDuChauffeur[],
  mois: string,
): { jours: string[]; verse: number; avecSalaire: boolean } | null => appeler('reglesDuMois', lignes, reglements, mois);
export const lignesParMois = <V extends VoyageDuChauffeur>(
  lignes: readonly LigneDecompte<V>[],
): { mois: string; lignes: LigneDecompte<V>[] }[] => appeler('lignesParMois', lignes);

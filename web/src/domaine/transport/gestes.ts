// The trip gestures' lots, typed: what the user enters on a trip, and the lot each gesture writes given
// the stored rows it depends on. New ids are drawn by the caller; each is the C++ function of the same name.
import type { LigneBonsLivraison, LigneCamions, LigneEtapesVoyage, LigneVoyages } from '../catalogue';
import type { ContexteEcriture, Ecriture } from '../ecriture';
import { appeler } from '../module';
import type { CarburantEn, FraisAu } from './voyages';

/** A voucher stage as typed: without `id` for a new stage. */
export interface EtapeSaisie {
  id?: string | null;
  rang: number;
  libelle: string;
  lieu: string | null;
  station_carburant_id: string | null;
  litres: number;
}

/** The allowance a trip keeps. */
export interface ForfaitSaisi {
  /** All stages together. */
  litres: number;
  /** The vouchers' price per litre, centimes. */
  prixLitre: number;
  fraisRoute: number;
  carburantEn: CarburantEn;
  etapes: EtapeSaisie[];
}

export interface PaieSaisie {
  prime: number;
  fraisMission: number;
  fraisAu: FraisAu;
  avance: number;
}

/** The paper note, then the truck and driver; days as `AAAA-MM-JJ`. */
export type SaisieVoyage = Pick<
  LigneVoyages,
  | 'marketeur_client_id'
  | 'numero_bon'
  | 'date_bon'
  | 'station_id'
  | 'destination_id'
  | 'depot_id'
  | 'produit_id'
  | 'litres_bon'
  | 'camion_id'
  | 'chauffeur_id'
  | 'depart_prevu_le'
  | 'trajet_id'
  | 'tarif_destination'
> & { forfait: ForfaitSaisi; paie: PaieSaisie };

/** A truck and its current meter. */
export interface CompteurDuCamion {
  id: string;
  kilometrage: number | null;
}

export interface SaisieChargement {
  charge_litres: number;
  charge_le: string;
  km_depart: number | null;
  bons_carburant_remis: boolean;
  /** Null: not handed yet. */
  frais_route_remis_le: string | null;
  camion: CompteurDuCamion | null;
  /** What the truck's card says of the reading: "au départ pour Siguiri". */
  circonstance: string;
}

export interface SaisieDepotage {
  depote_litres: number;
  depote_le: string;
  contre_plein_litres: number;
  contre_plein_regle_sur_place: boolean;
  bon_signe: boolean;
}

export interface SaisieRetour {
  retour_remis_le: string;
  retour_recu_par: string | null;
  km_retour: number | null;
  camion: CompteurDuCamion | null;
  circonstance: string;
}

/** The stored truck whose meter a gesture may move, or null. */
type CamionStocke = Pick<LigneCamions, 'id' | 'kilometrage'> | null;
type BonStocke = LigneBonsLivraison | null;

/** `ids`: the trip's, then one per stage of its allowance. */
export const lotCreerVoyage = (saisie: SaisieVoyage, contexte: ContexteEcriture, ids: readonly string[]): Ecriture[] =>
  appeler('lotCreerVoyage', saisie, contexte, ids);
export const lotChargement = (voyageId: string, saisie: Omit<SaisieChargement, 'camion'>, camion: CamionStocke): Ecriture[] =>
  appeler('lotChargement', voyageId, saisie, camion);
export const lotDepotage = (
  voyage: LigneVoyages,
  saisie: SaisieDepotage,
  bon: BonStocke,
  /** This device's kind. */
  genreAppareil: 'poste' | 'telephone',
  contexte: ContexteEcriture,
): Ecriture[] => appeler('lotDepotage', voyage, saisie, bon, genreAppareil, contexte);
export const lotFraisRemis = (voyageId: string, jour: string): Ecriture[] => appeler('lotFraisRemis', voyageId, jour);
export const lotBonSigne = (voyage: LigneVoyages, bon: BonStocke, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotBonSigne', voyage, bon, contexte);
export const lotRetourRemis = (
  voyage: LigneVoyages,
  saisie: Omit<SaisieRetour, 'camion'>,
  bon: BonStocke,
  camion: CamionStocke,
  contexte: ContexteEcriture,
): Ecriture[] => appeler('lotRetourRemis', voyage, saisie, bon, camion, contexte);
export const lotAnnulerVoyage = (voyageId: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotAnnulerVoyage', voyageId, contexte);
export const lotRetourEnAttente = (voyageId: string): Ecriture[] => appeler('lotRetourEnAttente', voyageId);
export const lotCorrigerPaie = (voyageId: string, prime: number, fraisMission: number, avance: number): Ecriture[] =>
  appeler('lotCorrigerPaie', voyageId, prime, fraisMission, avance);
export const lotFraisReels = (voyageId: string, francs: number): Ecriture[] => appeler('lotFraisReels', voyageId, francs);
/** `ids`: one per new stage, in order. */
export const lotCorrigerForfait = (
  voyageId: string,
  forfait: ForfaitSaisi,
  etapesAvant: readonly LigneEtapesVoyage[],
  prime: number | null,
  fraisMission: number | null,
  contexte: ContexteEcriture,
  ids: readonly string[],
): Ecriture[] => appeler('lotCorrigerForfait', voyageId, forfait, etapesAvant, prime, fraisMission, contexte, ids);

// Words of the haulier's sentences.

/** "la Minoterie de Dubréka"; a name that does not begin with a kind of place stays as it is. */
export const auLieu = (station: { nom: string }): string => appeler('auLieu', station);
/** Where an unloading took place: the site, the station's short name or its locality; "" without station. */
export const lieuDuDepotage = (station: { nom: string; genre: string; localite: string | null } | null): string =>
  appeler('lieuDuDepotage', station);
/** "d'essence", "de gasoil". */
export const deProduit = (nom: string): string => appeler('deProduit', nom);

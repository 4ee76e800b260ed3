// The fleet as the truck screens read it, computed in the worker beside the trips, and the lots of the truck
// gestures.
import type { LigneCamions, LigneChauffeurs, LigneDocumentsCamion } from '../catalogue';
import type { ContexteEcriture, Ecriture } from '../ecriture';
import type { Refus } from '../socle';
import { appeler } from '../module';
import type { CiterneDuCamion, PapierSuivi, Vidange } from './flotte';
import type { CamionVu, VoyageVu } from './vus';

/** A trip as the fleet reads it: its note, figures and stage, with the names it shows. */
export type VoyageDuParc = Pick<
  VoyageVu,
  | 'id' | 'numero_bon' | 'date_bon' | 'camion_id' | 'litres_bon' | 'tarif_destination' | 'forfait_compte' | 'frais_au' | 'frais_reels'
  | 'avance' | 'forfait_litres' | 'forfait_prix_litre' | 'forfait_frais_route' | 'prime' | 'frais_mission' | 'charge_litres'
  | 'depote_litres' | 'annule_le' | 'etape' | 'retourEnRetard'
> & {
  station: { nom: string; localite: string | null } | null;
  destination: { nom: string } | null;
  chauffeur: { id: string; nom: string } | null;
};

/** A truck with what its screens show of it; its trips stay in the worker. */
export type CamionFiche = CamionVu & {
  chauffeur: LigneChauffeurs | null;
  enRoute: VoyageDuParc | null;
  /** The trip to load of the earliest note day. */
  prochain: VoyageDuParc | null;
  suivis: PapierSuivi<LigneDocumentsCamion>[];
  /** Papers expired or within the delay. */
  aRegler: number;
  vidange: Vidange | null;
  reste: number;
  resteFait: number;
  restePrevu: { montant: number; voyages: VoyageDuParc[] };
  citerne: CiterneDuCamion;
  baremageValableJusquau: string | null;
};
export type CamionFicheAvecVoyages = CamionFiche & { voyages: VoyageDuParc[] };
export interface Parc<C extends CamionFiche = CamionFiche> {
  /** Papers to settle first, then an oil change due, then the others, each by registration; deactivated included. */
  camions: C[];
  /** The settings row is there. */
  pret: boolean;
  delaiAlerteJours: number;
  seuilVidangeKm: number;
}

/**
 * Computed in the worker over the company's trucks and the papers (joined as `camionsVus` joins them), the
 * company's drivers, the trips as `voyagesDeLaListe` answers them, the compartment rows, the gauge-line rows,
 * the settings' rows and the day → Parc of CamionFicheAvecVoyages.
 */
export const parc = 'parc';
/** Computed in the worker over `parc` → Parc (its trucks without their trips). */
export const parcSansVoyages = 'parcSansVoyages';

/** A compartment row of the truck form. */
export interface LigneDeCompartiment {
  id?: string;
  nom: string;
  capacite: number | null;
}
export interface SaisieCamion {
  immatriculation: string;
  chauffeur_habituel_id: string | null;
  kilometrage: number | null;
  /** The compartments in order; `id` for a saved one. */
  citerne: LigneDeCompartiment[];
  baremage: { id?: string; compartiment: string; hauteur: number; litres: number }[];
  papiers: { genre: string; valable_jusquau: string }[];
  vidange_tous_les_km: number | null;
  derniere_vidange_km: number | null;
  pneus_changes_le: string | null;
  pneus_prochain_le: string | null;
  pneus_prochain_km: number | null;
  entretien_general_le: string | null;
  entretien_prochain_le: string | null;
  entretien_prochain_km: number | null;
}
export interface SaisiePapier {
  /** A kind of GENRES_PAPIER or a name typed. */
  genre: string;
  delivre_le: string | null;
  valable_jusquau: string;
}
/** Nothing is built when the tank's check refuses it. */
export interface LotDuCamion {
  refus: Refus | null;
  lot: Ecriture[];
}

/** "Le dernier relevé : 120 000 km, le 09/11/2026. Le compteur ne recule pas.", or "Aucun relevé encore sur ce camion." */
export const explicationDuReleve = (camion: Pick<LigneCamions, 'kilometrage' | 'kilometrage_releve_le'>): string =>
  appeler('explicationDuReleve', camion);
/** "RC 4521 AE · l'ancien finit le 30/11/2026 ; sa date reste sur la fiche du camion." */
export const explicationDuRenouvellement = (immatriculation: string, valableJusquau: string): string =>
  appeler('explicationDuRenouvellement', immatriculation, valableJusquau);
/** The rows that count (saved, or with a name or a capacity); an unnamed one takes "C" and its position. */
export const compartimentsDeLaSaisie = (lignes: readonly LigneDeCompartiment[]): LigneDeCompartiment[] =>
  appeler('compartimentsDeLaSaisie', lignes);
/** `ids`: the truck's, then one per compartment, gauge line and paper. */
export const lotCreerCamion = (saisie: SaisieCamion, contexte: ContexteEcriture, ids: readonly string[]): LotDuCamion =>
  appeler('lotCreerCamion', saisie, contexte, ids);
/** `chauffeurAvant`: the former usual driver's row, or null; `ids`: one per new compartment. */
export const lotModifierCamion = (
  id: string,
  saisie: Omit<SaisieCamion, 'papiers' | 'kilometrage' | 'baremage'>,
  chauffeurAvant: LigneChauffeurs | null,
  contexte: ContexteEcriture,
  ids: readonly string[],
): LotDuCamion => appeler('lotModifierCamion', id, saisie, chauffeurAvant, contexte, ids);
export const lotKilometrage = (id: string, kilometrage: number, releveLe: string): Ecriture[] =>
  appeler('lotKilometrage', id, kilometrage, releveLe);
export const lotPapier = (camionId: string, papier: SaisiePapier, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotPapier', camionId, papier, contexte, id);
export const lotRenouvellementEnCours = (papierId: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotRenouvellementEnCours', papierId, contexte);
export const lotRenouvelerPapier = (
  ancien: Pick<LigneDocumentsCamion, 'id' | 'camion_id' | 'genre'>,
  delivreLe: string | null,
  valableJusquau: string,
  contexte: ContexteEcriture,
  id: string,
): Ecriture[] => appeler('lotRenouvelerPapier', ancien, delivreLe, valableJusquau, contexte, id);

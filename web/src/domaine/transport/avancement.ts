// Where a trip stands, as the trip card says it: the header's pills, the four steps of its progress, the
// notes under the header and what an unloading being typed leaves (`avancementDuVoyage`); and its money, the
// driver's costs and what it yields (`coutsDuVoyage`).
import type { TonPastille } from '../bons';
import { appeler } from '../module';
import type { Phrase } from '../socle';
import type { VoyageVu } from './vus';

export interface PastilleDuVoyage {
  texte: string;
  ton: TonPastille;
}

export interface EtapeDeLAvancement {
  libelle: string;
  etat: 'fait' | 'en_cours' | 'a_venir';
  detail: Phrase;
  sousDetail: Phrase | null;
}

export interface ContexteDeLAvancement {
  aujourdhui: string;
  /** The fuel stations, to name a voucher stage's. */
  stationsCarburant: readonly { id: string; nom: string }[];
  /** The marketer's shortage price, centimes; 0 when none. */
  prixContrePlein: number;
  /** Who noted the return slip, from the gesture journal. */
  notePar: string | null;
  /** What the trip's invoice is still to receive. */
  aRecevoir: number | null;
  /** The unloading being typed. */
  depotage: { depote_litres: number | null; contre_plein_litres: number | null; regle_sur_place: boolean } | null;
}

export interface AvancementDuVoyage {
  pastilles: PastilleDuVoyage[];
  /** Loading, on the road, unloading, return slip. */
  etapes: EtapeDeLAvancement[];
  notes: {
    creation: Phrase | null;
    /** The other notes of its run; `ajouter`: a note may still join it. */
    trajet: { autres: { id: string; numero: string }[]; ajouter: boolean } | null;
    retour: Phrase | null;
  };
  depotage: { manquant: PastilleDuVoyage | null; dePlus: Phrase | null; contrePlein: Phrase } | null;
}

export const avancementDuVoyage = (voyage: VoyageVu, contexte: ContexteDeLAvancement): AvancementDuVoyage =>
  appeler('avancementDuVoyage', voyage, contexte);

/** The trip of its card, as the worker joins it from the rows read for it (`ficheDuVoyage`). */
export interface FicheDuVoyage {
  /** Null when this device does not have the trip. */
  voyage: VoyageVu | null;
  /** What the trip's invoice is still to receive; null without invoice. */
  aRecevoir: number | null;
}

/**
 * Computed in the worker over the rows read for one trip (as `voyagesDeLaListe` takes them, the trips being
 * the trip, its run and its invoice's), the trip's stages, the day and the trip's id → FicheDuVoyage.
 */
export const ficheDuVoyage = 'ficheDuVoyage';

/** A row of the trip's money, its amount written in francs. */
export interface LigneDesCouts {
  libelle: string;
  detail: string | null;
  montant: string;
}
export interface CoutsDuVoyage {
  frais: {
    /** A note not carrying its run's allowance names the one that does. */
    ailleurs: string | null;
    lignes: LigneDesCouts[];
  };
  rapport: {
    lignes: (LigneDesCouts & { negatif: boolean })[];
    facture: null | { id: string; numero: string; pastille: PastilleDuVoyage } | { texte: string };
  };
  /** The alert of a trip that costs more than it yields. */
  perte: string | null;
}
export const coutsDuVoyage = (
  voyage: VoyageVu,
  contexte: Pick<ContexteDeLAvancement, 'stationsCarburant' | 'prixContrePlein'>,
): CoutsDuVoyage => appeler('coutsDuVoyage', voyage, contexte);
/** What the driver spent against his advance, as the actual costs' dialog says it. */
export const ecartAvecLAvance = (depense: number, avance: number): LigneDesCouts => appeler('ecartAvecLAvance', depense, avance);

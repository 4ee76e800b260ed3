// Where a trip stands, as the trip card says it: the header's pills, the four steps of its progress, the
// notes under the header and what an unloading being typed leaves (`avancementDuVoyage`).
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

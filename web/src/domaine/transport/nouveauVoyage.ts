// The new trip form: what it reads of the trips (computed in the worker), the checks of what is typed in
// the trip rule's words, what it says of the typed note, truck, allowance and pay, and the confirmation.
import { appeler } from '../module';
import type { CarburantEn, FraisAu } from './voyages';
import type { ModePaie, PapierDuCamion } from './flotte';

/** What the form reads of the trips (`voyagesDuNouveauVoyage`). */
export interface VoyagesDuNouveauVoyage {
  /** The most recent trip on the road of each truck, by truck id: its note number. */
  camionsEnRoute: Record<string, string>;
  chauffeursEnRoute: Record<string, string>;
  /** The run the new note joins, when the trip asked heads one still to load or on the road. */
  tete: {
    id: string;
    numero_bon: string;
    marketeur_client_id: string;
    produit_id: string;
    depot_id: string;
    camion_id: string;
    chauffeur_id: string;
    depart_prevu_le: string | null;
  } | null;
}

/** Computed in the worker over `voyagesDeLaListe` and the id of the run's head (or null) → VoyagesDuNouveauVoyage. */
export const voyagesDuNouveauVoyage = 'voyagesDuNouveauVoyage';

/** What the form holds, as typed ('' for none). */
export interface NouveauVoyageSaisi {
  marketeur_client_id: string;
  numero_bon: string;
  date_bon: string;
  station_id: string;
  destination_id: string;
  produit_id: string;
  litres_bon: string;
  depot_id: string;
  depart_prevu_le: string;
  camion_id: string;
  chauffeur_id: string;
  frais_au: FraisAu;
  carburant_en: CarburantEn;
  /** Each stage's typed litres. */
  etapes: string[];
  frais_route: string;
  /** Null while the driver's mode is unknown. */
  mode_paie: ModePaie | null;
  /** The bonus or the mission costs, for the driver's mode. */
  paie: string;
  avance: string;
}

export interface ContexteDuNouveauVoyage {
  destination: { nom: string; tarif: number } | null;
  produit: string | null;
  camion: { immatriculation: string; capacite_litres: number | null; papiers: PapierDuCamion[] } | null;
  /** Of the allowance proposed for the destination. */
  forfait: { regle: boolean; unique: boolean } | null;
  /** The vouchers' price, centimes. */
  prixLitre: number;
  aujourdhui: string;
  delaiPapiers: number;
}

export interface LigneDuNouveauVoyage {
  libelle: string;
  detail: string | null;
  montant: string;
}

export interface ChiffresDuNouveauVoyage {
  litres: number | null;
  /** "tarif 1 140 le litre" under the destination. */
  tarif: string | null;
  /** "Essence, 40 000 L" once litres and destination are given. */
  produit: string | null;
  transport: { montant: string; detail: string } | null;
  citerne: string | null;
  /** The truck's expired papers, each as its pill says it. */
  papiers: string[];
  /** The expired-paper question's text. */
  question: string | null;
  /** The stages' litres together, an unreadable one as 0; 0 at actual costs. */
  litresDuForfait: number;
  /** Null at actual costs or without destination. */
  forfait: { sansForfait: string | null; carburant: LigneDuNouveauVoyage; total: string } | null;
  rapport: { lignes: LigneDuNouveauVoyage[]; reste: string; alerte: string | null };
}

/** Each field at fault, by column (the pay's is `prime` or `frais_mission`). */
export const problemesDuNouveauVoyage = (saisie: NouveauVoyageSaisi): Partial<Record<string, string>> =>
  appeler('problemesDuNouveauVoyage', saisie);
export const chiffresDuNouveauVoyage = (saisie: NouveauVoyageSaisi, contexte: ContexteDuNouveauVoyage): ChiffresDuNouveauVoyage =>
  appeler('chiffresDuNouveauVoyage', saisie, contexte);
/** "Voyage enregistré : bon de livraison KVR/26/036, 40 000 L.". */
export const confirmationDuVoyage = (numero: string, litres: number): string => appeler('confirmationDuVoyage', numero, litres);

// The trip list, typed: computed in the database worker beside the trips (`calculDuTravailleur`), it answers
// the page of rows its screen shows with the tiles, the tab counters, the filter menus' choices and the
// empty table's sentence. The names are the C++ functions of the bridge.
import type { TonPastille } from '../bons';
import type { ChoixDuFiltre } from '../listes';
import type { Periode } from '../socle';

export type OngletListeVoyages = 'tous' | 'en_cours' | 'a_retourner' | 'a_facturer' | 'termines' | 'annules';

export interface ChoixDeLaListeDesVoyages {
  periode: Periode;
  recherche: string;
  onglet: OngletListeVoyages;
  camion: string | null;
  chauffeur: string | null;
  destination: string | null;
}

export interface TuileDeLaListeDesVoyages {
  libelle: string;
  valeur: string;
  phrase: string;
  /** The sentence comes with the alert icon. */
  alerte: boolean;
  /** The only trip it counts, the list on a tab, or the profitability. */
  vers: { ecran: 'voyage'; id: string } | { ecran: 'onglet'; onglet: OngletListeVoyages } | { ecran: 'rentabilite' };
}

export interface LigneDeLaListeDesVoyages {
  id: string;
  numero: string;
  sousNumero: string;
  station: string;
  sousStation: string;
  camion: { id: string; texte: string } | null;
  chauffeur: { id: string; texte: string } | null;
  litres: string;
  sousLitres: string;
  /** "manquant 300 L" when the shortage is above zero. */
  manquant: string | null;
  etape: { libelle: string; ton: TonPastille; horloge: boolean; sous: string };
  facture: { id: string; numero: string } | null;
  sousFacture: string;
  factureGrisee: boolean;
}

/** One page of the trip list, as the worker computes it (`pageDeLaListeDesVoyages`). */
export interface PageDeLaListeDesVoyages {
  tuiles: TuileDeLaListeDesVoyages[];
  compteurs: Record<OngletListeVoyages, number>;
  choix: { camion: ChoixDuFiltre[]; chauffeur: ChoixDuFiltre[]; destination: ChoixDuFiltre[] };
  /** Why the table is empty: `nouveau`, no trip at all; `toutePeriode`, offer the whole period; `effacer`, the search. */
  vide: { phrase: string; nouveau: boolean; toutePeriode: boolean; effacer: boolean } | null;
  /** The rows kept by the choices, every page. */
  total: number;
  /** From 1, within the pages. */
  page: number;
  pages: number;
  lignes: LigneDeLaListeDesVoyages[];
}

/**
 * Computed in the worker from the rows of the list's statements: the trips (most recent note first), the
 * invoice lines not taken off, the invoices, the payments not cancelled, the stations, destinations, trucks,
 * drivers and marketers, the settings' rows, the network's structure of essence in force and its overrides,
 * and the day → the trips as `voyagesVus` answers them, without their stages.
 */
export const voyagesDeLaListe = 'voyagesDeLaListe';

/** Computed in the worker over `voyagesDeLaListe` → CompteursDesVoyages: what the menu counts. */
export const compteursDesVoyages = 'compteursDesVoyages';
export interface CompteursDesVoyages {
  /** Trips to load or on the road. */
  enCours: number;
  aFacturer: number;
}
/**
 * Computed in the worker over `voyagesDeLaListe` → the trips whose return slip is awaited (the only ones an
 * alert names), as the alerts read them (DonneesAlertesTransport's `voyages`).
 */
export const voyagesDesAlertes = 'voyagesDesAlertes';

/** Computed in the worker over `voyagesDeLaListe`, the choices, the day and the page asked → PageDeLaListeDesVoyages. */
export const pageDeLaListeDesVoyages = 'pageDeLaListeDesVoyages';

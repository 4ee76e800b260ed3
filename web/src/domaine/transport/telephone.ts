// The haulier's phone wording and what its phone screens read, typed. The wording phrases figures where the
// phone says them in fewer words than the office; the screens' reads are computed in the database worker
// (`calculDuTravailleur`) over the trips, invoices, drivers and fleet as the lists read them. The names are
// the C++ functions of the bridge.
import type { TonPastille } from '../bons';
import { appeler } from '../module';
import type { AlerteTransport } from './alertes';
import type { VoyageVu } from './vus';

/** A row of a truck's phone card; `km`: a distance written in figures after `sous`. */
export interface LigneDeCamion {
  cle: string;
  titre: string;
  sous: string;
  km?: string;
  pastille: { ton: 'er' | 'al' | 'ok'; icone: 'attention' | 'horloge' | 'alerte' | 'coche'; libelle: string; km?: boolean };
}

export interface LignesDuCamionAuTelephone {
  lignes: LigneDeCamion[];
  /** Its papers, oil change and maintenances to settle. */
  aRegler: number;
  /** Its valid papers when some papers are to settle, else 0. */
  autresValables: number;
}

/** What a truck's phone card is computed from: the fleet's truck (its papers followed, oil change, meter). */
export interface CamionAuTelephone {
  suivis: readonly unknown[];
  vidange: unknown;
  kilometrage: number | null;
}

export const lieuDuVoyageEnListe = (station: { nom: string; localite: string | null } | null): string =>
  appeler('lieuDuVoyageEnListe', station);
/** Null when none; `livreLe`: the delivery day. */
export const phraseDesBonsARetourner = (bons: readonly { numero: string; livreLe: string }[], aujourdhui: string): string | null =>
  appeler('phraseDesBonsARetourner', bons, aujourdhui);
export const phraseDesVoyagesEnCours = (voyages: readonly { numero: string; enRoute: boolean }[]): string =>
  appeler('phraseDesVoyagesEnCours', voyages);
/** Null when no truck has papers to settle. */
export const phraseDesPapiersAReglerAuTelephone = (camions: readonly { immatriculation: string; aRegler: number }[]): string | null =>
  appeler('phraseDesPapiersAReglerAuTelephone', camions);
export const phraseDesBonsAFacturerAuTelephone = (prets: readonly string[], enRoute: readonly string[]): string =>
  appeler('phraseDesBonsAFacturerAuTelephone', prets, enRoute);
export const tonDuGroupeDeFactures = (etats: readonly string[]): 'al' | 'ok' | 'pe' => appeler('tonDuGroupeDeFactures', etats);
/** `alertes`: the day's alerts of that truck (its tyres and general maintenance count). */
export const lignesDuCamionAuTelephone = (camion: CamionAuTelephone, alertes: readonly AlerteTransport[]): LignesDuCamionAuTelephone =>
  appeler('lignesDuCamionAuTelephone', camion, alertes);
export const phraseDesAutresPapiers = (nombre: number): string => appeler('phraseDesAutresPapiers', nombre);

/** A trip or invoice row of a phone card; `chauffeur`: the driver to call. */
export interface LigneDuTelephone {
  id: string;
  titre: string;
  sous: string;
  pastille: { libelle: string; ton: TonPastille };
  chauffeur: { nom: string; telephone: string | null } | null;
}

/** A tile's figure (a count, or francs without "GNF") and its line. */
export interface TuileDuTelephone {
  valeur: string;
  phrase: string;
}

export interface AccueilDuTelephone {
  enCours: TuileDuTelephone;
  /** `alerte`: the line names the notes awaited. */
  aRetourner: TuileDuTelephone & { alerte: boolean };
  voyagesEnCours: { nombre: number; lignes: LigneDuTelephone[] };
  aFacturer: TuileDuTelephone;
  aRecevoir: TuileDuTelephone;
  chauffeurs: TuileDuTelephone;
  /** `alerte`: some papers are to settle. */
  papiers: { phrase: string; alerte: boolean };
}
/**
 * Computed in the worker over the trips as `voyagesDeLaListe` answers them, the invoices as
 * `facturesDeLaListe` does, the drivers as `chauffeursVus` does, the fleet as `parcSansVoyages` does, and the
 * day → AccueilDuTelephone.
 */
export const accueilDuTelephone = 'accueilDuTelephone';

export type ListeDesVoyagesAuTelephone = 'en_cours' | 'a_retourner' | 'termines';
export interface VoyagesDuTelephone {
  titre: string;
  nombre: number;
  lignes: LigneDuTelephone[];
  page: number;
  pages: number;
}
/** Computed in the worker over `voyagesDeLaListe`, the list, the day and the page → VoyagesDuTelephone. */
export const voyagesDuTelephone = 'voyagesDuTelephone';

export type GroupementDesFacturesAuTelephone = 'mois' | 'camion';
export interface FacturesDuTelephone {
  groupes: { titre: string; nombre: number; ton: 'al' | 'ok' | 'pe'; lignes: LigneDuTelephone[] }[];
  aFacturer: TuileDuTelephone;
  /** The rows over every group, an invoice of two trucks counting twice. */
  total: number;
  page: number;
  pages: number;
}
/** Computed in the worker over `facturesDeLaListe`, `voyagesDeLaListe`, the grouping and the page → FacturesDuTelephone. */
export const facturesDuTelephone = 'facturesDuTelephone';

/** A figure of the phone's trip card; `ton` null without colour. */
export interface ChiffreDuVoyage {
  libelle: string;
  valeur: string;
  ton: 'er' | 'ok' | null;
}
export interface ChiffresDuVoyageAuTelephone {
  voyage: ChiffreDuVoyage[];
  /** Null before loading. */
  depotage: ChiffreDuVoyage[] | null;
}
export interface SaisieDuDepotageAuTelephone {
  manquant: { texte: string; ton: 'er' | 'ok' } | null;
  /** The litres charged to the driver, as typed or the shortage; null with `manquant`. */
  contrePlein: number | null;
  retenus: string | null;
  dePlus: string | null;
  /** The box "Réglé sur place au gérant" is offered. */
  regleSurPlace: boolean;
}
export const chiffresDuVoyageAuTelephone = (voyage: VoyageVu): ChiffresDuVoyageAuTelephone =>
  appeler('chiffresDuVoyageAuTelephone', voyage);
export const saisieDuDepotageAuTelephone = (
  voyage: VoyageVu,
  saisie: { depote: number | null; contrePlein: number | null; regleSurPlace: boolean },
): SaisieDuDepotageAuTelephone => appeler('saisieDuDepotageAuTelephone', voyage, saisie);
export const depotageEnregistreAuTelephone = (
  voyage: VoyageVu,
  depotage: { depote_litres: number; contre_plein_litres: number; contre_plein_regle_sur_place: boolean },
): string => appeler('depotageEnregistreAuTelephone', voyage, depotage);

// The haulier's home, alert list and search as the worker computes them for their screens.
import type { Phrase } from '../socle';
import type { AlerteDeLaListe, AlerteTransport } from './alertes';

/** Where a figure or a gesture of the home leads. */
export type VersDeLAccueil =
  | { ecran: 'voyage'; id: string }
  | { ecran: 'voyages'; onglet: string }
  | { ecran: 'nouvelle' }
  | { ecran: 'factures'; onglet: string };
export interface TuileDeLAccueil {
  libelle: string;
  valeur: string;
  phrase: string;
  /** The sentence is a warning. */
  alerte: boolean;
  vers: VersDeLAccueil;
}
export interface LigneAFaire {
  id: string;
  ton: 'at' | 'pe' | 'al' | 'er';
  icone: 'horloge' | 'camion-route' | 'document' | 'facture';
  titre: Phrase;
  detail: string;
  gestes: { libelle: string; vers: VersDeLAccueil }[];
}
/** Computed in the worker over `voyagesDeLaListe`, `facturesDeLaListe` and the day → AccueilTransport. */
export const accueilTransport = 'accueilTransport';
export interface AccueilTransport {
  /** "Lundi 9 novembre 2026 · vos voyages, …". */
  introduction: string;
  /** In progress, to return, to invoice, to receive. */
  tuiles: TuileDeLAccueil[];
  aFaire: LigneAFaire[];
}

/**
 * Computed in the worker over the settings' rows, the trucks, their papers, the drivers, `voyagesDesAlertes` and
 * the day → AlertesTransportDuJour, null while the settings row is missing.
 */
export const alertesTransportDuJour = 'alertesTransportDuJour';
export interface AlertesTransportDuJour {
  alertes: AlerteTransport[];
  liste: AlerteDeLaListe[];
}

export interface LigneDesAlertes {
  cle: string;
  nature: AlerteDeLaListe['nature'];
  cible: string;
  ton: 'er' | 'al';
  icone: 'attention' | 'cloche' | 'alerte' | 'personne' | 'horloge';
  mot: string;
  titre: Phrase;
  detail: Phrase;
  /** A paper alert, which the renewal gesture quiets. */
  papier: boolean;
  ouvrir: { ecran: 'voyage' | 'chauffeur' | 'camion'; id: string; libelle: string } | null;
}
/** Computed in the worker over `alertesTransportDuJour`, the person's reminders, the settings and the day. */
export const ecranDesAlertes = 'ecranDesAlertes';
export interface EcranDesAlertes {
  aTraiter: LigneDesAlertes[];
  seuils: string;
  vide: { titre: string; phrase: string } | null;
  avis: string;
}
/** Computed in the worker over `alertesTransportDuJour`, the person's reminders and the day. */
export const papiersEtEntretiens = 'papiersEtEntretiens';
export interface PapiersEtEntretiens {
  lignes: {
    cle: string;
    ton: 'er' | 'al';
    icone: 'attention' | 'horloge' | 'personne' | 'alerte' | 'document';
    titre: Phrase;
    detail: Phrase;
    voir: { ecran: 'chauffeur' | 'camion'; id: string };
  }[];
  vide: string | null;
}

/** Computed in the worker over the trips, invoices, trucks, drivers, marketers and stations: what the search reads. */
export const indexDeLaRecherche = 'indexDeLaRecherche';
/** Computed in the worker over `indexDeLaRecherche` and the query → RechercheTransport. */
export const rechercheTransport = 'rechercheTransport';
export interface ResultatDeRecherche {
  id: string;
  titre: string;
  mono: boolean;
  detail: string;
  vers: { ecran: 'voyage' | 'camion' | 'chauffeur' | 'marketeur' | 'station' | 'facture'; id: string };
}
export interface RechercheTransport {
  /** The query, trimmed. */
  q: string;
  titre: string;
  phrase: string;
  vide: string | null;
  groupes: {
    cle: 'voyages' | 'camions' | 'chauffeurs' | 'marketeurs' | 'factures';
    titre: string;
    compte: string;
    total: number;
    lien: string | null;
    resultats: ResultatDeRecherche[];
  }[];
}

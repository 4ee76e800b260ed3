// What the truck list and the truck card show, computed in the worker over the fleet.
import type { LigneDocumentsCamion } from '../catalogue';
import { appeler } from '../module';
import type { AlerteTransport } from './alertes';

type Ton = 'at' | 'pe' | 'al' | 'er' | 'ok';
export interface PastilleDuCamion {
  texte: string;
  ton: Ton;
}
export interface ChiffreDesCamions {
  libelle: string;
  valeur: string;
  ligne: string;
  ton: 'er' | 'al' | 'ok' | null;
  /** Where it leads; null for nowhere. */
  vers: { ecran: 'camion' | 'voyage'; id: string } | { ecran: 'camions' | 'voyages' } | null;
}
export interface LigneDeLaListeDesCamions {
  id: string;
  immatriculation: string;
  chauffeur: { id: string; nom: string } | null;
  /** "3 compartiments". */
  compartiments: string;
  /** "36 000 L". */
  capacite: string;
  ouIlEst: { pastille: PastilleDuCamion; detail: string | null };
  papiers: { pastille: PastilleDuCamion; detail: string | null };
  entretiens: { pastille: PastilleDuCamion; detail: string | null };
  kilometrage: { valeur: string; releve: string | null } | null;
}
export interface ListeDesCamions {
  chiffres: ChiffreDesCamions[];
  lignes: LigneDeLaListeDesCamions[];
  desactives: { id: string; immatriculation: string }[];
  aSuivre: { nombre: number; note: string; alertes: { camionId: string; ton: 'er' | 'al'; titre: string; detail: string }[] };
}
export interface FicheDuCamion {
  id: string;
  immatriculation: string;
  actif: boolean;
  kilometrage: number | null;
  kilometrage_releve_le: string | null;
  chauffeur: { id: string; nom: string } | null;
  pastilles: PastilleDuCamion[];
  lead: string;
  papiers: {
    lignes: {
      papier: LigneDocumentsCamion;
      libelle: string;
      gras: boolean;
      delivre: string | null;
      ancien: string | null;
      valable: string;
      etat: PastilleDuCamion;
      renouveler: boolean;
    }[];
    note: string;
  };
  compteur: { valeur: string; releve: string | null } | null;
  entretiens: { libelle: string; texte: string; pastille: PastilleDuCamion }[];
  citerne: {
    compartiments: { nom: string; capacite: string }[];
    /** Two pairs of columns, "Hauteur" and "Litres". */
    extrait: [{ hauteur: string; litres: string }, { hauteur: string; litres: string } | null][] | null;
    note: string | null;
  } | null;
  voyages: {
    titre: string;
    phrase: string;
    lignes: {
      id: string;
      numero: string;
      date: string;
      station: string;
      lieu: string;
      chauffeur: { id: string; nom: string } | null;
      litres: string;
      etape: PastilleDuCamion;
      reste: string;
      /** Not unloaded yet. */
      prevu: boolean;
    }[];
  } | null;
}

/** Computed in the worker over `parc` and the day → ListeDesCamions. */
export const listeDesCamions = 'listeDesCamions';
/** Computed in the worker over `parc`, an id and the day → FicheDuCamion, or null. */
export const ficheDuCamion = 'ficheDuCamion';
/** "citernes de 38 000 L, de 30 000 L et de 25 000 L". */
export const phraseDesCapacites = (capacites: readonly number[]): string => appeler('phraseDesCapacites', capacites);
/** The badge of tyres or general maintenance from the truck's alert of that kind, or null for none. */
export const pastilleDEntretien = (alerte: AlerteTransport | null): PastilleDuCamion => appeler('pastilleDEntretien', alerte);

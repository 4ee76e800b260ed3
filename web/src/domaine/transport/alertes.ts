// The haulier's alerts of the day.
import type { LigneCamions, LigneDocumentsCamion } from '../catalogue';
import { appeler } from '../module';
import type { Phrase } from '../socle';
import type { ColonnesDuVoyage } from './colonnes';
import type { AvancementVoyage } from './voyages';

export type NatureAlerteTransport =
  | 'papier_expire'
  | 'papier_bientot'
  | 'permis'
  | 'vidange'
  | 'pneus'
  | 'entretien'
  | 'bon_de_retour';
export type GraviteAlerteTransport = 'er' | 'al';
export interface AlerteTransport {
  nature: NatureAlerteTransport;
  gravite: GraviteAlerteTransport;
  /** A paper, a truck, a driver, a trip, or "{camion}:{nature}" for tyres and general maintenance. */
  cible: string;
  camionId?: string;
  chauffeurId?: string;
  voyageId?: string;
  titre: Phrase;
  detail: Phrase;
  genre?: string;
  jours?: number;
  km?: number;
  le?: string;
}
export interface SeuilsTransport {
  alerte_papier_jours: number;
  alerte_vidange_km: number;
  retour_en_retard_jours?: number | null;
}
export interface DonneesAlertesTransport {
  aujourdhui: string;
  seuils: SeuilsTransport;
  camions: readonly (Pick<
    LigneCamions,
    | 'id'
    | 'immatriculation'
    | 'kilometrage'
    | 'derniere_vidange_km'
    | 'vidange_tous_les_km'
    | 'pneus_prochain_le'
    | 'pneus_prochain_km'
    | 'entretien_prochain_le'
    | 'entretien_prochain_km'
  > &
    Partial<Pick<LigneCamions, 'actif'>>)[];
  /** The current papers only. */
  papiers: readonly Pick<
    LigneDocumentsCamion,
    'id' | 'camion_id' | 'genre' | 'valable_jusquau' | 'renouvellement_en_cours_le'
  >[];
  chauffeurs?: readonly { id: string; nom: string; permis_valable_jusquau: string | null; actif?: number }[];
  voyages: readonly (AvancementVoyage &
    ColonnesDuVoyage<'id' | 'numero_bon' | 'date_bon'> & {
      /** The number of the invoice carrying the note. */
      facture?: string | null;
      /** The marketer the return slip goes back to. */
      marketeur?: { nom: string } | null;
    })[];
}
export interface AlerteDeLaListe {
  /** Stays while nothing changes: the reminders set aside hang on it. */
  cle: string;
  nature: NatureAlerteTransport;
  cible: string;
  gravite: GraviteAlerteTransport;
  titre: Phrase;
  detail: Phrase;
  camionId?: string;
  chauffeurId?: string;
  voyageId?: string;
}
export interface ContexteAlertes {
  camions: readonly Pick<
    LigneCamions,
    'id' | 'immatriculation' | 'kilometrage' | 'kilometrage_releve_le' | 'derniere_vidange_km' | 'vidange_tous_les_km'
  >[];
  voyages: readonly { id: string; numero_bon: string; marketeur?: { nom: string } | null }[];
}

export const papierFeminin = (genre: string): boolean => appeler('papierFeminin', genre);
/** "Assurance du RC 4521 AE", "Visite technique du RC 4521 AE". */
export const papierDuCamion = (genre: string, immatriculation: string): string =>
  appeler('papierDuCamion', genre, immatriculation);
export const papierExpireLe = (genre: string, dernierJour: string): string =>
  appeler('papierExpireLe', genre, dernierJour);
/** The day's alerts, faults first. */
export const alertesTransport = (donnees: DonneesAlertesTransport): AlerteTransport[] =>
  appeler('alertesTransport', donnees);
/** What the trucks' menu entry counts. */
export const papiersARegler = (alertes: readonly AlerteTransport[]): AlerteTransport[] =>
  appeler('papiersARegler', alertes);
export const alertesDeLaListe = (alertes: readonly AlerteTransport[], contexte: ContexteAlertes): AlerteDeLaListe[] =>
  appeler('alertesDeLaListe', alertes, contexte);
export const titreBonDeRetour = (numeroBon: string, marketeur: string | null): Phrase =>
  appeler('titreBonDeRetour', numeroBon, marketeur);

// The alerts of the day, typed: what needs the marketer's attention today. Each is the C++ function of the
// same name.
import type { BonAvancement } from './bons';
import type { CreditImpaye } from './facturesClients';
import { appeler } from './module';
import type { DossierEnAttente } from './receptions';
import type { Phrase } from './socle';
import type { LigneDeSituation, SeuilsMarketeur, SommierAvecSolde } from './sommiers';

export type GraviteAlerte = 'er' | 'al';
export type NatureAlerte =
  | 'ecart_sommier'
  | 'facture_en_retard'
  | 'credit_echu'
  | 'echeance_proche'
  | 'sommier_bas'
  | 'bon_a_retourner'
  | 'impression_a_regler';

export interface FormeDeLAlerte {
  titre: string;
  /** A number shown in figure type at the end of the title. */
  titreMono?: string;
  detail: Phrase;
}

/** `nature` and `cible` identify the alert: a reminder sets aside "{nature}:{cible}". */
export interface AlerteMarketeur extends FormeDeLAlerte {
  nature: NatureAlerte;
  gravite: GraviteAlerte;
  cible: string;
  /** The alert list's own form. */
  longue: FormeDeLAlerte;
}

export interface FactureRecueAPayer {
  id: string;
  emetteur: string;
  numero: string;
  montant: number;
  datee_du: string;
  delai_jours: number;
  /** What is left to pay. */
  reste: number;
}

export interface DonneesAlertes {
  aujourdhui: string;
  seuils: SeuilsMarketeur;
  sommiers: readonly SommierAvecSolde[];
  situation: readonly LigneDeSituation[];
  facturesRecues: readonly FactureRecueAPayer[];
  bons: readonly (BonAvancement & { id: string; numeroComplet: string })[];
  credits?: readonly CreditImpaye[];
  dossiersEnAttente?: readonly DossierEnAttente[];
  impressionReglee?: boolean;
}

export const alertesMarketeur = (donnees: DonneesAlertes): AlerteMarketeur[] => appeler('alertesMarketeur', donnees);

/**
 * Computed in the worker (`calculDuTravailleur`), the same from the rows: the settings' rows (none: no alert),
 * the sommiers with their balances, the latest statement's lines, the received invoices' rows and their
 * payments' rows, the notes of `lignesDesBonsVus`, the supply files awaiting a sommier, the unpaid credits
 * (`creditsDuJour`) and the day → AlerteMarketeur[].
 */
export const alertesDuJour = 'alertesDuJour';
/**
 * Computed in the worker: the clients, the client invoices' rows and lines, the notes of `lignesDesBonsVus`, the
 * settings' rows, the settlements (most recent first), what the withheld counter-fills read (the notes' `id`,
 * `client_id`, `numero`, `prix_vente`, `contre_plein_litres`, `contre_plein_regle_sur_place`, `annule_le`, or null
 * when the notes given hold them; the carrier invoice lines; the carrier invoices' `id` and `controlee_le`) and the
 * day → the unpaid sales on credit.
 */
export const creditsDuJour = 'creditsDuJour';

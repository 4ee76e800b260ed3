// The haulier's invoices and their numbers.
import { appeler, quandCharge } from '../module';
import type { Phrase } from '../socle';
import type { ColonnesDuVoyage } from './colonnes';

// Settings.

export let PREFIXE_DES_FACTURES_ILLISIBLE = '';
/** The settings' numeric columns the rule bounds. */
export type ColonneBorneeDesReglages = 'prix_litre_bons_carburant' | 'alerte_papier_jours' | 'alerte_vidange_km' | 'retour_en_retard_jours';
/** What the rule says of a value out of its bounds, by column; the screen says the same of one it cannot read. */
export let MESSAGES_DES_BORNES_DES_REGLAGES = {} as Record<ColonneBorneeDesReglages, string>;
quandCharge(() => {
  PREFIXE_DES_FACTURES_ILLISIBLE = appeler('PREFIXE_DES_FACTURES_ILLISIBLE');
  MESSAGES_DES_BORNES_DES_REGLAGES = appeler('MESSAGES_DES_BORNES_DES_REGLAGES');
});
/** 1 to 6 capital letters or digits. */
export const estUnPrefixeDesFactures = (prefixe: string): boolean => appeler('estUnPrefixeDesFactures', prefixe);

// Invoices.

export type EtatFactureTransport = 'annulee' | 'payee' | 'payee_en_partie' | 'bloquee' | 'a_remettre' | 'a_recevoir';
export type ModeReglementTransport = 'cheque' | 'carburant';

/** A note as the calculation reads it. */
export type BonAFacturer = ColonnesDuVoyage<'litres_bon' | 'tarif_destination' | 'contre_plein_litres'> &
  Partial<ColonnesDuVoyage<'contre_plein_regle_sur_place'>>;
export interface ConditionsDeFacture {
  cleTva: boolean | number;
  /** The marketer's shortage price per litre, centimes. */
  prixContrePlein: number;
}
export interface CalculFacture {
  litres: number;
  transport: number;
  tva: number;
  total: number;
  retenue: number;
  contrePleinLitres: number;
  contrePlein: number;
  aRecevoir: number;
  lignes: { transport: number; contrePlein: number }[];
}
/** An invoice read without `remise_le` (the key absent) is never `a_remettre`. */
export interface FactureAEtat {
  annule_le: string | null;
  remise_le?: string | null;
}
export interface FactureAResumer {
  numero: string | null;
  etat: EtatFactureTransport;
  calcul: Pick<CalculFacture, 'aRecevoir' | 'retenue'>;
}

export let TVA_POURCENT = 0;
export let RETENUE_POURCENT = 0;
export let LIBELLE_ETAT_FACTURE_TRANSPORT = {} as Record<EtatFactureTransport, string>;
export let MODES_REGLEMENT: ModeReglementTransport[] = [];
export let LIBELLE_MODE_REGLEMENT_TRANSPORT = {} as Record<ModeReglementTransport, string>;
quandCharge(() => {
  TVA_POURCENT = appeler('TVA_POURCENT');
  RETENUE_POURCENT = appeler('RETENUE_POURCENT');
  LIBELLE_ETAT_FACTURE_TRANSPORT = appeler('LIBELLE_ETAT_FACTURE_TRANSPORT');
  MODES_REGLEMENT = appeler('MODES_REGLEMENT');
  LIBELLE_MODE_REGLEMENT_TRANSPORT = appeler('LIBELLE_MODE_REGLEMENT_TRANSPORT');
});

export const contrePleinRetenu = (bons: readonly BonAFacturer[]): number[] => appeler('contrePleinRetenu', bons);
/** The one calculation of a carrier invoice, for both modules. */
export const calculerFacture = (bons: readonly BonAFacturer[], conditions: ConditionsDeFacture): CalculFacture =>
  appeler('calculerFacture', bons, conditions);
export const factureBloquee = (bons: readonly ColonnesDuVoyage<'retour_remis_le'>[]): boolean =>
  appeler('factureBloquee', bons);
export const etatFactureTransport = (
  bons: readonly ColonnesDuVoyage<'retour_remis_le'>[],
  argent: { net: number; recu: number },
  facture: FactureAEtat,
): EtatFactureTransport => appeler('etatFactureTransport', bons, argent, facture);
export const rangDuNumero = (prefixe: string, numero: string): number | null =>
  appeler('rangDuNumero', prefixe, numero);
export const prochainNumeroFacture = (prefixe: string, numeros: readonly (string | null)[]): string =>
  appeler('prochainNumeroFacture', prefixe, numeros);
export const dernierNumeroFacture = (prefixe: string, numeros: readonly (string | null)[]): string | null =>
  appeler('dernierNumeroFacture', prefixe, numeros);
export const phraseDuGroupe = (factures: readonly FactureAResumer[]): Phrase => appeler('phraseDuGroupe', factures);
export const retenueGardee = (factures: readonly FactureAResumer[]): { montant: number; numeros: string[] } =>
  appeler('retenueGardee', factures);

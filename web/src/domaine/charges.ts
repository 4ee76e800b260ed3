// Charges, typed: the typed charges' checks, the result's list of charges (the notes' commissions and
// the received invoices other than SONAP's joined to the typed charges) and the lots of the three
// gestures. Each is the C++ function of the same name; new ids are drawn by the caller.
import type { LigneBonsLivraison, LigneCharges, LigneFacturesRecues } from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler } from './module';
import type { Refus } from './socle';

export type GenreCharge = 'commission' | 'facture' | 'salaire' | 'frais';
export type GenreChargeSaisi = 'salaire' | 'frais';
export type RattachementCharge = 'livraison' | 'mois' | 'sommier';

export type ChargeDuRegistre = Pick<
  LigneCharges,
  'id' | 'libelle' | 'montant' | 'bon_livraison_id' | 'mois' | 'sommier_id' | 'date_charge' | 'annule_le' | 'annule_motif' | 'chaque_mois'
> & { genre: GenreCharge; rattachement: RattachementCharge };
/** A charge of any of the three origins as the result's screens read it. */
export type ChargeVue = ChargeDuRegistre & {
  /** The month it counts in. */
  moisDeLaCharge: string;
  commission: { apporteur_id: string; par_litre: number; litres: number } | null;
  facture: { facture_id: string; emetteur: string; numero: string } | null;
  /** Typed: only those can be cancelled. */
  saisie: boolean;
};
/** What the charge form gives: each target null unless it is the attachment's. */
export interface SaisieCharge {
  genre: GenreChargeSaisi;
  libelle: string;
  montant: number;
  rattachement: RattachementCharge;
  bon_livraison_id: string | null;
  mois: string | null;
  sommier_id: string | null;
  date_charge: string;
  chaque_mois: boolean;
}
type BonDesCharges = Pick<
  LigneBonsLivraison,
  'id' | 'date_bon' | 'quantite_litres' | 'apporteur_id' | 'apporteur_par_litre' | 'livre_signe_le' | 'annule_le'
>;
type FactureRecueEnCharge = Pick<LigneFacturesRecues, 'id' | 'emetteur' | 'numero' | 'objet' | 'datee_du' | 'montant'>;

/** Every problem of a charge as typed, in field order. */
export const problemesDeLaCharge = (charge: Partial<Record<keyof SaisieCharge, unknown>>): Refus[] =>
  appeler('problemesDeLaCharge', charge);
/** The commissions of the notes, the received invoices that are charges, then the typed charges. */
export const chargesDuResultat = (
  bons: readonly BonDesCharges[],
  apporteurs: readonly { id: string; nom: string }[],
  factures: readonly FactureRecueEnCharge[],
  charges: readonly ChargeDuRegistre[],
): ChargeVue[] => appeler('chargesDuResultat', bons, apporteurs, factures, charges);

// The lots: the new id is drawn by the caller.

export const enregistrerCharge = (saisie: SaisieCharge, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('enregistrerCharge', saisie, contexte, id);
export const annulerCharge = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('annulerCharge', id, motif, contexte);
export const neplusProposer = (id: string): Ecriture[] => appeler('neplusProposer', id);

// The carriers and their invoices, typed. Each is the C++ function of the same name.
import type { TonPastille } from './bons';
import type { LigneBonsLivraison, LigneFacturesTransporteur, LigneLignesFactureTransporteur } from './catalogue';
import { appeler, quandCharge } from './module';
import type { CalculFacture } from './transport';

// Carriers and their invoices.

export type ModeDePaiement = 'cheque' | 'carburant';
export type EtatFactureDuTransporteur =
  | 'payee'
  | 'payee_en_partie'
  | 'a_payer'
  | 'a_controler'
  | 'attend_un_retour'
  | 'en_desaccord';
/** The same state under the invoice screens' names. */
export type EtatDeLaFacture = Exclude<EtatFactureDuTransporteur, 'attend_un_retour'> | 'bloquee';
export type IconeDuRetour = 'coche' | 'alerte' | 'camion-route' | 'horloge' | 'imprimante' | 'crayon' | 'croix';

/** What the carrier figures read of a delivery note. */
export type BonTransporte = Pick<
  LigneBonsLivraison,
  | 'id'
  | 'numero'
  | 'annee'
  | 'date_bon'
  | 'quantite_litres'
  | 'tarif_destination'
  | 'transporteur_id'
  | 'camion_id'
  | 'chauffeur_id'
  | 'annule_le'
  | 'imprime_le'
  | 'edite_signe_le'
  | 'charge_le'
  | 'livre_signe_le'
  | 'retour_recu_le'
  | 'contre_plein_litres'
>;
export interface SyntheseTransport {
  bons: number;
  litres: number;
  /** "octobre et novembre". */
  mois: string;
  /** Whole francs. */
  transportDuMois: number;
  numerosDuMois: number[];
}
export interface RetourDuBon {
  libelle: string;
  ton: TonPastille;
  icone: IconeDuRetour;
  /** Litres noted at arrival, or null. */
  contrePlein: number | null;
}
export interface FactureAEtatDuTransporteur {
  facture: Pick<LigneFacturesTransporteur, 'controlee_le' | 'desaccord_le'>;
  bons: readonly Pick<LigneBonsLivraison, 'numero' | 'retour_recu_le'>[];
  argent: { net: number; paye: number };
}
export interface EtatFactureLu {
  etat: EtatFactureDuTransporteur;
  enAttente: number[];
}
export interface FactureDuTransporteurRangee<F, B> {
  facture: F;
  bons: B[];
}
export interface BonsRangesParFacture<F, B> {
  factures: FactureDuTransporteurRangee<F, B>[];
  sansFacture: B[];
}
export type BonDeLaFacture = Pick<LigneBonsLivraison, 'quantite_litres' | 'tarif_destination' | 'contre_plein_litres'> & {
  /** Centimes per litre: the note's frozen sale price. */
  prix_contre_plein: number;
};
export type CalculDeLaFactureRecue = CalculFacture;
export type ControleDeLaLigne = 'conforme' | 'a_verifier' | 'ecart_de_litres' | 'retour_non_recu';
export type ComparaisonDuMontant =
  | { etat: 'conforme' | 'meme_montant' | 'en_attente' }
  | { etat: 'ecart'; /** announced minus computed, whole francs */ ecart: number };
export type RaisonDeNePasFacturer =
  | { raison: 'deja'; numero: string }
  | { raison: 'annule' }
  | { raison: 'pas_livre'; /** the note is loaded */ charge: boolean };

export let MODES_DE_PAIEMENT: ModeDePaiement[] = [];
export let LIBELLE_MODE_DE_PAIEMENT = {} as Record<ModeDePaiement, string>;
export let LIBELLE_PAYE_PAR = {} as Record<ModeDePaiement, string>;
export let LIBELLE_ETAT_DE_LA_FACTURE = {} as Record<EtatDeLaFacture, string>;
quandCharge(() => {
  MODES_DE_PAIEMENT = appeler('MODES_DE_PAIEMENT');
  LIBELLE_MODE_DE_PAIEMENT = appeler('LIBELLE_MODE_DE_PAIEMENT');
  LIBELLE_PAYE_PAR = appeler('LIBELLE_PAYE_PAR');
  LIBELLE_ETAT_DE_LA_FACTURE = appeler('LIBELLE_ETAT_DE_LA_FACTURE');
});

/** "rc 4521 ae" → "RC4521AE". */
export const immatriculationNormalisee = (immatriculation: string): string =>
  appeler('immatriculationNormalisee', immatriculation);
/** Whole francs, one per note. */
export const transportDuBonAPayer = (
  bons: readonly Pick<LigneBonsLivraison, 'quantite_litres' | 'tarif_destination'>[],
): number[] => appeler('transportDuBonAPayer', bons);
/** 2026-11-09 → 2026-11-01. */
export const debutDuMois = (jour: string): string => appeler('debutDuMois', jour);
/** 2026-11-09 → 2026-10-01. */
export const debutDuMoisPrecedent = (jour: string): string => appeler('debutDuMoisPrecedent', jour);
export const syntheseTransport = (bons: readonly BonTransporte[], aujourdhui: string): SyntheseTransport =>
  appeler('syntheseTransport', bons, aujourdhui);
/** One per note; `seuil`: the company's late-return setting (7 days when null). */
export const retourDuBon = (bons: readonly BonTransporte[], aujourdhui: string, seuil: number | null = null): RetourDuBon[] =>
  appeler('retourDuBon', bons, aujourdhui, seuil);
/** One per note's `livre_signe_le`: "", "retour attendu" or "retour attendu depuis 3 jours". */
export const retardDuRetour = (livresSignesLe: readonly (string | null)[], aujourdhui: string): string[] =>
  appeler('retardDuRetour', livresSignesLe, aujourdhui);
/** One per note, with the number of the invoice already carrying it or null. */
export const raisonDeNePasFacturer = (
  bons: readonly { bon: Pick<LigneBonsLivraison, 'annule_le' | 'livre_signe_le' | 'charge_le'>; numero: string | null }[],
): (RaisonDeNePasFacturer | null)[] => appeler('raisonDeNePasFacturer', bons);
export const montantAnnonceValide = (montant: number | null): boolean => appeler('montantAnnonceValide', montant);
export const etatFactureDuTransporteur = (factures: readonly FactureAEtatDuTransporteur[]): EtatFactureLu[] =>
  appeler('etatFactureDuTransporteur', factures);
export const etatDeLaFacture = (factures: readonly FactureAEtatDuTransporteur[]): EtatDeLaFacture[] =>
  appeler('etatDeLaFacture', factures);
export const resumeDesFacturesAControler = (
  factures: readonly { numero: string; etat: EtatFactureDuTransporteur }[],
): { nombre: number; texte: string } => appeler('resumeDesFacturesAControler', factures);
export const bonsParFacture = <
  F extends Pick<LigneFacturesTransporteur, 'id' | 'numero' | 'recue_le'>,
  B extends Pick<LigneBonsLivraison, 'id' | 'numero' | 'date_bon' | 'annule_le'>,
>(
  factures: readonly F[],
  lignes: readonly Pick<LigneLignesFactureTransporteur, 'facture_id' | 'bon_livraison_id'>[],
  bons: readonly B[],
): BonsRangesParFacture<F, B> => appeler('bonsParFacture', factures, lignes, bons);
/** `facture`: the invoice row (its kept VAT key), or the carrier for a new invoice. */
export const calculerLaFactureRecue = (
  bons: readonly BonDeLaFacture[],
  facture: { cle_tva: number | boolean },
): CalculDeLaFactureRecue => appeler('calculerLaFactureRecue', bons, { cle_tva: facture.cle_tva });
/** One per line of the invoice. */
export const controleDeLaLigne = (
  lignes: readonly {
    ligne: Pick<LigneLignesFactureTransporteur, 'litres_factures'>;
    bon: Pick<LigneBonsLivraison, 'quantite_litres' | 'retour_recu_le'>;
  }[],
  factureControlee: boolean,
): ControleDeLaLigne[] => appeler('controleDeLaLigne', lignes, factureControlee);
export const comparerAuMontantAnnonce = (
  annonce: number | null,
  net: number,
  etat: EtatDeLaFacture,
): ComparaisonDuMontant => appeler('comparerAuMontantAnnonce', annonce, net, etat);

// How a carrier is paid, as the order screens write it.

/** "Avec clé TVA · payé par chèque": how a carrier is paid, under its name. */
export const modePaiement = (cleTva: boolean, mode: string): string => appeler('modePaiement', cleTva, mode);

// The haulier's computations, typed: where a trip stands, its figures, and the travel allowance with the
// one allowance a run pays. Each is the C++ function of the same name. What a screen computes for each
// trip of a list takes the list and answers one value per trip, in order.
import type {
  Ligne,
  LigneCamions,
  LigneChauffeurs,
  LigneCompartimentsCamion,
  LigneDocumentsCamion,
  LigneEtapesForfait,
  LigneEtapesVoyage,
  LigneFacturesTransport,
  LigneForfaitsVoyage,
  LigneLignesBaremage,
  LigneLignesFactureTransport,
  LigneMarketeursClients,
  LignePaiementsStationsCarburant,
  LigneReglagesTransport,
  LigneReglementsChauffeur,
  LigneReglementsTransport,
  LigneStationsLivrees,
  LigneVoyages,
} from './catalogue';
import type { Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';
import type { DestinationEffective } from './referentiels';
import type { Phrase } from './socle';

type ColonnesDuVoyage<K extends keyof LigneVoyages> = Pick<LigneVoyages, K>;

export type EtapeVoyage = 'annule' | 'a_charger' | 'en_route' | 'retour_attendu' | 'termine';
export type CarburantEn = 'bons' | 'argent';
export type FraisAu = 'forfait' | 'frais_reels';

/** What the stage of a trip is computed from. */
export type AvancementVoyage = ColonnesDuVoyage<
  'charge_litres' | 'charge_le' | 'depote_litres' | 'depote_le' | 'bon_signe' | 'retour_remis_le' | 'annule_le'
>;
export type VoyageLivre = AvancementVoyage & ColonnesDuVoyage<'date_bon'>;

/** What the yield of a trip is computed from. */
export type VoyagePourRapport = ColonnesDuVoyage<
  | 'litres_bon'
  | 'tarif_destination'
  | 'forfait_litres'
  | 'forfait_prix_litre'
  | 'forfait_frais_route'
  | 'charge_litres'
  | 'depote_litres'
  | 'contre_plein_litres'
> &
  Partial<
    ColonnesDuVoyage<'contre_plein_regle_sur_place' | 'prime' | 'frais_mission' | 'frais_au' | 'avance' | 'frais_reels'>
  > & {
    /** False on a note of a run that does not carry the run's allowance. */
    forfait_compte?: boolean;
  };

export type VoyageDuTrajet = ColonnesDuVoyage<
  'id' | 'trajet_id' | 'annule_le' | 'cree_le' | 'forfait_litres' | 'forfait_prix_litre' | 'forfait_frais_route'
>;

export interface EtapeDeForfait {
  rang: number;
  libelle: string;
  lieu: string | null;
  litres: number;
  station_carburant_id?: string;
}

export interface ForfaitDeDestination {
  litres: number;
  prixLitre: number;
  fraisRoute: number;
  etapes: EtapeDeForfait[];
  carburant: number;
  total: number;
}

export interface Depotage {
  manquant: number;
  contrePleinPropose: number;
}

export interface RapportDuVoyage {
  transport: number;
  carburant: number;
  frais: number;
  paie: number;
  auxFraisReels: boolean;
  fraisConnus: boolean;
  manquantACharge: number;
  reste: number;
}

export let RETOUR_DU_VOYAGE_EN_RETARD_JOURS = 0;
export let CARBURANT_EN: CarburantEn[] = [];
export let FRAIS_AU: FraisAu[] = [];
export let COLONNES_DE_LA_PAIE: ('prime' | 'frais_mission' | 'avance')[] = [];
quandCharge(() => {
  RETOUR_DU_VOYAGE_EN_RETARD_JOURS = appeler('RETOUR_DU_VOYAGE_EN_RETARD_JOURS');
  CARBURANT_EN = appeler('CARBURANT_EN');
  FRAIS_AU = appeler('FRAIS_AU');
  COLONNES_DE_LA_PAIE = appeler('COLONNES_DE_LA_PAIE');
});

// Where a trip stands.

export const etapeVoyage = (voyages: readonly AvancementVoyage[]): EtapeVoyage[] => appeler('etapeVoyage', voyages);
/** `depote_le`, else `charge_le`, else `date_bon`. */
export const jourLivreDuVoyage = (voyages: readonly VoyageLivre[]): string[] => appeler('jourLivreDuVoyage', voyages);
export const retourDuVoyageEnRetard = (
  voyages: readonly VoyageLivre[],
  aujourdhui: string,
  seuil?: number | null,
): boolean[] => appeler('retourDuVoyageEnRetard', voyages, aujourdhui, seuil ?? null);
export const voyageEnCours = (voyages: readonly AvancementVoyage[]): boolean[] => appeler('voyageEnCours', voyages);
export const depotageAConfirmer = (voyages: readonly AvancementVoyage[]): boolean[] =>
  appeler('depotageAConfirmer', voyages);
/** `surUneFacture`: one flag per trip, in the same order. */
export const voyageFacturable = (voyages: readonly AvancementVoyage[], surUneFacture: readonly boolean[]): boolean[] =>
  appeler('voyageFacturable', voyages, surUneFacture);
export const numeroCourtDuBon = (numero: string): string => appeler('numeroCourtDuBon', numero);
/** "Station de la Minière" → "Minière". */
export const nomCourtStation = (nom: string): string => appeler('nomCourtStation', nom);

// Its figures.

export const manquantVoyage = (
  voyages: readonly ColonnesDuVoyage<'charge_litres' | 'depote_litres'>[],
): (number | null)[] => appeler('manquantVoyage', voyages);
export const transportAFacturer = (
  voyages: readonly ColonnesDuVoyage<'litres_bon' | 'tarif_destination'>[],
): number[] => appeler('transportAFacturer', voyages);
export const contrePleinEnFrancs = (litres: number, prixLitre: number): number =>
  appeler('contrePleinEnFrancs', litres, prixLitre);
export const calculerDepotage = (chargeLitres: number, depoteLitres: number): Depotage =>
  appeler('calculerDepotage', chargeLitres, depoteLitres);
export const manquantResteACharge = (voyage: VoyagePourRapport, prixLitre: number): number =>
  appeler('manquantResteACharge', voyage, prixLitre);
export const rapportDuVoyage = (voyage: VoyagePourRapport, prixLitre: number): RapportDuVoyage =>
  appeler('rapportDuVoyage', voyage, prixLitre);

// The allowance.

export const forfaitDeDestination = (
  forfait: Pick<LigneForfaitsVoyage, 'frais_route'> | null,
  etapes: readonly Pick<LigneEtapesForfait, 'rang' | 'libelle' | 'lieu' | 'litres' | 'station_carburant_id'>[],
  prixLitre: number,
): ForfaitDeDestination => appeler('forfaitDeDestination', forfait, etapes, prixLitre);
export const totalDuForfait = (
  voyages: readonly ColonnesDuVoyage<'forfait_litres' | 'forfait_prix_litre' | 'forfait_frais_route'>[],
): number[] => appeler('totalDuForfait', voyages);
/** The ids of the trips whose allowance counts, one per run. */
export const forfaitsQuiComptent = (voyages: readonly VoyageDuTrajet[]): string[] =>
  appeler('forfaitsQuiComptent', voyages);

// Settings.

export let PREFIXE_DES_FACTURES_ILLISIBLE = '';
quandCharge(() => {
  PREFIXE_DES_FACTURES_ILLISIBLE = appeler('PREFIXE_DES_FACTURES_ILLISIBLE');
});
/** 1 to 6 capital letters or digits. */
export const estUnPrefixeDesFactures = (prefixe: string): boolean => appeler('estUnPrefixeDesFactures', prefixe);

// Travel costs.

export interface LigneDeForfait {
  destinationId: string;
  forfait: ForfaitDeDestination;
  /** The total is 0: no litres, no road expenses. */
  pasRegle: boolean;
}
export type ForfaitNomme = { nom: string; forfait: Pick<ForfaitDeDestination, 'total'> };

export const ligneDeForfait = (
  destinationId: string,
  forfait: Pick<LigneForfaitsVoyage, 'frais_route'> | null,
  etapes: Parameters<typeof forfaitDeDestination>[1],
  prixLitre: number,
): LigneDeForfait => appeler('ligneDeForfait', destinationId, forfait, etapes, prixLitre);
/** Highest total first, then by name in French order. */
export const ordreDesForfaits = <L extends ForfaitNomme>(lignes: readonly L[]): L[] =>
  appeler('ordreDesForfaits', lignes);
export const forfaitLePlusEleve = <L extends ForfaitNomme>(lignes: readonly L[]): L | null =>
  appeler('forfaitLePlusEleve', lignes);
export const valeurDeLEtape = (litres: number, prixLitre: number): number =>
  appeler('valeurDeLEtape', litres, prixLitre);
export const forfaitsRemis = (
  voyages: readonly (ColonnesDuVoyage<'annule_le' | 'forfait_litres' | 'forfait_prix_litre' | 'forfait_frais_route'> & {
    forfait_compte?: boolean;
  })[],
): number => appeler('forfaitsRemis', voyages);

// Profitability.

export type VoyageARentabiliser = VoyagePourRapport &
  ColonnesDuVoyage<'id' | 'date_bon' | 'annule_le' | 'marketeur_client_id'>;
export interface LigneDeRentabilite<V extends VoyageARentabiliser = VoyageARentabiliser> {
  voyage: V;
  litres: number;
  transport: number;
  paie: number;
  forfait: number;
  fraisAuRetour: boolean;
  manquantACharge: number;
  reste: number;
  prevu: boolean;
  auDepotage: boolean;
  auChauffeur: number;
  surPlace: number;
}
export interface TotauxDeRentabilite {
  voyages: number;
  litres: number;
  transport: number;
  paie: number;
  forfait: number;
  manquantACharge: number;
  reste: number;
}
export interface FaitEtPrevu {
  fait: TotauxDeRentabilite;
  prevu: TotauxDeRentabilite;
}
export interface GroupeDeRentabilite<V extends VoyageARentabiliser = VoyageARentabiliser> extends FaitEtPrevu {
  cle: string;
  lignes: LigneDeRentabilite<V>[];
  totaux: TotauxDeRentabilite;
}

/** `prixParMarketeur`: each marketer's shortage price per litre (centimes), 0 for one absent. */
export const lignesDeRentabilite = <V extends VoyageARentabiliser>(
  voyages: readonly V[],
  prixParMarketeur: Readonly<Record<string, number>>,
): LigneDeRentabilite<V>[] => appeler('lignesDeRentabilite', voyages, prixParMarketeur);
export const totauxDeRentabilite = (lignes: readonly LigneDeRentabilite[]): TotauxDeRentabilite =>
  appeler('totauxDeRentabilite', lignes);
export const faitEtPrevu = (lignes: readonly LigneDeRentabilite[]): FaitEtPrevu => appeler('faitEtPrevu', lignes);
export const moinsRentable = <V extends VoyageARentabiliser>(
  lignes: readonly LigneDeRentabilite<V>[],
): LigneDeRentabilite<V> | null => appeler('moinsRentable', lignes);
/** "prévu", "à perte", "prévu, à perte" or null, one per row. */
export const noteDuReste = (lignes: readonly LigneDeRentabilite[]): (string | null)[] => appeler('noteDuReste', lignes);
/** `cles`: the key of each row, in order; groups follow `ordre`. */
export const grouperLaRentabilite = <V extends VoyageARentabiliser>(
  lignes: readonly LigneDeRentabilite<V>[],
  cles: readonly string[],
  ordre: readonly string[],
): GroupeDeRentabilite<V>[] => appeler('grouperLaRentabilite', lignes, cles, ordre);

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

// The fleet: papers and names.

export type GenrePapier =
  | 'autorisation_transport'
  | 'assurance_camion'
  | 'assurance_marchandise'
  | 'baremage'
  | 'certificat_conformite'
  | 'visite_technique'
  | 'acces_port';
export type ModePaie = 'prime' | 'salaire';
export type PapierDuCamion = Pick<LigneDocumentsCamion, 'id' | 'remplace_id' | 'genre' | 'valable_jusquau'>;

export let GENRES_PAPIER: GenrePapier[] = [];
export let NOM_DE_PAPIER_MAX = 0;
export let LIBELLE_PAPIER = {} as Record<GenrePapier, string>;
export let CATEGORIES_PERMIS: ('C' | 'C1')[] = [];
export let MODES_PAIE: ModePaie[] = [];
quandCharge(() => {
  GENRES_PAPIER = appeler('GENRES_PAPIER');
  NOM_DE_PAPIER_MAX = appeler('NOM_DE_PAPIER_MAX');
  LIBELLE_PAPIER = appeler('LIBELLE_PAPIER');
  CATEGORIES_PERMIS = appeler('CATEGORIES_PERMIS');
  MODES_PAIE = appeler('MODES_PAIE');
});

/** The kind's label, or the typed name itself. */
export const libellePapier = (genre: string): string => appeler('libellePapier', genre);
/** `acces_port` and a typed "Accès au port" have the same key. */
export const cleDePapier = (genreOuNom: string): string => appeler('cleDePapier', genreOuNom);
export const genreDePapier = (nom: string): string => appeler('genreDePapier', nom);
/** The papers no other paper renews. */
export const papiersEnCours = <P extends Pick<PapierDuCamion, 'id' | 'remplace_id'>>(papiers: readonly P[]): P[] =>
  appeler('papiersEnCours', papiers);
/** "rc 4521  ae" → "RC 4521 AE". */
export const normaliserImmatriculation = (texte: string): string => appeler('normaliserImmatriculation', texte);
export const dateValide = (valeur: unknown): boolean => appeler('dateValide', valeur);
/** A driver or truck of the company's own fleet: no `transporteur_id`. */
export const estDuTransporteurAbonne = (ligne: { transporteur_id?: string | null }): boolean =>
  appeler('estDuTransporteurAbonne', ligne);

// Due dates.

export interface Echeance {
  etat: 'expire' | 'bientot' | 'valable';
  /** Days before expiry, negative once expired. */
  jours: number;
}
export interface PapierSuivi<P extends PapierDuCamion = PapierDuCamion> {
  papier: P;
  echeance: Echeance;
}

/** Null when either day cannot be read. */
export const etatEcheance = (dernierJour: string, aujourdhui: string, delaiJours: number): Echeance | null =>
  appeler('etatEcheance', dernierJour, aujourdhui, delaiJours);
/** The current papers, from the first to expire to the last. */
export const papiersSuivis = <P extends PapierDuCamion>(
  papiers: readonly P[],
  aujourdhui: string,
  delaiJours: number,
): PapierSuivi<P>[] => appeler('papiersSuivis', papiers, aujourdhui, delaiJours);
export const papiersAReglerDuCamion = (
  papiers: readonly PapierDuCamion[],
  aujourdhui: string,
  delaiJours: number,
): number => appeler('papiersAReglerDuCamion', papiers, aujourdhui, delaiJours);
/** "la visite technique expirée". */
export const phrasePapierExpire = (genre: string): string => appeler('phrasePapierExpire', genre);
/** "3 papiers à régler". */
export const phrasePapiersAReglerDuCamion = (nombre: number): string =>
  appeler('phrasePapiersAReglerDuCamion', nombre);

// Maintenance.

export type CamionAuCompteur = Pick<LigneCamions, 'kilometrage' | 'derniere_vidange_km' | 'vidange_tous_les_km'>;
export interface Vidange {
  prochaineKm: number;
  /** Negative once passed. */
  resteKm: number;
  etat: 'er' | 'al' | 'ok';
}

export const prochaineVidangeKm = (camion: Omit<CamionAuCompteur, 'kilometrage'>): number | null =>
  appeler('prochaineVidangeKm', camion);
export const vidangeDuCamion = (camion: CamionAuCompteur, seuilKm: number): Vidange | null =>
  appeler('vidangeDuCamion', camion, seuilKm);

// What a truck's trips leave: the driver's pay and the road deducted, no shortage.

export type VoyagePourReste = ColonnesDuVoyage<
  'litres_bon' | 'tarif_destination' | 'forfait_litres' | 'forfait_prix_litre' | 'forfait_frais_route'
> &
  Partial<ColonnesDuVoyage<'prime' | 'frais_mission' | 'frais_au' | 'avance' | 'frais_reels' | 'annule_le'>> & {
    forfait_compte?: boolean;
  };

export const forfaitDuVoyage = (voyages: readonly VoyagePourReste[]): number[] => appeler('forfaitDuVoyage', voyages);
export const resteDuVoyage = (voyages: readonly VoyagePourReste[]): number[] => appeler('resteDuVoyage', voyages);
/** Cancelled trips left out. */
export const resteDesVoyages = (voyages: readonly VoyagePourReste[]): number => appeler('resteDesVoyages', voyages);

// Months ("AAAA-MM").

export const moisDe = (jour: string): string => appeler('moisDe', jour);
/** "2026-11" → "Novembre 2026". */
export const libelleMois = (mois: string): string => appeler('libelleMois', mois);
export const finDuMois = (jour: string): string => appeler('finDuMois', jour);

// The tank.

export interface LigneDeBaremage {
  compartiment_id: string;
  hauteur_cm: number;
  litres: number;
}
export interface CompartimentDeCiterne {
  id: string;
  rang: number;
  nom: string;
  capacite_litres: number;
  /** From the lowest line to the highest. */
  baremage: LigneDeBaremage[];
}
export interface CiterneDuCamion {
  /** By rank. */
  compartiments: CompartimentDeCiterne[];
  capacite: number;
}
export interface ExtraitDuBaremage {
  compartiment: string;
  capacite: number;
  lignes: LigneDeBaremage[];
  /** Several compartments, all of the same capacity and lines. */
  dememeForme: boolean;
  dernier: string;
}
/** The tank as the truck form types it. */
export interface SaisieDeCiterne {
  compartiments: { nom: string; capacite: number | null }[];
  baremage: { compartiment: string; hauteur: number | null; litres: number | null }[];
}
export interface FauteDeCiterne {
  code: string;
  message: string;
  champ: 'compartiments' | 'baremage';
}
type CompartimentLu = Pick<LigneCompartimentsCamion, 'id' | 'rang' | 'nom' | 'capacite_litres'>;
type LigneDeBaremageLue = Pick<LigneLignesBaremage, 'compartiment_id' | 'hauteur_cm' | 'litres'>;

export const citerneDuCamion = (
  compartiments: readonly CompartimentLu[],
  lignes: readonly LigneDeBaremageLue[],
): CiterneDuCamion => appeler('citerneDuCamion', compartiments, lignes);
/** What the truck card shows of the gauge table: at most six lines; null without any line. */
export const extraitDuBaremage = (
  compartiments: readonly CompartimentLu[],
  lignes: readonly LigneDeBaremageLue[],
): ExtraitDuBaremage | null => appeler('extraitDuBaremage', compartiments, lignes);
/** The first half on the left, the second on the right; an odd count leaves the last right cell null. */
export const enDeuxColonnes = <T>(lignes: readonly T[]): [T, T | null][] => appeler('enDeuxColonnes', lignes);
/** "c 1" and "C1" are the same compartment. */
export const cleDeCompartiment = (nom: string): string => appeler('cleDeCompartiment', nom);
/** The first fault, or null. */
export const controlerCiterne = (saisie: SaisieDeCiterne): FauteDeCiterne | null =>
  appeler('controlerCiterne', saisie);

// The haulier's alerts of the day.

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
  voyages: readonly { id: string; numero_bon: string; marketeur: { nom: string } | null }[];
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

// The marketers served and the stations delivered.

export type ModePaiementMarketeur = 'cheque' | 'carburant';
export type GenreStation = 'station' | 'industriel';
export let MODES_PAIEMENT_MARKETEUR: ModePaiementMarketeur[] = [];
export let GENRES_STATION: GenreStation[] = [];
quandCharge(() => {
  MODES_PAIEMENT_MARKETEUR = appeler('MODES_PAIEMENT_MARKETEUR');
  GENRES_STATION = appeler('GENRES_STATION');
});

export type BonDeMarketeur = AvancementVoyage &
  ColonnesDuVoyage<
    | 'id'
    | 'numero_bon'
    | 'date_bon'
    | 'litres_bon'
    | 'tarif_destination'
    | 'station_id'
    | 'marketeur_client_id'
    | 'contre_plein_litres'
  > &
  Partial<ColonnesDuVoyage<'contre_plein_regle_sur_place'>> & { facture: { id: string; numero: string | null } | null };
export interface FactureDeMarketeur {
  id: string;
  numero: string | null;
  etat: EtatFactureTransport;
  calcul: Pick<CalculFacture, 'aRecevoir' | 'retenue'>;
  /** Cheques and fuel received. */
  recu?: number;
}
export interface SyntheseMarketeur {
  bons: number;
  litres: number;
  transport: number;
  plage: string | null;
  aRecevoir: number;
  facturesARecevoir: string[];
  bloque: number;
  facturesBloquees: string[];
  retenue: number;
  facturesRetenue: string[];
}
export interface RemboursementProduit {
  voyageId: string;
  numeroBon: string;
  stationId: string;
  /** Null while the unloading has not said the shortage. */
  litres: number | null;
  francs: number | null;
  facture: string | null;
}

/** "En carburant" or "Par chèque". */
export const libelleModePaiement = (mode: LigneMarketeursClients['mode_paiement']): string =>
  appeler('libelleModePaiement', mode);
/** "Paie en carburant" or "Paie par chèque". */
export const phraseModePaiement = (mode: LigneMarketeursClients['mode_paiement']): string =>
  appeler('phraseModePaiement', mode);
/** Not cancelled, highest note number first. */
export const bonsDuMarketeur = <V extends ColonnesDuVoyage<'numero_bon' | 'marketeur_client_id' | 'annule_le'>>(
  voyages: readonly V[],
  marketeurId: string,
): V[] => appeler('bonsDuMarketeur', voyages, marketeurId);
/** "{premier} à {dernier}", the number alone, or null. */
export const plageDesBons = (numeros: readonly string[]): string | null => appeler('plageDesBons', numeros);
export const syntheseMarketeur = (
  bons: readonly Pick<BonDeMarketeur, 'numero_bon' | 'litres_bon' | 'tarif_destination'>[],
  factures: readonly FactureDeMarketeur[],
): SyntheseMarketeur => appeler('syntheseMarketeur', bons, factures);
export const bonsAFacturer = <B extends BonDeMarketeur>(bons: readonly B[]): { prets: B[]; enAttente: B[] } =>
  appeler('bonsAFacturer', bons);
export const remboursementsProduit = (
  bons: readonly BonDeMarketeur[],
  prixContrePlein: number,
): RemboursementProduit[] => appeler('remboursementsProduit', bons, prixContrePlein);
/** The owner or manager line of a station: its title, and its detail sentence. */
export const proprietaireDeStation = (
  station: Pick<LigneStationsLivrees, 'proprietaire' | 'gerant' | 'gerante' | 'telephone' | 'genre'>,
): { titre: string; detail: Phrase } => appeler('proprietaireDeStation', station);

// The driver's pay.

export interface ReglementDuVoyage {
  reglement_id: string;
  date_reglement: string;
  du: number;
  frais_reels: number;
  retenu: number;
  retenu_litres: number;
}
/** A trip as the pay reads it. */
export type VoyageDuChauffeur = AvancementVoyage &
  ColonnesDuVoyage<
    | 'id'
    | 'numero_bon'
    | 'date_bon'
    | 'destination_id'
    | 'contre_plein_litres'
    | 'forfait_litres'
    | 'forfait_prix_litre'
    | 'forfait_frais_route'
    | 'prime'
    | 'frais_mission'
    | 'frais_au'
    | 'avance'
    | 'frais_reels'
  > &
  Partial<ColonnesDuVoyage<'contre_plein_regle_sur_place'>> & {
    /** The marketer's shortage price per litre, centimes. */
    prix_contre_plein: number;
    forfait_compte?: boolean;
    reglements?: ReglementDuVoyage[];
  };
export interface ResteARegler {
  du: number;
  fraisReels: number;
  retenu: number;
  retenuLitres: number;
}
export type ReglementDuChauffeur = Pick<
  LigneReglementsChauffeur,
  'id' | 'date_reglement' | 'salaire_mois' | 'salaire_montant' | 'verse' | 'solde_reporte'
> &
  Partial<Pick<LigneReglementsChauffeur, 'cree_le'>>;
export type PaieDuChauffeur = Pick<LigneChauffeurs, 'mode_paie' | 'salaire_mensuel'>;
export type EtatDecompte = 'prevu' | 'a_regler' | 'regle';
export interface LigneDecompte<V extends VoyageDuChauffeur = VoyageDuChauffeur> {
  voyage: V;
  mois: string;
  remis: number;
  du: number;
  fraisReels: number | null;
  retenu: number | null;
  reste: ResteARegler;
  net: number;
  etat: EtatDecompte;
  reglee_le: string | null;
  compte: boolean;
  aSonRetour: boolean;
}
export interface SalaireDuMois {
  mois: string;
  montant: number;
  le: string;
  echu: boolean;
}
export interface DecompteChauffeur<V extends VoyageDuChauffeur = VoyageDuChauffeur> {
  lignes: LigneDecompte<V>[];
  aRegler: LigneDecompte<V>[];
  aSonRetour: LigneDecompte<V>[];
  salaire: SalaireDuMois | null;
  /** Positive owed to him, negative owed by him. */
  report: number;
  aVerser: number;
  aQuelqueChose: boolean;
  dernierReglementLe: string | null;
  reglements: ReglementDuChauffeur[];
}
export interface ReglementAPoser {
  lignes: { voyage_id: string; du: number; frais_reels: number; retenu: number; retenu_litres: number }[];
  salaire: { mois: string; montant: number } | null;
  total: number;
  verse: number;
  solde_reporte: number;
}

export const duDuVoyage = (voyages: readonly VoyageDuChauffeur[]): number[] => appeler('duDuVoyage', voyages);
export const ecartDesFraisReels = (voyages: readonly VoyageDuChauffeur[]): (number | null)[] =>
  appeler('ecartDesFraisReels', voyages);
export const litresRetenus = (voyages: readonly VoyageDuChauffeur[]): (number | null)[] =>
  appeler('litresRetenus', voyages);
export const remisPourLaRoute = (voyages: readonly VoyageDuChauffeur[]): number[] =>
  appeler('remisPourLaRoute', voyages);
/** Against `lignes`, by default the trip's own `reglements`. */
export const resteARegler = (
  voyage: VoyageDuChauffeur,
  lignes?: readonly Pick<ReglementDuVoyage, 'du' | 'frais_reels' | 'retenu_litres'>[],
): ResteARegler => appeler('resteARegler', voyage, lignes ?? null);
export const netDuReste = (reste: ResteARegler): number => appeler('netDuReste', reste);
export const lignesDeDecompte = <V extends VoyageDuChauffeur>(voyages: readonly V[]): LigneDecompte<V>[] =>
  appeler('lignesDeDecompte', voyages);
export const moisSuivant = (mois: string): string => appeler('moisSuivant', mois);
export const salaireARegler = (
  paie: PaieDuChauffeur,
  reglements: readonly Pick<ReglementDuChauffeur, 'salaire_mois'>[],
  aujourdhui: string,
): SalaireDuMois | null => appeler('salaireARegler', paie, reglements, aujourdhui);
export const reglementsDansLOrdre = <R extends ReglementDuChauffeur>(reglements: readonly R[]): R[] =>
  appeler('reglementsDansLOrdre', reglements);
export const decompteChauffeur = <V extends VoyageDuChauffeur>(
  voyages: readonly V[],
  paie: PaieDuChauffeur,
  aujourdhui: string,
  reglements: readonly ReglementDuChauffeur[],
): DecompteChauffeur<V> => appeler('decompteChauffeur', voyages, paie, aujourdhui, reglements);
/** What settling writes, or null when nothing is to settle. */
export const reglementDuDecompte = (
  decompte: DecompteChauffeur,
  choix: { voyages: readonly string[]; salaire: boolean; verse: number },
): ReglementAPoser | null => appeler('reglementDuDecompte', decompte, choix);
/** The total when positive, else 0. */
export const versePropose = (total: number): number => appeler('versePropose', total);
export const reglesDuMois = (
  lignes: readonly LigneDecompte[],
  reglements: readonly ReglementDuChauffeur[],
  mois: string,
): { jours: string[]; verse: number; avecSalaire: boolean } | null => appeler('reglesDuMois', lignes, reglements, mois);
export const lignesParMois = <V extends VoyageDuChauffeur>(
  lignes: readonly LigneDecompte<V>[],
): { mois: string; lignes: LigneDecompte<V>[] }[] => appeler('lignesParMois', lignes);

// What the fuel stations are owed for vouchers.

export interface BonsDeLaStation {
  litres: number;
  utilises: number;
  paye: number;
  aPayer: number;
  /** The trips whose vouchers it took. */
  voyages: string[];
}
export const bonsDesStations = (
  voyages: readonly (AvancementVoyage &
    ColonnesDuVoyage<'id' | 'carburant_en' | 'forfait_prix_litre'> & { forfait_compte?: boolean })[],
  etapes: readonly { voyage_id: string; station_carburant_id: string | null; litres: number }[],
  paiements: readonly Pick<LignePaiementsStationsCarburant, 'station_carburant_id' | 'montant' | 'annule_le'>[],
): Record<string, BonsDeLaStation> => appeler('bonsDesStations', voyages, etapes, paiements);

// What every haulier screen reads: the trips and invoices joined, the trucks with their papers, and the
// marketers' shortage price.

/** A trip as the screens use it. */
export type VoyageVu = LigneVoyages & {
  etape: EtapeVoyage;
  manquant: number | null;
  transport: number;
  /** Delivered, signed, on no invoice, and not of the company's own marketer. */
  facturable: boolean;
  station: LigneStationsLivrees | null;
  destination: DestinationEffective | null;
  camion: LigneCamions | null;
  chauffeur: LigneChauffeurs | null;
  marketeur: LigneMarketeursClients | null;
  /** The invoice not cancelled that carries the note, its number NUMERO_A_VENIR while not given. */
  facture: (Omit<LigneFacturesTransport, 'numero'> & { numero: string }) | null;
  factureEtat: EtatFactureTransport | null;
  retourEnRetard: boolean;
  forfait_compte: boolean;
  /** The other trips of its run, not cancelled. */
  duTrajet: LigneVoyages[];
  /** By rang. */
  etapes: LigneEtapesVoyage[];
};
/** An invoice as the screens use it. */
export type FactureVue = Omit<LigneFacturesTransport, 'numero'> & {
  /** NUMERO_A_VENIR while the server has not given it. */
  numero: string;
  /** The server gave the number: only then can it be printed. */
  numerotee: boolean;
  marketeur: LigneMarketeursClients | null;
  /** By note number. */
  voyages: VoyageVu[];
  /** Trip id → the id of its line. */
  ligneDuVoyage: Record<string, string>;
  calcul: CalculFacture;
  etat: EtatFactureTransport;
  /** Cancelled ones included, by day then creation. */
  reglements: LigneReglementsTransport[];
  /** The payments not cancelled. */
  recu: number;
};
/** A haulier truck with its current papers, the earliest to expire first. */
export type CamionVu = LigneCamions & {
  papiers: LigneDocumentsCamion[];
  /** The id of a paper that renews another → the renewed paper. */
  renouveles: Record<string, LigneDocumentsCamion>;
};
export interface DonneesVoyagesVus {
  aujourdhui: string;
  reglages: LigneReglagesTransport | null;
  voyages: readonly LigneVoyages[];
  etapes: readonly LigneEtapesVoyage[];
  /** Not taken off. */
  lignes: readonly Pick<LigneLignesFactureTransport, 'id' | 'facture_id' | 'voyage_id'>[];
  factures: readonly LigneFacturesTransport[];
  /** The payments not cancelled. */
  reglements: readonly Pick<LigneReglementsTransport, 'facture_id' | 'montant'>[];
  stations: readonly LigneStationsLivrees[];
  destinations: readonly DestinationEffective[];
  camions: readonly LigneCamions[];
  chauffeurs: readonly LigneChauffeurs[];
  /** With their shortage price estimated. */
  marketeurs: readonly LigneMarketeursClients[];
}
export interface DonneesFacturesVues {
  factures: readonly LigneFacturesTransport[];
  lignes: readonly Pick<LigneLignesFactureTransport, 'id' | 'facture_id' | 'voyage_id'>[];
  reglements: readonly LigneReglementsTransport[];
  voyages: readonly VoyageVu[];
  reglages: LigneReglagesTransport | null;
  marketeurs: readonly LigneMarketeursClients[];
}

/** In the order of `voyages`. */
export const voyagesVus = (donnees: DonneesVoyagesVus): VoyageVu[] => appeler('voyagesVus', donnees);
/** In the order of `factures`. */
export const facturesVues = (donnees: DonneesFacturesVues): FactureVue[] => appeler('facturesVues', donnees);
/** In the order of `camions`; the papers in the order given. */
export const camionsVus = (camions: readonly LigneCamions[], papiers: readonly LigneDocumentsCamion[]): CamionVu[] =>
  appeler('camionsVus', camions, papiers);
/** The rows, those without a shortage price given the network price when there is one. */
export const avecLeContrePleinEstime = <M extends Pick<LigneMarketeursClients, 'prix_contre_plein'>>(
  marketeurs: readonly M[],
  prixDuReseau: number | null,
): M[] => appeler('avecLeContrePleinEstime', marketeurs, prixDuReseau);

// The haulier's pending and refused entries in business words.

/** One of the haulier's addresses (`T`), with the record's id for an address that takes one. */
export interface AdresseDecrite {
  adresse: string;
  id?: string;
}
export interface SaisieDecriteTransport {
  icone: string;
  titre: Phrase;
  nature: string;
  detail: Phrase;
  sousDetail?: Phrase;
  montant?: number;
  vers?: AdresseDecrite;
  corriger?: AdresseDecrite;
  feminin?: boolean;
}
/** The names (a truck's registration) of the rows an entry points to, each null when the device lacks it. */
export interface NomsDeLaSaisie {
  station?: string | null;
  camion?: string | null;
  chauffeur?: string | null;
  marketeur?: string | null;
  produit?: string | null;
  destination?: string | null;
  stationCarburant?: string | null;
}
/** What the device read for an entry; a row it does not hold is null. */
export interface LuesDeLaSaisie {
  /** The entry's record as stored (for a lot of stages: the trip). */
  ligne?: Ligne | null;
  /** The stored first stage of a lot of stages. */
  etape?: Ligne | null;
  noms?: NomsDeLaSaisie;
  /** The invoice a received payment pays. */
  facture?: Ligne | null;
  /** An invoice's marketer, its stored lines not removed and the trips its lines name. */
  marketeur?: Ligne | null;
  lignes?: readonly Ligne[];
  voyages?: readonly Ligne[];
  reglages?: Ligne | null;
  /** The network's price today, centimes per litre. */
  prixDuReseau?: number | null;
}

/** The trip of an entry: its first write's row, or for a lot of stages, its first stage's trip. */
export const voyageDeLaSaisie = (ecritures: readonly Ecriture[], etapeStockee: Ligne | null): string | null =>
  appeler('voyageDeLaSaisie', ecritures, etapeStockee);
/** Null for a table the haulier does not describe. */
export const saisieDecriteTransport = (
  ecritures: readonly Ecriture[],
  lues: LuesDeLaSaisie,
): SaisieDecriteTransport | null => appeler('saisieDecriteTransport', ecritures, lues);

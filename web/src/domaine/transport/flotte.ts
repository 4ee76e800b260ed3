// The fleet: papers and names, due dates, maintenance, and the tank.
import type { LigneCamions, LigneCompartimentsCamion, LigneDocumentsCamion, LigneLignesBaremage } from '../catalogue';
import { appeler, quandCharge } from '../module';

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

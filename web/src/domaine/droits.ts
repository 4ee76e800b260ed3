// Rights, profiles, account checks, the replay of a write and the deletion of a record, typed. Each is the C++ function of the
// same name.
import type { Ligne, NomTable } from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';
import type { Alerte, Refus } from './socle';

export type Niveau = 'aucun' | 'lecture' | 'saisie';
export type Geste = 'imprimer_bons' | 'annuler' | 'fiches' | 'comptes';
export type ModuleDuProfil = 'marketeur' | 'transport';
export type CleZone = string;
export type ProfilFourni = 'direction' | 'operationnel' | 'comptable' | 'suivi' | 'bureau' | 'terrain';

/** The company's business modules, as the session carries them. */
export interface ModulesDuProfil {
  marketeur: boolean;
  transport: boolean;
}

export interface Zone {
  cle: CleZone;
  libelle: string;
  groupe: string;
  module: ModuleDuProfil;
}

/** A zone not listed is `aucun`. */
export interface DroitsDuProfil {
  zones: Record<CleZone, Niveau>;
  gestes: Geste[];
}

export interface GesteOffert {
  geste: Geste;
  libelle: string;
}

export interface DefinitionProfilFourni {
  fourni: ProfilFourni;
  nom: string;
  description: string;
  droits: DroitsDuProfil;
}

/** The first fault of a form, under the field it names. */
export interface DefautDeSaisie {
  champ: string;
  message: string;
}

/** What the replay of one write answers. */
export type Verdict =
  | { accepte: true; donnees: Ligne | null; alertes: Alerte[]; creation: boolean }
  | { accepte: false; refus: Refus };

/** Either the sentence shown instead of the delete button, or the deletions to send as one lot. */
export type PlanDeSuppression = { bloque: string } | { ecritures: Ecriture[] };

/** The rows a replay reads, by table. */
export type LignesParTable = Partial<Record<NomTable, Ligne[]>>;

export let NIVEAUX: Niveau[] = [];
export let LIBELLE_DU_NIVEAU = {} as Record<Niveau, string>;
export let GESTES: Geste[] = [];
export let ZONES_MARKETEUR: Zone[] = [];
export let ZONES_TRANSPORT: Zone[] = [];
export let DELAIS_DU_VERROU: number[] = [];
export let VERROU_MINUTES_PAR_DEFAUT = 0;
export let LONGUEUR_MINIMALE_MOT_DE_PASSE = 0;
quandCharge(() => {
  NIVEAUX = appeler('NIVEAUX');
  LIBELLE_DU_NIVEAU = appeler('LIBELLE_DU_NIVEAU');
  GESTES = appeler('GESTES');
  ZONES_MARKETEUR = appeler('ZONES_MARKETEUR');
  ZONES_TRANSPORT = appeler('ZONES_TRANSPORT');
  DELAIS_DU_VERROU = appeler('DELAIS_DU_VERROU');
  VERROU_MINUTES_PAR_DEFAUT = appeler('VERROU_MINUTES_PAR_DEFAUT');
  LONGUEUR_MINIMALE_MOT_DE_PASSE = appeler('LONGUEUR_MINIMALE_MOT_DE_PASSE');
});

export const zonesDe = (modules: ModulesDuProfil): Zone[] => appeler('zonesDe', modules);
export const gestesDe = (modules: ModulesDuProfil): GesteOffert[] => appeler('gestesDe', modules);
export const profilsFournis = (modules: ModulesDuProfil): DefinitionProfilFourni[] =>
  appeler('profilsFournis', modules);
export const droitsDuProfil = (profil: Ligne | null | undefined): DroitsDuProfil =>
  appeler('droitsDuProfil', profil ?? null);
export const niveauDe = (droits: DroitsDuProfil, zone: CleZone): Niveau => appeler('niveauDe', droits, zone);
export const resumeDuProfil = (profil: Ligne, modules: ModulesDuProfil): string =>
  appeler('resumeDuProfil', profil, modules);
export const delaiDuVerrou = (reglages: Ligne | null | undefined): number => appeler('delaiDuVerrou', reglages ?? null);
export const defautDuChangementDeCode = (actuel: string, code: string, confirmation: string): DefautDeSaisie | null =>
  appeler('defautDuChangementDeCode', actuel, code, confirmation);
export const defautDuNouveauMotDePasse = (actuel: string, nouveau: string, confirmation: string): DefautDeSaisie | null =>
  appeler('defautDuNouveauMotDePasse', actuel, nouveau, confirmation);
export const compteSupprimable = (utilisateur: Ligne): boolean => appeler('compteSupprimable', utilisateur);
export const gesteDeLEcriture = (ecriture: Ecriture, avant: Ligne | null): Geste | null =>
  appeler('gesteDeLEcriture', ecriture, avant);
export const verifierLesDroits = (
  ecriture: Ecriture,
  avant: Ligne | null,
  lignes: LignesParTable,
  utilisateurId: string | null,
): Refus | null => appeler('verifierLesDroits', ecriture, avant, lignes, utilisateurId);
/** Null and absent are the same; two instants are the same when they denote the same moment. */
export const memeValeur = (a: unknown, b: unknown): boolean => appeler('memeValeur', a ?? null, b ?? null);
export const colonnesChangees = (avant: Ligne | null, donnees: Ligne | null): string[] =>
  appeler('colonnesChangees', avant, donnees);
/** The replay of one write against the rows given, with every table rule. */
export const rejouer = (ecriture: Ecriture, contexte: ContexteEcriture, lignes: LignesParTable): Verdict =>
  appeler('rejouer', ecriture, contexte, lignes);
/** Why the record cannot be deleted, as the screen says it; null when it may go. */
export const pourquoiNePasSupprimer = (lignes: LignesParTable, table: NomTable, id: string): string | null =>
  appeler('pourquoiNePasSupprimer', lignes, table, id);
/** The record with its article: "le client", "la station"; "la fiche" for an undescribed table. */
export const laFiche = (table: NomTable): string => appeler('laFiche', table);
/** The record's owned rows deepest first, the record last; or why it stays. */
export const planDeSuppression = (lignes: LignesParTable, table: NomTable, id: string): PlanDeSuppression =>
  appeler('planDeSuppression', lignes, table, id);

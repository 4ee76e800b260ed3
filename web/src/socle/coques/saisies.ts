// The pieces the modules' describers are made of: which row a write touches, how many entries wait,
// the entry nobody could describe, what was written on a row, and the few reads and words a description
// needs. Reads go to the local database, which may not know the row any more (a refused entry withdrawn).
import {
  CATALOGUE,
  type Ecriture,
  ESPACE_INSECABLE,
  formaterTonnes,
  type Ligne,
  nomDuProduit,
  tableConnue,
} from '../../domaine';
import type { BaseLocale, EnvoiEnAttente } from '../../donnees/baseLocale';
import type { NomTable } from '../../genere/lignes';
import type { SaisieDecrite } from './contrat';

export const SAISIE = 'Saisie';
export const NOUVELLE_SAISIE = 'Nouvelle saisie';
export const MODIFICATION = 'Modification';

/** "{table}:{id}": the row a write touches. */
export const cleDeLigne = (ecriture: Pick<Ecriture, 'table' | 'id'>): string => `${ecriture.table}:${ecriture.id}`;

/** The entries waiting: the distinct rows among the first writes of the queued lots. */
export function nombreDeSaisies(envois: readonly EnvoiEnAttente[]): number {
  return new Set(envois.flatMap((envoi) => envoi.ecritures.slice(0, 1).map(cleDeLigne))).size;
}

/** An entry nobody could describe, told from its first write. */
export function saisieSansDescription(ecritures: readonly Ecriture[]): SaisieDecrite {
  const premiere = ecritures[0];
  return {
    icone: 'bon-commande',
    titre: [SAISIE],
    nature: premiere?.operation === 'PUT' ? NOUVELLE_SAISIE : MODIFICATION,
    detail: [premiere ? premiere.table.replaceAll('_', ' ') : ''],
  };
}

/** Everything written on the row, in order: the last value of each column. */
export function colonnesEcrites(ecritures: readonly Ecriture[]): Ligne {
  return Object.assign({}, ...ecritures.map((ecriture) => ecriture.donnees ?? {})) as Ligne;
}

/** The first row of a local query, or null when the device does not know it. */
export async function lireUne<T = Ligne>(base: BaseLocale, sql: string, parametres: readonly unknown[]): Promise<T | null> {
  const [ligne] = await base.lire<T>(sql, parametres);
  return ligne ?? null;
}

const TABLES_DE_LA_FLOTTE = new Set(['camions', 'chauffeurs']);

/**
 * For a truck or a driver: true when it has no carrier (the company's own fleet), false when it belongs to
 * one of the marketer's carriers; from the writes when they set the carrier, else from the stored row; null
 * when neither tells, or for any other table.
 */
export async function auParcDeLAbonne(ecritures: readonly Ecriture[], base: BaseLocale): Promise<boolean | null> {
  const premiere = ecritures[0];
  if (!premiere || !TABLES_DE_LA_FLOTTE.has(premiere.table)) return null;
  const ecrites = colonnesEcrites(ecritures);
  if ('transporteur_id' in ecrites) return ecrites.transporteur_id == null;
  const stockee = await lireUne<{ transporteur_id: unknown }>(
    base,
    `SELECT transporteur_id FROM "${premiere.table}" WHERE id = ?`,
    [premiere.id],
  );
  return stockee === null ? null : stockee.transporteur_id == null;
}

function tableDuCatalogue(table: string): NomTable {
  if (!tableConnue(table)) throw new Error(`Nom invalide : ${table}`);
  return table;
}

/** The row of a table by its id; null when the id is not a text or the device does not know the row. */
export async function lireParId(base: BaseLocale, table: string, id: unknown): Promise<Ligne | null> {
  const connue = tableDuCatalogue(table);
  return typeof id === 'string' ? lireUne(base, `SELECT * FROM "${connue}" WHERE id = ?`, [id]) : null;
}

/** The name of a row of a table that has one; null when the key is not a text, or the row or the column is missing. */
export async function nomDe(base: BaseLocale, table: string, cle: unknown, colonne = 'nom'): Promise<string | null> {
  const connue = tableDuCatalogue(table);
  if (!(colonne in CATALOGUE[connue].colonnes) || typeof cle !== 'string') return null;
  const ligne = await lireUne<Record<string, unknown>>(base, `SELECT "${colonne}" AS nom FROM "${connue}" WHERE id = ?`, [cle]);
  return typeof ligne?.nom === 'string' ? ligne.nom : null;
}

/** A row as the screen shows it: what the entry wrote on it, with the stored row over it. */
export function vueDeLaLigne(ecritures: readonly Ecriture[], table: string, id: unknown, stockee: Ligne | null): Ligne {
  return { ...colonnesEcrites(ecritures.filter((e) => e.table === table && e.id === id)), ...stockee };
}

/** The entry's own record (the row of its first write), stored and as shown. */
export async function ficheDeLaSaisie(ecritures: readonly Ecriture[], base: BaseLocale): Promise<{ ligne: Ligne | null; vue: Ligne }> {
  const { table, id } = ecritures[0]!;
  const ligne = await lireParId(base, table, id);
  return { ligne, vue: vueDeLaLigne(ecritures, table, id, ligne) };
}

/** Tonnes in a sentence: "40,250 t", "40 t". */
export const enTonnes = (tonnes: number): string => `${formaterTonnes(tonnes)}${ESPACE_INSECABLE}t`;

/** The product at the head of a sentence: "Essence", "Gasoil". */
export const produitEnTitre = (produitId: string): string => nomDuProduit([{ produitId }])[0] ?? produitId;

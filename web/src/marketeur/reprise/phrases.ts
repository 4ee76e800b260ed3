// The take-over screen's sentences that depend on counts.
import { formaterEntier, type LigneRefusee } from '../../domaine';
import * as T from './textes';

const selon = (n: number, un: string, plusieurs: string) => (n <= 1 ? un : plusieurs).replace('{n}', formaterEntier(n));

/** "24 lignes reprises dans Ambrelune, 1 refusée par les règles : ligne 9, {raison}." (one final period). */
export function phraseDeLImport(ecrites: number, refusees: readonly LigneRefusee[]): string {
  let phrase = selon(ecrites, T.UNE_LIGNE_REPRISE, T.LIGNES_REPRISES) + T.DANS_AMBRELUNE;
  if (refusees.length > 0) {
    phrase +=
      selon(refusees.length, T.UNE_REFUSEE, T.DES_REFUSEES) +
      refusees.map((r) => T.LIGNE_RAISON.replace('{l}', String(r.ligne)).replace('{raison}', r.raison)).join(' ; ');
  }
  return phrase.endsWith('.') ? phrase : `${phrase}.`;
}

export const phraseDesNomsInconnus = (n: number): string =>
  selon(n, T.UN_NOM_SUR_AUCUNE_FICHE, T.NOMS_SUR_AUCUNE_FICHE) + T.CHOISISSEZ_LA_FICHE;

export const lignesDuNom = (n: number, premiere: number): string =>
  selon(n, T.UNE_LIGNE, T.DES_LIGNES).replace('{l}', String(premiere));

export const titreDeLaReprise = (n: number, date: string): string =>
  selon(n, T.UN_BON_REPRIS_LE, T.BONS_REPRIS_LE).replace('{date}', date);

export const questionDeLAnnulation = (n: number): string =>
  selon(n, T.ANNULER_LA_REPRISE_D_UN, T.ANNULER_LA_REPRISE_DES);

/** "Les bons de livraison KVR/25/001 à KVR/25/024, repris le 09/11/2026, quittent Ambrelune ; …". */
export function explicationDeLAnnulation(nombre: number, premier: string, dernier: string, date: string): string {
  return (
    T.LES_BONS.replace('{premier}', premier) +
    (nombre > 1 ? T.A_DERNIER.replace('{dernier}', dernier) : '') +
    T.QUITTENT_AMBRELUNE.replace('{date}', date)
  );
}

/** « Produit », « Transporteur »: the missing fields in a sentence. */
export const phraseDesManquants = (libelles: readonly string[]): string =>
  T.IL_MANQUE.replace('{champs}', libelles.map((l) => `« ${l} »`).join(', '));

/** " · bons KVR/25/001 à KVR/25/120": the lowest and highest note numbers written, compared as texts. */
export function bornesDesNumeros(numeros: readonly string[]): string {
  const ecrits = numeros.filter((n) => n.trim() !== '').sort();
  return ecrits.length ? T.BONS_DE_A.replace('{min}', ecrits[0]!).replace('{max}', ecrits.at(-1)!) : '';
}

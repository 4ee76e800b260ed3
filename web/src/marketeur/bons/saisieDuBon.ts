// Step 1's typed values: what the form starts from, what is missing, and the columns a save writes.
import {
  chiffresDuTexte,
  entierDepuisTexte,
  formaterDate,
  formaterEntier,
  formaterTelephone,
  type LigneBonsLivraison,
  type LigneDestinations,
} from '../../domaine';
import { dateDepuisTexte } from '../../socle/formulaires';
import type { SaisieBon } from '../gestes';
import { IL_MANQUE, IL_MANQUE_STATUT, MANQUE_CLIENT, MANQUE_DATE, MANQUE_QUANTITE, MANQUE_TRANSPORTEUR } from './textes';

export interface SaisieDuBon {
  date: string;
  quantite: string;
  transporteurId: string | null;
  immatriculation: string;
  chauffeur: string;
  telephone: string;
  depotId: string;
}

export function saisieDepuisLeBon(bon: LigneBonsLivraison): SaisieDuBon {
  return {
    date: formaterDate(bon.date_bon.slice(0, 10)),
    quantite: formaterEntier(bon.quantite_litres),
    transporteurId: bon.transporteur_id,
    immatriculation: bon.immatriculation ?? '',
    chauffeur: bon.chauffeur_nom ?? '',
    telephone: bon.chauffeur_telephone ? formaterTelephone(bon.chauffeur_telephone) : '',
    depotId: bon.depot_id,
  };
}

/** The litres typed, when they read as a whole number. */
export const litresSaisis = (saisie: SaisieDuBon): number | null => entierDepuisTexte(saisie.quantite);

/** What is missing before a save, in order; the carrier only when continuing. */
export function manquants(saisie: SaisieDuBon, clientNom: string, continuer: boolean): string[] {
  const litres = litresSaisis(saisie);
  return [
    ...(dateDepuisTexte(saisie.date) === null ? [MANQUE_DATE] : []),
    ...(clientNom.trim() === '' ? [MANQUE_CLIENT] : []),
    ...(litres === null || litres <= 0 ? [MANQUE_QUANTITE] : []),
    ...(continuer && saisie.transporteurId === null ? [MANQUE_TRANSPORTEUR] : []),
  ];
}

/** "Il manque la date du bon de livraison, la quantité." */
export const ilManque = (items: readonly string[]): string => IL_MANQUE.replace('{items}', items.join(', '));
/** The bar's status: the first three missing items. */
export const ilManqueStatut = (items: readonly string[]): string => IL_MANQUE_STATUT.replace('{items}', items.slice(0, 3).join(', '));

const texteOuNul = (texte: string): string | null => (texte.trim() === '' ? null : texte.trim());

export interface CeQuiSEcrit {
  clientNom: string;
  stationNom: string;
  destination: { id: string; nom: string; tarif: number };
  transporteurNom: string | null;
  camionId: string | null;
  chauffeurId: string | null;
}

/** The columns `completerBon` writes, once nothing is missing. */
export function saisieBon(saisie: SaisieDuBon, ecrit: CeQuiSEcrit): SaisieBon {
  return {
    date_bon: dateDepuisTexte(saisie.date)!,
    client_nom: ecrit.clientNom.trim(),
    station_nom: texteOuNul(ecrit.stationNom),
    destination_id: ecrit.destination.id,
    destination_nom: ecrit.destination.nom,
    tarif_destination: ecrit.destination.tarif,
    quantite_litres: litresSaisis(saisie)!,
    transporteur_id: saisie.transporteurId,
    transporteur_nom: ecrit.transporteurNom,
    camion_id: ecrit.camionId,
    chauffeur_id: ecrit.chauffeurId,
    immatriculation: texteOuNul(saisie.immatriculation),
    chauffeur_nom: texteOuNul(saisie.chauffeur),
    chauffeur_telephone: texteOuNul(chiffresDuTexte(saisie.telephone)),
    depot_id: saisie.depotId,
  };
}

/**
 * The destination in force on the form: the note's own when the chosen depot is its depot, else the one of
 * the same grid name in the chosen depot's grid; null when that grid has none, undefined while either is read.
 */
export function destinationEnVigueur<D extends Pick<LigneDestinations, 'depot_id' | 'nom_grille'>>(
  duBon: D | null | undefined,
  depotId: string,
  grille: readonly D[] | undefined,
): D | null | undefined {
  if (!duBon) return undefined;
  if (depotId === duBon.depot_id) return duBon;
  if (grille === undefined) return undefined;
  return grille.find((d) => d.nom_grille === duBon.nom_grille) ?? null;
}

/**
 * The fleet records a note links: for the company's own transport those `duParc` matches; for any other
 * carrier the note's previous link while the typed text is exactly the one already on the note.
 */
export function liensAuParc(
  saisie: SaisieDuBon,
  bon: Pick<LigneBonsLivraison, 'camion_id' | 'chauffeur_id' | 'immatriculation' | 'chauffeur_nom'>,
  duParc: { camion(immatriculation: string): string | null; chauffeur(nom: string): string | null } | null,
): { camionId: string | null; chauffeurId: string | null } {
  const plaque = saisie.immatriculation.trim();
  const nom = saisie.chauffeur.trim();
  if (duParc !== null) {
    return { camionId: plaque === '' ? null : duParc.camion(plaque), chauffeurId: nom === '' ? null : duParc.chauffeur(nom) };
  }
  return {
    camionId: plaque !== '' && plaque === bon.immatriculation ? bon.camion_id : null,
    chauffeurId: nom !== '' && nom === bon.chauffeur_nom ? bon.chauffeur_id : null,
  };
}

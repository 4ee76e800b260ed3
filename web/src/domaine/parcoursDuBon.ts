// What the delivery-note path asks of the domain: the order a new note serves, and what the company
// already knows of a carrier. Each is the C++ function of the same name.
import type { LigneBonsLivraison, LigneCamions, LigneChauffeurs, LigneTransporteurs } from './catalogue';
import { appeler } from './module';
import type { SommierAvecSolde } from './sommiers';

/** The orders still to serve, by number (not yet numbered last), and the one a new note serves by default. */
export const choixDeLaCommande = <S extends SommierAvecSolde>(
  commandes: readonly { id: string; numero: number | null; etat: string; reste: number; produit_id: string }[],
  sommiers: readonly S[],
  enEcart?: (sommier: S) => boolean,
): { aServir: string[]; proposee: string | null } =>
  appeler(
    'choixDeLaCommande',
    commandes.map((c) => ({ id: c.id, numero: c.numero, etat: c.etat, reste: c.reste, produit_id: c.produit_id })),
    sommiers,
    enEcart ? sommiers.filter(enEcart).map((s) => s.id) : null,
  );

export interface ConnusDuTransporteur {
  chauffeurs: { nom: string; telephone: string | null }[];
  telephones: { telephone: string; chauffeur: string | null }[];
  immatriculations: string[];
  /** Driver key → phone digits. */
  telephoneDe: Record<string, string>;
  /** Phone digits → driver name. */
  chauffeurDe: Record<string, string>;
  /** Own transport only: normalised plate → truck id, driver key → driver id. */
  parc: { camions: Record<string, string>; chauffeurs: Record<string, string> } | null;
}

export const suggestionsDuTransporteur = (
  transporteur: Pick<LigneTransporteurs, 'id' | 'propre'>,
  chauffeurs: readonly Pick<LigneChauffeurs, 'id' | 'transporteur_id' | 'nom' | 'telephone' | 'actif'>[],
  camions: readonly Pick<LigneCamions, 'id' | 'transporteur_id' | 'immatriculation' | 'actif'>[],
  bons: readonly Pick<
    LigneBonsLivraison,
    'transporteur_id' | 'annee' | 'numero' | 'chauffeur_nom' | 'chauffeur_telephone' | 'immatriculation'
  >[],
): ConnusDuTransporteur =>
  appeler('suggestionsDuTransporteur', { id: transporteur.id, propre: transporteur.propre }, chauffeurs, camions, bons);

/** Per name: two names are one driver when their keys are equal (blanks and case aside). */
export const cleDuChauffeur = (noms: readonly string[]): string[] => appeler('cleDuChauffeur', noms);

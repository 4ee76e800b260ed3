// Reference data, typed: product words, the company's effective destinations and price structures, the
// grid comparisons, the structure in force, what an edit of a destination or a structure writes and the
// lots that write it, the months' history and the stations' prices of the reference data screen. Each
// is the C++ function of the same name; what a screen asks of every row of a list (a product's words, a
// tariff's zone and margin, whether an override changes anything) takes the list and answers one value
// per row, in its order.
import type {
  LigneClients,
  LigneDestinations,
  LigneDestinationsAbonne,
  LigneStationsClient,
  LigneStructuresPrix,
  LigneStructuresPrixAbonne,
} from '../genere/lignes';
import type { DefautDeSaisie } from './droits';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';

export type MontantDeStructure =
  | 'prix_parite_importation'
  | 'droits_de_porte'
  | 'prix_sortie_depot'
  | 'redevance_entretien_routier'
  | 'marge_distributeur'
  | 'perequation_transport'
  | 'appui_gaz_butane'
  | 'fonds_de_reserve'
  | 'prix_vente_detaillant'
  | 'marge_detail'
  | 'prix_officiel';

/** The national ids of the two products of the price structure. */
export let ESSENCE = '';
export let GASOIL = '';
/** The amounts a company may change, in the structure's order. */
export let MONTANTS_DE_STRUCTURE: readonly MontantDeStructure[] = [];
export let LIBELLES_DES_MONTANTS = {} as Readonly<Record<MontantDeStructure, string>>;
quandCharge(() => {
  ESSENCE = appeler('ESSENCE');
  GASOIL = appeler('GASOIL');
  MONTANTS_DE_STRUCTURE = appeler('MONTANTS_DE_STRUCTURE');
  LIBELLES_DES_MONTANTS = appeler('LIBELLES_DES_MONTANTS');
});

// Products.

/** A product as its words need it: its id, and its name when known. */
export interface ProduitNomme {
  produitId: string;
  nom?: string | null;
}

/** After a quantity: "d'essence", "de gasoil", "d'huile", "de pétrole". */
export const duProduit = (produits: readonly ProduitNomme[]): string[] =>
  appeler('duProduit', produits.map(({ produitId, nom }) => ({ produitId, nom: nom ?? null })));
/** "Essence", "Gasoil", or the name (the id when it is blank) with a capital. */
export const nomDuProduit = (produits: readonly ProduitNomme[]): string[] =>
  appeler('nomDuProduit', produits.map(({ produitId, nom }) => ({ produitId, nom: nom ?? null })));
/** To the nearest whole litre, a half rounding up, from the tonnes taken to the kilo. */
export const litresDepuisTonnes = (tonnes: number, litresParTonne: number): number =>
  appeler('litresDepuisTonnes', tonnes, litresParTonne);

// Effective values: the national row with the company's override.

export type DestinationEffective = LigneDestinations & {
  /** Offered to the company's forms; a destination switched off still reads on its notes. */
  active: boolean;
  surcharge: LigneDestinationsAbonne | null;
};
export type StructureEffective = LigneStructuresPrix & { surcharge: LigneStructuresPrixAbonne | null };

export const destinationEffective = (
  nationale: LigneDestinations,
  surcharge: LigneDestinationsAbonne | null | undefined,
): DestinationEffective => appeler('destinationEffective', nationale, surcharge ?? null);
/** In the order of the national rows, matched by `destination_id`. */
export const destinationsEffectives = (
  nationales: readonly LigneDestinations[],
  surcharges: readonly LigneDestinationsAbonne[],
): DestinationEffective[] => appeler('destinationsEffectives', nationales, surcharges);
export const structureEffective = (
  nationale: LigneStructuresPrix,
  surcharge: LigneStructuresPrixAbonne | null | undefined,
): StructureEffective => appeler('structureEffective', nationale, surcharge ?? null);
/** In the order of the national rows, matched by `structure_id`. */
export const structuresEffectives = (
  nationales: readonly LigneStructuresPrix[],
  surcharges: readonly LigneStructuresPrixAbonne[],
): StructureEffective[] => appeler('structuresEffectives', nationales, surcharges);
/** The structure of that regime and product in force on the day, as the company sees it; null when none is. */
export const structureDuJour = (
  structures: readonly LigneStructuresPrix[],
  surcharges: readonly LigneStructuresPrixAbonne[],
  regimeId: string,
  produitId: string,
  jour: string,
): StructureEffective | null => appeler('structureDuJour', structures, surcharges, regimeId, produitId, jour);

// The grid: amounts in centimes per litre.

export type ZoneDeLaGrille = 'bonne' | 'hors' | 'manquant';
export interface ComparaisonAuDetaillant {
  sens: 'moins' | 'meme' | 'plus';
  /** Never negative. */
  ecart: number;
}

/** A destination's tariff against the equalisation it is read with. */
export interface TarifEtPerequation {
  tarif: number;
  perequation: number;
}

/** perequation − tarif: positive in the good zone. */
export const margeDePerequation = (destinations: readonly TarifEtPerequation[]): number[] =>
  appeler('margeDePerequation', destinations.map(({ tarif, perequation }) => ({ tarif, perequation })));
export const zoneDeLaDestination = (destinations: readonly TarifEtPerequation[]): ZoneDeLaGrille[] =>
  appeler('zoneDeLaDestination', destinations.map(({ tarif, perequation }) => ({ tarif, perequation })));
/** "0", "+459,77", "−592,35". */
export const formaterEcartParLitre = (centimes: readonly number[]): string[] =>
  appeler('formaterEcartParLitre', centimes);
export const comparerAuPrixDuDetaillant = (
  prix: readonly { prixConvenu: number; prixDetaillant: number }[],
): ComparaisonAuDetaillant[] =>
  appeler(
    'comparerAuPrixDuDetaillant',
    prix.map(({ prixConvenu, prixDetaillant }) => ({ prixConvenu, prixDetaillant })),
  );

// The structure in force; days are year-month-day.

export type DatesDeStructure = Pick<LigneStructuresPrix, 'en_vigueur_le' | 'publiee_le'>;

/** The distinct effective dates, most recent first. */
export const moisDesStructures = (dates: readonly string[]): string[] => appeler('moisDesStructures', dates);
/** The first date not after the day, or null. */
export const structureEnVigueur = (datesDecroissantes: readonly string[], jour: string): string | null =>
  appeler('structureEnVigueur', datesDecroissantes, jour);
export const datePublicationDuMois = (structures: readonly DatesDeStructure[], mois: string): string | null =>
  appeler('datePublicationDuMois', structures, mois);
export const derniereMiseAJour = (structures: readonly DatesDeStructure[]): string | null =>
  appeler('derniereMiseAJour', structures);

// What an edit writes.

export interface SaisieDestination {
  nom: string;
  /** As typed, francs per litre; empty: the grid's. */
  tarif: string;
  active: boolean;
}
/** Each column null when it equals the grid's value. */
export interface ChangementDestination {
  colonnes: { tarif: number | null; nom: string | null; active: false | null };
  erreur: DefautDeSaisie | null;
}
/** Amount to the text typed for it. */
export type MontantsSaisis = Partial<Record<MontantDeStructure, string>>;
/** Each amount null when empty or equal to the national amount. */
export interface ChangementStructure {
  colonnes: Record<MontantDeStructure, number | null>;
  erreur: DefautDeSaisie | null;
}

/** Centimes, or null: at most twelve digits and two decimals, no sign. */
export const parLitreDepuisTexte = (texte: string): number | null => appeler('parLitreDepuisTexte', texte);
/** The text a field holds for an amount, without blanks: 1045000 → "10450", 1045050 → "10450,50". */
export const parLitreEnTexte = (centimes: number): string => appeler('parLitreEnTexte', centimes);
export const changementDeDestination = (
  nationale: LigneDestinations,
  saisie: SaisieDestination,
): ChangementDestination => appeler('changementDeDestination', nationale, saisie);
export const changementDeStructure = (nationale: LigneStructuresPrix, saisis: MontantsSaisis): ChangementStructure =>
  appeler('changementDeStructure', nationale, saisis);
/** Per override: whether it sets a tariff, a name that is not blank, or takes the destination off. */
export const destinationModifiee = (surcharges: readonly (LigneDestinationsAbonne | null)[]): boolean[] =>
  appeler('destinationModifiee', surcharges);
/** Per override: the amounts it sets, in the structure's order. */
export const montantsModifies = (
  surcharges: readonly (LigneStructuresPrixAbonne | null)[],
): MontantDeStructure[][] => appeler('montantsModifies', surcharges);

// The reference data screen's lots, in the company's override tables (the marketer's group): a new row
// only when the company has none for that item, its columns set back to null to follow the national value.

/** With the company's row: a PATCH of it; without: the PUT of a new row under `id`. `active` written 1 or 0. */
export const lotModifierDestination = (
  destinationId: string,
  surcharge: LigneDestinationsAbonne | null,
  colonnes: ChangementDestination['colonnes'],
  contexte: ContexteEcriture,
  id: string,
): Ecriture[] => appeler('lotModifierDestination', destinationId, surcharge, colonnes, contexte, id);
export const lotRevenirALaDestinationNationale = (surchargeId: string): Ecriture[] =>
  appeler('lotRevenirALaDestinationNationale', surchargeId);
export interface StructureAEcrire {
  structureId: string;
  surcharge: LigneStructuresPrixAbonne | null;
  colonnes: ChangementStructure['colonnes'];
  /** The id of the row to create when there is none. */
  id: string;
}
/** A structure without a row and whose amounts are all null writes nothing. */
export const lotModifierStructures = (structures: readonly StructureAEcrire[], contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotModifierStructures', structures, contexte);
export const lotRevenirAuxStructuresNationales = (surchargeIds: readonly string[]): Ecriture[] =>
  appeler('lotRevenirAuxStructuresNationales', surchargeIds);

export interface MoisDeLHistorique {
  /** The effective date. */
  mois: string;
  /** "Novembre 2026". */
  titre: string;
  /** "Publiée le 27/10/2026", "Depuis le …", "En vigueur le …", "Remplacée le …", "Ancienne structure". */
  detail: string;
  enVigueur: boolean;
}
/** One line per month of the structures, most recent first, told against the day. */
export const historiqueDesMois = (structures: readonly DatesDeStructure[], jour: string): MoisDeLHistorique[] =>
  appeler(
    'historiqueDesMois',
    structures.map(({ en_vigueur_le, publiee_le }) => ({ en_vigueur_le, publiee_le })),
    jour,
  );

export interface PrixDeLaStation {
  stationId: string;
  clientId: string;
  nom: string;
  /** "Kaloum, Coyah, industriel · 50,00 de moins · gasoil 11 200,00". */
  detail: string;
  /** The network price less the petrol discount. */
  prix: string;
}
/** The active clients' stations, the clients by short name in French order; `nomsDesDestinations`: id → name. */
export const prixDesStations = (
  clients: readonly LigneClients[],
  stations: readonly LigneStationsClient[],
  nomsDesDestinations: Readonly<Record<string, string>>,
  prixDuReseau: number,
): PrixDeLaStation[] => appeler('prixDesStations', clients, stations, nomsDesDestinations, prixDuReseau);

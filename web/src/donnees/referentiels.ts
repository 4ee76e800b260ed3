// The reference data as the company sees it: national destinations and price structures with the
// company's own values over them, as live queries for screens and as one-off reads for gestures. The
// local database holds only the session company's overrides, so none is filtered by company. Whatever
// computes with a tariff or an amount reads it here, never from the national tables alone.
import {
  type DestinationEffective,
  destinationEffective,
  destinationsEffectives,
  type LigneDepots,
  type LigneDestinations,
  type LigneDestinationsAbonne,
  type LigneProduits,
  type LigneStructuresPrix,
  type LigneStructuresPrixAbonne,
  type StructureEffective,
  structureEffective,
  structuresEffectives,
} from '../domaine';
import { useMemo } from 'react';
import type { BaseLocale } from './baseLocale';
import { useLecture, useParId, useRequete } from './lectures';
import { calcul, constante, enchainer, type Lecture, requete } from './lecturesPartagees';

const DESTINATIONS_DU_DEPOT = 'SELECT * FROM destinations WHERE depot_id = ? ORDER BY ordre';
export const TOUTES_LES_DESTINATIONS = 'SELECT * FROM destinations ORDER BY depot_id, ordre';
const DESTINATION = 'SELECT * FROM destinations WHERE id = ?';
export const SURCHARGES_DES_DESTINATIONS = 'SELECT * FROM destinations_abonne';
const SURCHARGE_DE_LA_DESTINATION = 'SELECT * FROM destinations_abonne WHERE destination_id = ?';

const STRUCTURES_DU_REGIME = 'SELECT * FROM structures_prix WHERE regime_id = ? ORDER BY en_vigueur_le DESC, produit_id';
const TOUTES_LES_STRUCTURES = 'SELECT * FROM structures_prix ORDER BY en_vigueur_le DESC, regime_id, produit_id';
/** Parameters: the regime, the product, the day. */
export const STRUCTURE_EN_VIGUEUR =
  'SELECT * FROM structures_prix WHERE regime_id = ? AND produit_id = ? AND en_vigueur_le <= ? ORDER BY en_vigueur_le DESC LIMIT 1';
export const SURCHARGES_DES_STRUCTURES = 'SELECT * FROM structures_prix_abonne';
const SURCHARGE_DE_LA_STRUCTURE = 'SELECT * FROM structures_prix_abonne WHERE structure_id = ?';

const AUCUNE: never[] = [];

export interface DestinationsLues {
  /** In grid order. */
  destinations: DestinationEffective[];
  /** The national rows, in the same order. */
  nationales: LigneDestinations[];
  parId: Map<string, DestinationEffective>;
  pret: boolean;
}

/** The depot's destinations by `ordre`; with no depot, every destination by depot then `ordre`. */
export function useDestinationsEffectives(depotId?: string | null): DestinationsLues {
  const nationales = useRequete<LigneDestinations>(
    depotId ? DESTINATIONS_DU_DEPOT : TOUTES_LES_DESTINATIONS,
    depotId ? [depotId] : AUCUNE,
  );
  const surcharges = useRequete<LigneDestinationsAbonne>(SURCHARGES_DES_DESTINATIONS);
  const pret = nationales.pret && surcharges.pret;
  const destinations = useMemo(
    () => (pret ? destinationsEffectives(nationales.lignes, surcharges.lignes) : AUCUNE),
    [pret, nationales.lignes, surcharges.lignes],
  );
  return { destinations, nationales: nationales.lignes, parId: useParId(destinations), pret };
}

/** The regime's structures, most recent first then by product, and their national rows in the same order; with no regime, all of them. */
export function useStructuresEffectives(regimeId?: string | null): {
  structures: StructureEffective[];
  nationales: LigneStructuresPrix[];
  pret: boolean;
} {
  const nationales = useRequete<LigneStructuresPrix>(
    regimeId ? STRUCTURES_DU_REGIME : TOUTES_LES_STRUCTURES,
    regimeId ? [regimeId] : AUCUNE,
  );
  const surcharges = useRequete<LigneStructuresPrixAbonne>(SURCHARGES_DES_STRUCTURES);
  const pret = nationales.pret && surcharges.pret;
  const structures = useMemo(
    () => (pret ? structuresEffectives(nationales.lignes, surcharges.lignes) : AUCUNE),
    [pret, nationales.lignes, surcharges.lignes],
  );
  return { structures, nationales: nationales.lignes, pret };
}

/**
 * The structure of that regime and product in force on the day, with the company's amounts. It stays
 * null until its override is read too, so a national amount never shows in place of the company's;
 * `pret` with null: no structure was in force.
 */
export function lectureDeLaStructureEnVigueur(
  produitId: string | null,
  date: string | null,
  regimeId: string | null,
): Lecture<StructureEffective | null> {
  return enchainer('structureEnVigueur', requete<LigneStructuresPrix>(STRUCTURE_EN_VIGUEUR, [regimeId, produitId, date]), ([lue]) =>
    lue
      ? calcul(
          'structureEffective',
          [requete<LigneStructuresPrixAbonne>(SURCHARGE_DE_LA_STRUCTURE, [lue.id])],
          ([surcharge]) => structureEffective(lue, surcharge ?? null),
          [lue],
        )
      : constante(null),
  );
}

export function useStructureEnVigueurLue(
  produitId: string | null,
  date: string | null,
  regimeId: string | null,
): { structure: StructureEffective | null; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDeLaStructureEnVigueur(produitId, date, regimeId));
  return { structure: valeur ?? null, pret };
}

export function useStructureEnVigueur(
  produitId: string | null,
  date: string | null,
  regimeId: string | null,
): StructureEffective | null {
  return useStructureEnVigueurLue(produitId, date, regimeId).structure;
}

/** The effective destination, read once; null when the national one does not exist. */
export async function lireDestination(base: BaseLocale, id: string): Promise<DestinationEffective | null> {
  const [[nationale], [surcharge]] = await Promise.all([
    base.lire<LigneDestinations>(DESTINATION, [id]),
    base.lire<LigneDestinationsAbonne>(SURCHARGE_DE_LA_DESTINATION, [id]),
  ]);
  return nationale ? destinationEffective(nationale, surcharge) : null;
}

/** The structure in force on the day with the company's amounts, read once; null when none is. */
export async function lireStructureEnVigueur(
  base: BaseLocale,
  produitId: string,
  date: string,
  regimeId: string,
): Promise<StructureEffective | null> {
  const [nationale] = await base.lire<LigneStructuresPrix>(STRUCTURE_EN_VIGUEUR, [regimeId, produitId, date]);
  if (!nationale) return null;
  const [surcharge] = await base.lire<LigneStructuresPrixAbonne>(SURCHARGE_DE_LA_STRUCTURE, [nationale.id]);
  return structureEffective(nationale, surcharge);
}

/** One effective destination, whatever its depot: null when absent, undefined while reading. */
export function useDestination(id: string | null | undefined): DestinationEffective | null | undefined {
  const nationale = useRequete<LigneDestinations>(DESTINATION, [id ?? null]);
  const surcharge = useRequete<LigneDestinationsAbonne>(SURCHARGE_DE_LA_DESTINATION, [id ?? null]);
  return useMemo(() => {
    if (!nationale.pret || !surcharge.pret) return undefined;
    const ligne = nationale.lignes[0];
    return ligne ? destinationEffective(ligne, surcharge.lignes[0]) : null;
  }, [nationale.pret, nationale.lignes, surcharge.pret, surcharge.lignes]);
}

const DEPOTS = 'SELECT * FROM depots ORDER BY ordre, nom';
const PRODUITS = 'SELECT * FROM produits ORDER BY ordre, nom';

/** Every depot by its order then name; `pret` once read. */
export function useDepotsLus(): { depots: LigneDepots[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneDepots>(DEPOTS);
  return { depots: lignes, pret };
}

/** Every product by its order then name; `pret` once read. */
export function useProduitsLus(): { produits: LigneProduits[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneProduits>(PRODUITS);
  return { produits: lignes, pret };
}

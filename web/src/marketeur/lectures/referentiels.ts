// The reference data of the day as the marketer's screens read it, with the company's own values: the
// destinations of a depot, the price structure in force, the network prices and the destinations the
// company serves most.
import { useMemo } from 'react';
import {
  type DestinationEffective,
  destinationsFrequentes,
  ESSENCE,
  GASOIL,
  type PrixDuReseau,
  REGIME_RESEAU,
  type StructureEffective,
} from '../../domaine';
import { useLecture, useRequete } from '../../donnees/lectures';
import { calcul, calculDuTravailleur, type Lecture, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { lectureDeLaStructureEnVigueur, useDestinationsEffectives, useStructureEnVigueurLue } from '../../donnees/referentiels';
import { aujourdhui } from '../../socle/horloge';
import { bonsDeLaListe } from './bons';
import { useAbonne } from './reglages';

/** The depot whose grid names destinations when the company chose none. */
export const DEPOT_PAR_DEFAUT = 'sgp-conakry';

const DESTINATIONS_DES_STATIONS = 'SELECT destination_id, actif FROM stations_client';
const AUCUNE: never[] = [];

/** The effective destinations of the depot, by id. */
export function useDestinations(depotId: string = DEPOT_PAR_DEFAUT): {
  destinations: Map<string, DestinationEffective>;
  pret: boolean;
} {
  const { parId, pret } = useDestinationsEffectives(depotId);
  return { destinations: parId, pret };
}

/** The effective price structure of the product in force on the day, under the regime; null when none is. */
export function useStructure(
  produitId: string | null,
  jour: string = aujourdhui(),
  regimeId: string = REGIME_RESEAU,
): { structure: StructureEffective | null; pret: boolean } {
  return useStructureEnVigueurLue(produitId, jour, regimeId);
}

type PrixDuReseauLus = PrixDuReseau & { sortie: PrixDuReseau };

/** The retail prices of the network's structures in force, and their depot exit prices (`sortie`). */
export function lectureDuPrixDuReseau(jour: string): Lecture<PrixDuReseauLus> {
  return calcul(
    'prixDuReseau',
    [lectureDeLaStructureEnVigueur(ESSENCE, jour, REGIME_RESEAU), lectureDeLaStructureEnVigueur(GASOIL, jour, REGIME_RESEAU)],
    (essence, gasoil) => ({
      essence: essence?.prix_vente_detaillant ?? null,
      gasoil: gasoil?.prix_vente_detaillant ?? null,
      sortie: { essence: essence?.prix_sortie_depot ?? null, gasoil: gasoil?.prix_sortie_depot ?? null },
    }),
  );
}

const SANS_PRIX: PrixDuReseauLus = { essence: null, gasoil: null, sortie: { essence: null, gasoil: null } };

export function usePrixDuReseau(jour: string = aujourdhui()): PrixDuReseauLus & { pret: boolean } {
  const { valeur, pret } = useLecture(lectureDuPrixDuReseau(jour));
  return useMemo(() => ({ ...(valeur ?? SANS_PRIX), pret }), [valeur, pret]);
}

/**
 * The stations' destinations, the most delivered first, named by the default depot's grid; empty until read.
 * Computed in the worker over the notes as the lists keep them.
 */
export function useDestinationsFrequentesLues(): { destinationsFrequentes: string[]; pret: boolean } {
  const { destinations, pret: nommees } = useDestinations();
  const noms = useMemo(() => Object.fromEntries([...destinations].map(([id, d]) => [id, d.nom])), [destinations]);
  const lecture = calculDuTravailleur<string[]>(
    destinationsFrequentes,
    lignesDuTravailleur(DESTINATIONS_DES_STATIONS),
    bonsDeLaListe(useAbonne()),
    noms,
  );
  const { valeur, pret } = useLecture(lecture);
  return { destinationsFrequentes: nommees && valeur ? valeur : AUCUNE, pret: pret && nommees };
}

export function useDestinationsFrequentes(): string[] {
  return useDestinationsFrequentesLues().destinationsFrequentes;
}

export const PRODUITS = 'SELECT id, nom, litres_par_tonne FROM produits ORDER BY ordre';

type ProduitLu = { id: string; nom: string | null; litres_par_tonne: number };

/** The products' names and litres per tonne, in their reference order. */
export function useProduits(): { produits: ProduitLu[]; pret: boolean } {
  const { lignes, pret } = useRequete<ProduitLu>(PRODUITS);
  return { produits: lignes, pret };
}

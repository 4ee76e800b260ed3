// What the trip form and card read beside the module's shared reads: the allowance a new trip copies for
// each destination, the fuel stations of the vouchers, and the records a paper note is typed against.
// Live queries: each answers again after a change of the tables it reads.
import { useMemo } from 'react';
import {
  type DestinationEffective,
  type ForfaitPropose,
  forfaitPropose,
  type LigneDepots,
  type LigneEtapesForfait,
  type LigneForfaitsVoyage,
  type LigneMarketeursClients,
  type LigneProduits,
  type LigneStationsCarburant,
  type LigneStationsLivrees,
} from '../../domaine';
import { useParId, useRequete } from '../../donnees/lectures';
import { useDepotsLus, useProduitsLus } from '../../donnees/referentiels';
import {
  useDestinationsTransport,
  useMarketeursClientsLus,
  useReglagesTransportLus,
  useStationsLivrees,
} from '../lectures';

export const FORFAITS = 'SELECT * FROM forfaits_voyage';
export const ETAPES_FORFAIT = 'SELECT * FROM etapes_forfait ORDER BY rang';
const STATIONS_CARBURANT = 'SELECT * FROM stations_carburant ORDER BY nom';

export interface Forfaits {
  /** The allowance a new trip to that destination copies. */
  pour: (destinationId: string) => ForfaitPropose;
  /** The vouchers' price per litre of the settings, 0 without settings. */
  prixLitreBons: number;
  /** Allowances, their stages and the settings read. */
  pret: boolean;
}

export function useForfaits(): Forfaits {
  const forfaits = useRequete<LigneForfaitsVoyage>(FORFAITS);
  const etapes = useRequete<LigneEtapesForfait>(ETAPES_FORFAIT);
  const { reglages, pret: reglagesLus } = useReglagesTransportLus();
  const pour = useMemo(() => {
    const calcules = new Map<string, ForfaitPropose>();
    return (destinationId: string) => {
      let propose = calcules.get(destinationId);
      if (!propose) {
        propose = forfaitPropose(forfaits.lignes, etapes.lignes, reglages, destinationId);
        calcules.set(destinationId, propose);
      }
      return propose;
    };
  }, [forfaits.lignes, etapes.lignes, reglages]);
  return {
    pour,
    prixLitreBons: reglages?.prix_litre_bons_carburant ?? 0,
    pret: forfaits.pret && etapes.pret && reglagesLus,
  };
}

/** The fuel stations where vouchers are spent, by name. */
export function useStationsCarburant(): {
  stations: LigneStationsCarburant[];
  parId: Map<string, LigneStationsCarburant>;
  pret: boolean;
} {
  const { lignes, pret } = useRequete<LigneStationsCarburant>(STATIONS_CARBURANT);
  return { stations: lignes, parId: useParId(lignes), pret };
}

export interface ReferentielsDuBon {
  /** Active, by name, the shortage price estimated. */
  marketeurs: LigneMarketeursClients[];
  /** Active, by name: a deactivated station is no longer offered, while its trips still point at it. */
  stations: LigneStationsLivrees[];
  /** By order then name. */
  depots: LigneDepots[];
  /** Every depot's, with the company's tariff where it changed the national one: the tariff a trip freezes. */
  destinations: DestinationEffective[];
  /** By order then name. */
  produits: LigneProduits[];
  pret: boolean;
}

const actifs = <T extends { actif: number }>(lignes: readonly T[]): T[] => lignes.filter((l) => l.actif === 1);

/** What a paper note is typed against. */
export function useReferentielsDuBon(): ReferentielsDuBon {
  const marketeurs = useMarketeursClientsLus();
  const stations = useStationsLivrees();
  const { depots, pret: depotsLus } = useDepotsLus();
  const destinations = useDestinationsTransport();
  const { produits, pret: produitsLus } = useProduitsLus();
  const marketeursActifs = useMemo(() => actifs(marketeurs.marketeurs), [marketeurs.marketeurs]);
  const stationsActives = useMemo(() => actifs(stations.stations), [stations.stations]);
  return {
    marketeurs: marketeursActifs,
    stations: stationsActives,
    depots,
    destinations: destinations.destinations,
    produits,
    pret: marketeurs.pret && stations.pret && depotsLus && destinations.pret && produitsLus,
  };
}

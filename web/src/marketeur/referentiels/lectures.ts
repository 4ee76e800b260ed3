// What the reference data screen reads: the network regime's structures with the company's amounts and
// their months, the chosen depot's grid with the company's values, the products, the depots, the active
// clients and their stations. Every read is a shared one (small reference tables, clients, stations);
// the page shows nothing until the structures, the grid and the settings are read and a month exists.
import { useMemo } from 'react';
import {
  type DestinationEffective,
  destinationModifiee,
  historiqueDesMois,
  type LigneDestinations,
  type LigneRegimes,
  type LigneStructuresPrix,
  moisDesStructures,
  type PrixDeLaStation,
  prixDesStations,
  type MoisDeLHistorique,
  REGIME_RESEAU,
  type StructureEffective,
  structureEnVigueur,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { useDestinationsEffectives, useStructuresEffectives } from '../../donnees/referentiels';
import { aujourdhui } from '../../socle/horloge';
import { DEPOT_PAR_DEFAUT, useClientsLus, useProduits, useReglages, useStationsParClientLues } from '../lectures';

const REGIME = 'SELECT * FROM regimes WHERE id = ?';

export interface ProduitDeLaStructure {
  id: string;
  nom: string | null;
  litresParTonne: number;
  /** The product's structure of the displayed month, with the company's amounts, and its national row. */
  structure: StructureEffective | null;
  nationale: LigneStructuresPrix | null;
}

export interface DestinationDeLaGrille {
  destination: DestinationEffective;
  nationale: LigneDestinations;
  /** Offered to the active clients' stations, or among the frequent destinations. */
  proposee: boolean;
  modifiee: boolean;
  /** The active clients' stations there. */
  stations: string[];
}

export interface PageDesReferentiels {
  /** The structures' effective dates and publication days, for the head and the month's subtitle. */
  structures: StructureEffective[];
  /** The month in force (an effective date), and the displayed one. */
  enVigueur: string | null;
  affiche: string;
  historique: MoisDeLHistorique[];
  /** Every product by `ordre`, with its structure of the displayed month. */
  produits: ProduitDeLaStructure[];
  /** The equalisation and network retail price of the first product with a structure that month; 0 when none. */
  perequation: number;
  prixDuReseau: number;
  regime: LigneRegimes | null;
  depotId: string;
  grille: DestinationDeLaGrille[];
  /** The active clients' stations at the network price less their discount. */
  stations: PrixDeLaStation[];
}

/** The page, or null until its reads are in and a month exists. `depot` and `mois`: the user's choices, if any. */
export function usePageDesReferentiels(depot: string | null, moisOuvert: string | null): PageDesReferentiels | null {
  const { reglages, pret: reglagesLus } = useReglages();
  const depotId = depot ?? reglages?.depot_defaut_id ?? DEPOT_PAR_DEFAUT;
  const { structures, nationales, pret: structuresLues } = useStructuresEffectives(REGIME_RESEAU);
  const { destinations, nationales: nationalesDuDepot, pret: grilleLue } = useDestinationsEffectives(depotId);
  const { produits } = useProduits();
  const regime = useRequete<LigneRegimes>(REGIME, [REGIME_RESEAU]).lignes[0] ?? null;
  const toutes = useDestinationsEffectives();
  const { clients } = useClientsLus();
  const { stationsParClient } = useStationsParClientLues();
  const pret = reglagesLus && structuresLues && grilleLue;

  const mois = useMemo(() => (pret ? moisDesStructures(structures.map((s) => s.en_vigueur_le)) : []), [pret, structures]);
  const jour = aujourdhui();
  const enVigueur = useMemo(() => (mois.length > 0 ? structureEnVigueur(mois, jour) : null), [mois, jour]);
  const affiche = moisOuvert !== null && mois.includes(moisOuvert) ? moisOuvert : (enVigueur ?? mois[0] ?? null);
  const historique = useMemo(() => historiqueDesMois(structures, jour), [structures, jour]);

  const duMois = useMemo(() => {
    const nationaleDe = new Map(nationales.map((n) => [n.id, n]));
    const lignes = produits.map((p): ProduitDeLaStructure => {
      const structure = structures.find((s) => s.produit_id === p.id && s.en_vigueur_le === affiche) ?? null;
      return {
        id: p.id,
        nom: p.nom,
        litresParTonne: p.litres_par_tonne,
        structure,
        nationale: structure ? (nationaleDe.get(structure.id) ?? null) : null,
      };
    });
    const reference = lignes.find((l) => l.structure)?.structure;
    return { lignes, perequation: reference?.perequation_transport ?? 0, prixDuReseau: reference?.prix_vente_detaillant ?? 0 };
  }, [produits, structures, nationales, affiche]);

  const grille = useMemo(() => {
    const actifs = new Set([...clients.values()].filter((c) => c.actif === 1).map((c) => c.id));
    const auxStations = new Map<string, string[]>();
    const proposees = new Set<string>();
    for (const [clientId, stations] of stationsParClient) {
      for (const station of stations) {
        // The frequent destinations are those of the active stations.
        proposees.add(station.destination_id);
        if (!actifs.has(clientId)) continue;
        const noms = auxStations.get(station.destination_id);
        if (noms) noms.push(station.nom);
        else auxStations.set(station.destination_id, [station.nom]);
      }
    }
    const modifiees = destinationModifiee(destinations.map((d) => d.surcharge));
    return destinations.map(
      (destination, rang): DestinationDeLaGrille => ({
        destination,
        nationale: nationalesDuDepot[rang]!,
        proposee: proposees.has(destination.id),
        modifiee: modifiees[rang]!,
        stations: auxStations.get(destination.id) ?? [],
      }),
    );
  }, [clients, stationsParClient, destinations, nationalesDuDepot]);

  const stations = useMemo(() => {
    const noms = Object.fromEntries(toutes.destinations.map((d) => [d.id, d.nom]));
    return prixDesStations([...clients.values()], [...stationsParClient.values()].flat(), noms, duMois.prixDuReseau);
  }, [clients, stationsParClient, toutes.destinations, duMois.prixDuReseau]);

  if (!pret || affiche === null) return null;
  return {
    structures,
    enVigueur,
    affiche,
    historique,
    produits: duMois.lignes,
    perequation: duMois.perequation,
    prixDuReseau: duMois.prixDuReseau,
    regime,
    depotId,
    grille,
    stations,
  };
}

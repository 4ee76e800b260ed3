// What the trip form and card read beside the module's shared reads: the allowance a new trip copies for
// each destination, the fuel stations of the vouchers, the records a paper note is typed against, whether a
// trip is settled to its driver; and the trip list's page, what the new trip form reads of the trips, and
// what the menu and the alerts read of them, computed in the worker beside the trips.
// Live queries: each answers again after a change of the tables it reads.
import { useMemo } from 'react';
import {
  type CompteursDesVoyages,
  compteursDesVoyages,
  type DonneesAlertesTransport,
  voyagesDesAlertes,
  type ChoixDeLaListeDesVoyages,
  type DestinationEffective,
  ESSENCE,
  type FicheDuVoyage,
  ficheDuVoyage,
  type ForfaitPropose,
  forfaitPropose,
  type LigneDepots,
  type LigneEtapesForfait,
  type LigneForfaitsVoyage,
  type LigneMarketeursClients,
  type LigneProduits,
  type LigneStationsCarburant,
  type LigneStationsLivrees,
  type PageDeLaListeDesVoyages,
  pageDeLaListeDesVoyages,
  REGIME_RESEAU,
  voyagesDeLaListe,
  type VoyagesDuNouveauVoyage,
  voyagesDuNouveauVoyage,
} from '../../domaine';
import { useParId, useRequete } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { STRUCTURE_EN_VIGUEUR, SURCHARGES_DES_STRUCTURES, useDepotsLus, useProduitsLus } from '../../donnees/referentiels';
import {
  CAMIONS,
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
const REGLE_AU_CHAUFFEUR = 'SELECT 1 AS regle FROM lignes_reglement_chauffeur WHERE voyage_id = ? LIMIT 1';

/** Whether the trip is settled to its driver: a line of a settlement names it. */
export function useRegleAuChauffeur(id: string): boolean {
  return useRequete(REGLE_AU_CHAUFFEUR, useMemo(() => [id], [id])).lignes.length > 0;
}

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

/** What the trip list and the drivers read of each trip: its note, parties, stage, figures, run, allowance and pay. */
const VOYAGES_DE_LA_LISTE = `SELECT id, marketeur_client_id, numero_bon, date_bon, station_id, destination_id, depot_id, produit_id, litres_bon,
  camion_id, chauffeur_id, depart_prevu_le, tarif_destination, trajet_id, forfait_litres, forfait_prix_litre,
  forfait_frais_route, carburant_en, prime, frais_mission, frais_au, avance, frais_reels, charge_litres, charge_le,
  depote_litres, depote_le, contre_plein_litres, contre_plein_regle_sur_place, bon_signe, retour_remis_le, annule_le, cree_le
  FROM voyages ORDER BY date_bon DESC, numero_bon DESC`;
const LIGNES_DES_FACTURES = "SELECT id, facture_id, voyage_id FROM lignes_facture_transport WHERE COALESCE(retiree_le, '') = ''";
const FACTURES_DE_LA_LISTE = 'SELECT id, numero, marketeur_client_id, remise_le, annule_le FROM factures_transport';
const RECUS = "SELECT facture_id, montant FROM reglements_transport WHERE COALESCE(annule_le, '') = ''";
const STATIONS_DE_LA_LISTE = 'SELECT id, nom, localite FROM stations_livrees';
const DESTINATIONS_DE_LA_LISTE = 'SELECT id, nom FROM destinations';
const CAMIONS_DE_LA_LISTE = 'SELECT id, immatriculation FROM camions WHERE transporteur_id IS NULL';
const CHAUFFEURS_DE_LA_LISTE = 'SELECT id, nom, telephone FROM chauffeurs WHERE transporteur_id IS NULL';
const MARKETEURS_DE_LA_LISTE = 'SELECT id, nom, propre, prix_contre_plein FROM marketeurs_clients';
const REGLAGES_DE_LA_LISTE = 'SELECT id, cle_tva, retour_en_retard_jours FROM reglages_transport WHERE id = ?';

/** The trips as the lists read them, joined in the worker and kept there while no table under them changes. */
export function voyagesDeLaListeDuTravailleur(abonne: string | null, jour: string): LectureDuTravailleur<unknown[]> {
  return calculDuTravailleur(
    voyagesDeLaListe,
    lignesDuTravailleur(VOYAGES_DE_LA_LISTE),
    lignesDuTravailleur(LIGNES_DES_FACTURES),
    lignesDuTravailleur(FACTURES_DE_LA_LISTE),
    lignesDuTravailleur(RECUS),
    lignesDuTravailleur(STATIONS_DE_LA_LISTE),
    lignesDuTravailleur(DESTINATIONS_DE_LA_LISTE),
    lignesDuTravailleur(CAMIONS_DE_LA_LISTE),
    lignesDuTravailleur(CHAUFFEURS_DE_LA_LISTE),
    lignesDuTravailleur(MARKETEURS_DE_LA_LISTE),
    lignesDuTravailleur(REGLAGES_DE_LA_LISTE, [abonne]),
    lignesDuTravailleur(STRUCTURE_EN_VIGUEUR, [REGIME_RESEAU, ESSENCE, jour]),
    lignesDuTravailleur(SURCHARGES_DES_STRUCTURES),
    jour,
  );
}

/** What the menu counts of the trips (on the road, to invoice), computed in the worker over the list's trips. */
export function lectureDesCompteursDesVoyages(abonne: string | null, jour: string): LectureDuTravailleur<CompteursDesVoyages> {
  return calculDuTravailleur(compteursDesVoyages, voyagesDeLaListeDuTravailleur(abonne, jour));
}

/** The trips an alert can name (their return slip awaited), computed in the worker over the list's trips. */
export function lectureDesVoyagesDesAlertes(
  abonne: string | null,
  jour: string,
): LectureDuTravailleur<DonneesAlertesTransport['voyages']> {
  return calculDuTravailleur(voyagesDesAlertes, voyagesDeLaListeDuTravailleur(abonne, jour));
}

/** One page of the trip list for these choices, computed in the worker. */
export function lectureDeLaPageDesVoyages(
  abonne: string | null,
  choix: ChoixDeLaListeDesVoyages,
  jour: string,
  page: number,
): LectureDuTravailleur<PageDeLaListeDesVoyages> {
  return calculDuTravailleur(pageDeLaListeDesVoyages, voyagesDeLaListeDuTravailleur(abonne, jour), choix, jour, page);
}

/**
 * What the new trip form reads of the trips, computed in the worker over the list's trips: the trucks and
 * drivers on the road, and the head of the run `trajet` when a new note may join it.
 */
export function lectureDuNouveauVoyage(
  abonne: string | null,
  jour: string,
  trajet: string | null,
): LectureDuTravailleur<VoyagesDuNouveauVoyage> {
  return calculDuTravailleur(voyagesDuNouveauVoyage, voyagesDeLaListeDuTravailleur(abonne, jour), trajet);
}

/** The trip of a card, its run and the trips of its invoice: the card reads these few, never the trips table. */
const VOYAGES_DE_LA_FICHE = `WITH le_voyage AS (SELECT id, COALESCE(NULLIF(trajet_id, ''), id) AS trajet FROM voyages WHERE id = ?),
  ses_factures AS (SELECT facture_id FROM lignes_facture_transport WHERE voyage_id = ? AND COALESCE(retiree_le, '') = '')
  SELECT * FROM voyages
  WHERE id IN (SELECT trajet FROM le_voyage) OR id IN (SELECT id FROM le_voyage) OR trajet_id IN (SELECT trajet FROM le_voyage)
    OR id IN (SELECT voyage_id FROM lignes_facture_transport
              WHERE COALESCE(retiree_le, '') = '' AND facture_id IN (SELECT facture_id FROM ses_factures))
  ORDER BY date_bon DESC, numero_bon DESC`;
const ETAPES_DE_LA_FICHE = 'SELECT * FROM etapes_voyage WHERE voyage_id = ? ORDER BY rang';
const LIGNES_DE_LA_FICHE = `SELECT id, facture_id, voyage_id FROM lignes_facture_transport WHERE COALESCE(retiree_le, '') = ''
  AND facture_id IN (SELECT facture_id FROM lignes_facture_transport WHERE voyage_id = ? AND COALESCE(retiree_le, '') = '')`;
const FACTURES_DE_LA_FICHE = `SELECT * FROM factures_transport WHERE id IN
  (SELECT facture_id FROM lignes_facture_transport WHERE voyage_id = ? AND COALESCE(retiree_le, '') = '')`;
const RECUS_DE_LA_FICHE = `SELECT facture_id, montant FROM reglements_transport WHERE COALESCE(annule_le, '') = '' AND facture_id IN
  (SELECT facture_id FROM lignes_facture_transport WHERE voyage_id = ? AND COALESCE(retiree_le, '') = '')`;
const STATIONS_DE_LA_FICHE = 'SELECT * FROM stations_livrees';
const CHAUFFEURS_DE_LA_FICHE = 'SELECT * FROM chauffeurs WHERE transporteur_id IS NULL';
const MARKETEURS_DE_LA_FICHE = 'SELECT * FROM marketeurs_clients';

/** The trip of the card `id` with its stages, run and invoice, joined in the worker from the rows read for it. */
export function lectureDeLaFicheDuVoyage(abonne: string | null, jour: string, id: string): LectureDuTravailleur<FicheDuVoyage> {
  return calculDuTravailleur(
    ficheDuVoyage,
    lignesDuTravailleur(VOYAGES_DE_LA_FICHE, [id, id]),
    lignesDuTravailleur(LIGNES_DE_LA_FICHE, [id]),
    lignesDuTravailleur(FACTURES_DE_LA_FICHE, [id]),
    lignesDuTravailleur(RECUS_DE_LA_FICHE, [id]),
    lignesDuTravailleur(STATIONS_DE_LA_FICHE),
    lignesDuTravailleur(DESTINATIONS_DE_LA_LISTE),
    lignesDuTravailleur(CAMIONS),
    lignesDuTravailleur(CHAUFFEURS_DE_LA_FICHE),
    lignesDuTravailleur(MARKETEURS_DE_LA_FICHE),
    lignesDuTravailleur(REGLAGES_DE_LA_LISTE, [abonne]),
    lignesDuTravailleur(STRUCTURE_EN_VIGUEUR, [REGIME_RESEAU, ESSENCE, jour]),
    lignesDuTravailleur(SURCHARGES_DES_STRUCTURES),
    lignesDuTravailleur(ETAPES_DE_LA_FICHE, [id]),
    jour,
    id,
  );
}

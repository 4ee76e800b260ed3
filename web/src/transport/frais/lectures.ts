// What the travel-costs screen reads: the allowance lines with their trips, and what each fuel-voucher
// station is owed. The small tables are read here; what needs every trip (the trips of each line, the
// vouchers used at each station) is computed in the worker and arrives as the screen shows it.
import { useMemo } from 'react';
import {
  type BonsDeLaStation,
  bonsDesStationsDesVoyages,
  type DestinationEffective,
  FORFAIT_UNIQUE,
  type ForfaitDeDestination,
  type LigneEtapesForfait,
  type LigneForfaitsVoyage,
  type LignePaiementsStationsCarburant,
  type LigneStationsCarburant,
  ligneDeForfait,
  ordreDesForfaits,
  voyagesDesForfaits,
  type VoyagesDuForfait,
  type CarburantEn,
  type FraisAu,
} from '../../domaine';
import { useLecture, useRequete } from '../../donnees/lectures';
import { calculDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { useDestinationsTransport, useReglagesTransportLus } from '../lectures';
import { ETAPES_FORFAIT, FORFAITS, useStationsCarburant } from '../voyages/lectures';

const SALARIES = "SELECT COUNT(*) AS n FROM chauffeurs WHERE transporteur_id IS NULL AND mode_paie = 'salaire'";
const PAIEMENTS = 'SELECT * FROM paiements_stations_carburant ORDER BY date_paiement DESC, cree_le DESC';
const AVANCEMENT = 'charge_litres, charge_le, depote_litres, depote_le, bon_signe, retour_remis_le, annule_le';
const FORFAIT = 'forfait_litres, forfait_prix_litre, forfait_frais_route';

/** Every trip's line of its allowance, computed in the worker. */
const VOYAGES_DES_FORFAITS = calculDuTravailleur<Record<string, VoyagesDuForfait>>(
  voyagesDesForfaits,
  lignesDuTravailleur(`SELECT id, numero_bon, date_bon, destination_id, trajet_id, cree_le, ${AVANCEMENT}, ${FORFAIT} FROM voyages`),
);
/** What each fuel station is owed for the vouchers used there, computed in the worker. */
const BONS_DES_STATIONS = calculDuTravailleur<Record<string, BonsDeLaStation>>(
  bonsDesStationsDesVoyages,
  lignesDuTravailleur(`SELECT id, trajet_id, cree_le, carburant_en, ${AVANCEMENT}, ${FORFAIT} FROM voyages`),
  lignesDuTravailleur(
    'SELECT voyage_id, station_carburant_id, litres FROM etapes_voyage WHERE station_carburant_id IS NOT NULL AND litres > 0',
  ),
  lignesDuTravailleur('SELECT station_carburant_id, montant, annule_le FROM paiements_stations_carburant'),
);

const SANS_VOYAGE: VoyagesDuForfait = { voyages: [], remis: 0, mois: [], aCharger: [] };

export interface ForfaitVu {
  destination: DestinationEffective | null;
  cle: string;
  nom: string;
  ligne: LigneForfaitsVoyage | null;
  etapes: LigneEtapesForfait[];
  forfait: ForfaitDeDestination;
  pasRegle: boolean;
  carburantEn: CarburantEn;
  prime: number;
  fraisMission: number;
  /** The trips of the line as the worker gives them. */
  voyages: VoyagesDuForfait;
}

export interface ForfaitsVus {
  forfaits: ForfaitVu[];
  prixLitreBons: number;
  destinations: Map<string, DestinationEffective>;
  unique: boolean;
  fraisAu: FraisAu;
  avecSalaries: boolean;
  stations: LigneStationsCarburant[];
  reglagesId: string | null;
  pret: boolean;
}

const TOUS_LES_VOYAGES = 'Tous les voyages';

export function useForfaitsVus(): ForfaitsVus {
  const { reglages, pret: reglagesLus } = useReglagesTransportLus();
  const destinations = useDestinationsTransport();
  const forfaits = useRequete<LigneForfaitsVoyage>(FORFAITS);
  const etapes = useRequete<LigneEtapesForfait>(ETAPES_FORFAIT);
  const stations = useStationsCarburant();
  const salaries = useRequete<{ n: number }>(SALARIES);
  const voyages = useLecture(VOYAGES_DES_FORFAITS);
  const prixLitreBons = reglages?.prix_litre_bons_carburant ?? 0;
  const unique = reglages?.forfait_par === 'unique';
  const pret =
    reglagesLus && reglages !== null && destinations.pret && forfaits.pret && etapes.pret && stations.pret && salaries.pret && voyages.pret;
  const vus = useMemo(() => {
    if (!pret) return [];
    const parCle = voyages.valeur ?? {};
    const ligne = (destination: DestinationEffective | null, row: LigneForfaitsVoyage | null): ForfaitVu => {
      const cle = destination?.id ?? FORFAIT_UNIQUE;
      const siennes = row ? etapes.lignes.filter((e) => e.forfait_id === row.id) : [];
      const calcule = ligneDeForfait(cle, row, siennes, prixLitreBons);
      return {
        destination,
        cle,
        nom: destination?.nom ?? TOUS_LES_VOYAGES,
        ligne: row,
        etapes: siennes,
        forfait: calcule.forfait,
        pasRegle: calcule.pasRegle,
        carburantEn: row?.carburant_en === 'argent' ? 'argent' : 'bons',
        prime: row?.prime ?? 0,
        fraisMission: row?.frais_mission ?? 0,
        voyages: parCle[cle] ?? SANS_VOYAGE,
      };
    };
    if (unique) return [ligne(null, forfaits.lignes.find((f) => !f.destination_id) ?? null)];
    const lignes: ForfaitVu[] = [];
    for (const destination of destinations.destinations) {
      const row = forfaits.lignes.find((f) => f.destination_id === destination.id) ?? null;
      if (row || parCle[destination.id]) lignes.push(ligne(destination, row));
    }
    return ordreDesForfaits(lignes);
  }, [pret, unique, voyages.valeur, etapes.lignes, forfaits.lignes, destinations.destinations, prixLitreBons]);
  return {
    forfaits: vus,
    prixLitreBons,
    destinations: destinations.parId,
    unique,
    fraisAu: reglages?.frais_au === 'frais_reels' ? 'frais_reels' : 'forfait',
    avecSalaries: (salaries.lignes[0]?.n ?? 0) > 0 || forfaits.lignes.some((f) => f.frais_mission > 0),
    stations: stations.stations,
    reglagesId: reglages?.id ?? null,
    pret,
  };
}

export function useBonsDesStations(): {
  parStation: Record<string, BonsDeLaStation>;
  paiements: LignePaiementsStationsCarburant[];
  pret: boolean;
} {
  const parStation = useLecture(BONS_DES_STATIONS);
  const paiements = useRequete<LignePaiementsStationsCarburant>(PAIEMENTS);
  return { parStation: parStation.valeur ?? {}, paiements: paiements.lignes, pret: parStation.pret && paiements.pret };
}

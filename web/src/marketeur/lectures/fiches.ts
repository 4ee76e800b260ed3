// The company's records as the marketer's screens look them up: clients, stations, carriers, drivers,
// trucks and depots.
import { useMemo } from 'react';
import {
  type LigneCamions,
  type LigneChauffeurs,
  type LigneClients,
  type LigneDepots,
  type LigneStationsClient,
  type LigneTransporteurs,
  stationsDuClient,
  trierEnFrancais,
} from '../../domaine';
import { parCle, useParId, useRequete } from '../../donnees/lectures';

const CLIENTS = 'SELECT * FROM clients';
const STATIONS = 'SELECT * FROM stations_client';
const TRANSPORTEURS = 'SELECT * FROM transporteurs';
const CHAUFFEURS = 'SELECT * FROM chauffeurs';
const CAMIONS = 'SELECT * FROM camions';
const DEPOTS = 'SELECT * FROM depots';

const parNom = <T extends { nom: string }>(lignes: readonly T[]): T[] => trierEnFrancais(lignes, (l) => l.nom);

export function useClientsLus(): { clients: Map<string, LigneClients>; pret: boolean } {
  const { lignes, pret } = useRequete<LigneClients>(CLIENTS);
  return { clients: useParId(lignes), pret };
}

/** The clients by id. */
export function useClients(): Map<string, LigneClients> {
  return useClientsLus().clients;
}

/** The stations by id. */
export function useStations(): Map<string, LigneStationsClient> {
  return useParId(useRequete<LigneStationsClient>(STATIONS).lignes);
}

/** Client id → its stations, active only unless `avecDesactivees`, the oldest first, then by name. */
export function useStationsParClientLues(avecDesactivees = false): {
  stationsParClient: Map<string, LigneStationsClient[]>;
  pret: boolean;
} {
  const { lignes, pret } = useRequete<LigneStationsClient>(STATIONS);
  const stationsParClient = useMemo(() => {
    const duClient = parCle(lignes, (station) => station.client_id);
    return new Map([...duClient].map(([client, stations]) => [client, stationsDuClient(stations, client, avecDesactivees)]));
  }, [lignes, avecDesactivees]);
  return { stationsParClient, pret };
}

export function useStationsParClient(avecDesactivees = false): Map<string, LigneStationsClient[]> {
  return useStationsParClientLues(avecDesactivees).stationsParClient;
}

/** The carriers by name; a company without carriers reads an empty list that is ready. */
export function useTransporteursLus(): { transporteurs: LigneTransporteurs[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneTransporteurs>(TRANSPORTEURS);
  return { transporteurs: useMemo(() => parNom(lignes), [lignes]), pret };
}

export function useTransporteurs(): LigneTransporteurs[] {
  return useTransporteursLus().transporteurs;
}

/** The drivers by id. */
export function useChauffeurs(): Map<string, LigneChauffeurs> {
  return useParId(useRequete<LigneChauffeurs>(CHAUFFEURS).lignes);
}

/** The trucks by id. */
export function useCamions(): Map<string, LigneCamions> {
  return useParId(useRequete<LigneCamions>(CAMIONS).lignes);
}

/** The depots by name. */
export function useDepots(): LigneDepots[] {
  const { lignes } = useRequete<LigneDepots>(DEPOTS);
  return useMemo(() => parNom(lignes), [lignes]);
}


// The business bringers' own reads; the persons themselves are the clients zone's (`useApporteurs`).
import type { LigneStationsClient } from '../../domaine';
import { useRequete } from '../../donnees/lectures';

const STATIONS_ACTIVES = 'SELECT * FROM stations_client WHERE actif = 1';

export function useStationsActives(): { stations: LigneStationsClient[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneStationsClient>(STATIONS_ACTIVES);
  return { stations: lignes, pret };
}

// The reads every haulier screen shares: the settings, the network price that estimates a shortage, the
// marketers served, the delivered stations, the company's own drivers and trucks (rows without
// `transporteur_id`: the others are the marketer side's carriers) and the destinations of every depot.
// Live queries: each answer again after a change of the tables it reads.
import { useMemo } from 'react';
import {
  avecLeContrePleinEstime,
  type CamionVu,
  camionsVus,
  ESSENCE,
  type LigneCamions,
  type LigneChauffeurs,
  type LigneDocumentsCamion,
  type LigneMarketeursClients,
  type LigneReglagesTransport,
  type LigneStationsLivrees,
  REGIME_RESEAU,
} from '../domaine';
import { type DestinationsLues, useDestinationsEffectives, useStructureEnVigueurLue } from '../donnees/referentiels';
import { useParId, useRequete } from '../donnees/lectures';
import { aujourdhui } from '../socle/horloge';
import { useSession } from '../socle/session';

export const REGLAGES = 'SELECT * FROM reglages_transport WHERE id = ?';
export const MARKETEURS = 'SELECT * FROM marketeurs_clients ORDER BY nom';
export const STATIONS = 'SELECT * FROM stations_livrees ORDER BY nom';
export const CHAUFFEURS = 'SELECT * FROM chauffeurs WHERE transporteur_id IS NULL ORDER BY nom';
export const CAMIONS = 'SELECT * FROM camions WHERE transporteur_id IS NULL ORDER BY immatriculation';
export const PAPIERS = 'SELECT * FROM documents_camion ORDER BY valable_jusquau';

export interface Lues<T> {
  pret: boolean;
  parId: Map<string, T>;
}

/** The company's settings row and whether it was read; null while it is absent. */
export function useReglagesTransportLus(): { reglages: LigneReglagesTransport | null; pret: boolean } {
  const abonne = useSession().session?.abonne.id ?? null;
  const { lignes, pret } = useRequete<LigneReglagesTransport>(REGLAGES, [abonne]);
  return { reglages: lignes[0] ?? null, pret };
}

export function useReglagesTransport(): LigneReglagesTransport | null {
  return useReglagesTransportLus().reglages;
}

/**
 * The network's retail price of essence in force today, with the company's override: the haulier does not
 * know what a station paid, and this price estimates the shortage price of a marketer whose record gives
 * none. Null when no structure is in force.
 */
export function usePrixDuReseauAuTransport(): { prix: number | null; pret: boolean } {
  const { structure, pret } = useStructureEnVigueurLue(ESSENCE, aujourdhui(), REGIME_RESEAU);
  return { prix: structure?.prix_vente_detaillant ?? null, pret };
}

/**
 * The marketers served by name, their shortage price estimated; ready only once the network price is read
 * too (an invoice computed before would read a shortage price of 0).
 */
export function useMarketeursClientsLus(): Lues<LigneMarketeursClients> & { marketeurs: LigneMarketeursClients[] } {
  const lus = useRequete<LigneMarketeursClients>(MARKETEURS);
  const reseau = usePrixDuReseauAuTransport();
  const marketeurs = useMemo(() => avecLeContrePleinEstime(lus.lignes, reseau.prix), [lus.lignes, reseau.prix]);
  return { marketeurs, parId: useParId(marketeurs), pret: lus.pret && reseau.pret };
}

/** The marketers served by id. */
export function useMarketeursClients(): Map<string, LigneMarketeursClients> {
  return useMarketeursClientsLus().parId;
}

export function useStationsLivrees(): Lues<LigneStationsLivrees> & { stations: LigneStationsLivrees[] } {
  const { lignes, pret } = useRequete<LigneStationsLivrees>(STATIONS);
  return { stations: lignes, parId: useParId(lignes), pret };
}

/** The company's own drivers by name. */
export function useChauffeursTransport(): Lues<LigneChauffeurs> & { chauffeurs: LigneChauffeurs[] } {
  const { lignes, pret } = useRequete<LigneChauffeurs>(CHAUFFEURS);
  return { chauffeurs: lignes, parId: useParId(lignes), pret };
}

/** Every effective destination of every depot: a trip may leave from any depot. */
export function useDestinationsTransport(): DestinationsLues {
  return useDestinationsEffectives();
}

/** The company's own trucks by registration, each with its current papers, the earliest to expire first. */
export function useCamionsTransport(): Lues<CamionVu> & { camions: CamionVu[] } {
  const camions = useRequete<LigneCamions>(CAMIONS);
  const papiers = useRequete<LigneDocumentsCamion>(PAPIERS);
  const pret = camions.pret && papiers.pret;
  const vus = useMemo(
    () => (pret ? camionsVus(camions.lignes, papiers.lignes) : []),
    [pret, camions.lignes, papiers.lignes],
  );
  return { camions: vus, parId: useParId(vus), pret };
}

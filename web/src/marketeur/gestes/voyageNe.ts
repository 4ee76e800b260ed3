// The trip of a note printed for the company's own transport: what the domain builds it from, read
// from the local database, and the lot it gives (empty when there is nothing to create).
import {
  type ContexteEcriture,
  type Ecriture,
  ecrituresDuVoyageNe as ecrituresDuVoyage,
  type LigneBonsCommande,
  type LigneCamions,
  type LigneChauffeurs,
  type LigneEtapesForfait,
  type LigneForfaitsVoyage,
  type LigneMarketeursClients,
  type LigneReglagesTransport,
  type LigneStationsLivrees,
  type LigneTransporteurs,
  type LigneVoyages,
} from '../../domaine';
import type { BaseLocale } from '../../donnees/baseLocale';
import { lireLigne } from '../../donnees/lectures';
import { lireBon } from './lectures';

const VOYAGES_DU_BON = 'SELECT * FROM voyages WHERE bon_livraison_id = ?';
const MARKETEUR_PROPRE = 'SELECT * FROM marketeurs_clients WHERE propre = 1 ORDER BY cree_le, id LIMIT 1';
/** Parameters: the order's station, the own marketer record. */
const STATIONS_LIVREES =
  'SELECT * FROM stations_livrees WHERE station_client_id = ? OR (station_client_id IS NULL AND marketeur_client_id = ?)';
const REGLAGES_TRANSPORT = 'SELECT * FROM reglages_transport ORDER BY id LIMIT 1';
/** Parameter: the note's destination. */
const FORFAITS = 'SELECT * FROM forfaits_voyage WHERE destination_id IS NULL OR destination_id = ?';
const ETAPES_DES_FORFAITS =
  'SELECT * FROM etapes_forfait WHERE forfait_id IN (SELECT id FROM forfaits_voyage WHERE destination_id IS NULL OR destination_id = ?) ORDER BY rang';

export async function ecrituresDuVoyageNe(
  base: BaseLocale,
  bonId: string,
  numeroComplet: string,
  contexte: ContexteEcriture,
): Promise<Ecriture[]> {
  const bon = await lireBon(base, bonId);
  if (!bon) return [];
  const commande = await lireLigne<LigneBonsCommande>(base, 'bons_commande', bon.bon_commande_id);
  const stationDeLaCommande = commande?.station_id ?? null;
  const [marketeurPropre] = await base.lire<LigneMarketeursClients>(MARKETEUR_PROPRE);
  const [transporteur, voyagesDuBon, camion, chauffeur, stationsLivrees, [reglages], forfaits, etapesForfait] =
    await Promise.all([
      lireLigne<LigneTransporteurs>(base, 'transporteurs', bon.transporteur_id),
      base.lire<LigneVoyages>(VOYAGES_DU_BON, [bon.id]),
      lireLigne<LigneCamions>(base, 'camions', bon.camion_id),
      lireLigne<LigneChauffeurs>(base, 'chauffeurs', bon.chauffeur_id),
      base.lire<LigneStationsLivrees>(STATIONS_LIVREES, [stationDeLaCommande, marketeurPropre?.id ?? null]),
      base.lire<LigneReglagesTransport>(REGLAGES_TRANSPORT),
      base.lire<LigneForfaitsVoyage>(FORFAITS, [bon.destination_id]),
      base.lire<LigneEtapesForfait>(ETAPES_DES_FORFAITS, [bon.destination_id]),
    ]);
  const sources = {
    bon,
    stationDeLaCommande,
    transporteur,
    voyagesDuBon,
    marketeurPropre: marketeurPropre ?? null,
    camion,
    chauffeur,
    stationsLivrees,
    reglages: reglages ?? null,
    forfaits,
    etapesForfait,
  };
  // Enough new ids for the delivered station, the trip and every stage it may copy.
  const ids = Array.from({ length: 2 + Math.max(1, etapesForfait.length) }, () => crypto.randomUUID());
  return ecrituresDuVoyage(sources, numeroComplet, contexte, ids);
}

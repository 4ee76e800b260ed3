// The live reads most marketer screens share: each reads whole tables and lets the domain compute.
export { useReglages, useMiseEnServicePassee, useRetardDuRetour, type RetardDuRetour } from './reglages';
export { useSommiers, useDossiersEnAttente } from './sommiers';
export { type CommandeAServir, type DernierNumero, useBon, useCommande, useCommandesAServirLues, useDerniersNumeros } from './bons';
export {
  useCamions,
  useChauffeurs,
  useClients,
  useClientsLus,
  useDepots,
  useStations,
  useStationsParClient,
  useStationsParClientLues,
  useTransporteurs,
  useTransporteursLus,
} from './fiches';
export {
  DEPOT_PAR_DEFAUT,
  useDestinations,
  useDestinationsFrequentes,
  useDestinationsFrequentesLues,
  usePrixDuReseau,
  useProduits,
  useStructure,
} from './referentiels';
export { useDerniereSituation, useEcartsSgp } from './sgp';
export { useFacturesRecues, useFacturesRecuesLues } from './factures';
export { useAlertes } from './alertes';

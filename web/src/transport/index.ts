// The haulier module: its addresses, its definition for the shells, the reads every screen shares and
// the screen of a missing record.
export { T } from './adresses';
export { MODULE_TRANSPORT } from './module';
export {
  type Lues,
  useCamionsTransport,
  useChauffeursTransport,
  useDestinationsTransport,
  useMarketeursClients,
  useMarketeursClientsLus,
  usePrixDuReseauAuTransport,
  useReglagesTransport,
  useStationsLivrees,
} from './lectures';
export { useAlertesTransport, useAlertesTransportLues } from './alertes';
export { INTROUVABLES } from './introuvables';

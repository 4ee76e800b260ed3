// The haulier's own phone screens: the home, the trip lists, a trip's card that records its unloading, the
// invoices and the trucks.
export { AccueilTelephone } from './AccueilTelephone';
export { CamionsTelephone } from './CamionsTelephone';
export { FacturesTelephone } from './FacturesTelephone';
export { FicheVoyageTelephone } from './FicheVoyageTelephone';
export { VoyagesTelephone } from './VoyagesTelephone';

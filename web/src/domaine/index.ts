// The domain, for screens: loaded once with chargerDomaine(), then called synchronously.
export { chargerDomaine, domaineCharge, ErreurDuDomaine } from './module';
export * from './socle';
export * from './catalogue';
export * from './marketeur';
export * from './facturesRecues';
export * from './reglementsClients';
export * from './charges';
export * from './vuesMarketeur';
export * from './reprise';
export * from './impression';
export type * from './ecriture';
export * from './droits';
export * from './referentiels';
export * from './classeur';
export { ClasseurIllisible } from './classeurIllisible';
export { TYPE_XLSX, telechargerClasseur } from './telechargerClasseur';
// the haulier
export * from './transport';
export * from './journal';
export * from './clients';
export * from './reglages';
export * from './listes';
export * from './parcoursDuBon';

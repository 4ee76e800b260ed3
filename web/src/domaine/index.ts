// The domain, for screens: load once with chargerDomaine(), then call synchronously.
export { chargerDomaine, ErreurDuDomaine } from './module';
export * from './socle';
export * from './catalogue';
export * from './marketeur';
export * from './impression';
export type * from './ecriture';
export * from './droits';
export * from './referentiels';
// the haulier
export * from './transport';

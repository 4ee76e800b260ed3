// The domain, for screens: loaded once with chargerDomaine(), then called synchronously.
export { chargerDomaine, domaineCharge, ErreurDuDomaine } from './module';
export * from './socle';
export * from './catalogue';
// the marketer, by zone
export * from './bons';
export * from './commandes';
export * from './sommiers';
export * from './receptions';
export * from './dossiers';
export * from './facturesClients';
export * from './argent';
export * from './transporteurs';
// Both modules name their driver and truck entries so; the haulier's screens take theirs from './transport'.
export type { SaisieCamion, SaisieChauffeur } from './transporteurs';
// Both modules name their new invoice entry and an invoice's printed sheet so; the haulier's screens take
// theirs from './transport'.
export type { FeuilleDeLaFacture, SaisieFacture } from './facturesClients';
// Both modules name their station entry so; the haulier's screens take theirs from './transport'.
export type { SaisieStation } from './clients';
export * from './alertes';
export * from './situations';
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
export * from './saisiesDecrites';
export * from './accueil';
// Both modules name a search result so; the haulier's screens take theirs from './transport'.
export type { ResultatDeRecherche } from './accueil';
export * from './telephone';

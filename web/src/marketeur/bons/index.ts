// The delivery-note path: step 1, the pieces every step, the print screens and the note card share, the
// note card and its reads.
export { EnTeteBon, type EtapeDuParcours, type ProprietesEnTeteBon } from './EnTeteBon';
export { type Brouillon, type BrouillonLu, useBrouillon } from './useBrouillon';
export { horsParcours } from './horsParcours';
export { AnnulerLeBon, type ProprietesAnnulerLeBon } from './AnnulerLeBon';
export { type SuggestionsDuTransporteur, useSuggestionsDuTransporteur } from './useSuggestionsDuTransporteur';
export { NouveauBon } from './NouveauBon';
export { ChoisirSommier } from './ChoisirSommier';
export { VerifierImprimer } from './VerifierImprimer';
export { ImprimanteAbsente } from './ImprimanteAbsente';
export { BonImprime } from './BonImprime';
export { ReimprimerLeBon, type ProprietesReimprimerLeBon } from './ReimprimerLeBon';
export { FicheBon } from './FicheBon';
export { type FactureDuBon, type NoteDeLaFacture, useFactureDuBon, useNoteDeLaFacture, useVoyageDuBon } from './lectures';

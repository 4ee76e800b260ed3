// The delivery notes' screens and the reads of a note's card.
export { FicheBon } from './FicheBon';
export { type FactureDuBon, type NoteDeLaFacture, useFactureDuBon, useNoteDeLaFacture, useVoyageDuBon } from './lectures';

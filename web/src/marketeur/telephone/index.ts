// The marketer's phone screens and the pieces the notes lists share.
export { AccueilTelephone } from './AccueilTelephone';
export { ArgentTelephone } from './ArgentTelephone';
export { BonsTelephone } from './BonsTelephone';
export { FicheBonTelephone } from './FicheBonTelephone';
export { SommiersTelephone } from './SommiersTelephone';
export { LigneDeBon } from './LigneDeBon';
export { lectureDesBonsEnCours, useBonsEnCours, useFacturesProches, usePerequationDuMois, useSoldesDus } from './lectures';

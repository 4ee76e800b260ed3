// Pending and refused entries: the screen "À envoyer et refusés", the marks of list rows, and what a form
// needs to correct a refused entry (the refusal named by the address parameter `refus`, its reason, the
// closing of the refusal once the correction is saved).
export { Envois } from './Envois';
export { MarqueDEnvoi } from './MarqueDEnvoi';
export { RaisonDuRefus } from './RaisonDuRefus';
export {
  cloreLaCorrection,
  type CorrectionDemandee,
  type EnvoiDesLignes,
  type SaisieRefusee,
  useEnvoiDesLignes,
  useSaisieRefusee,
} from './lectures';
export { clotureDuRefus, ecrituresDuRefus, PARAMETRE_REFUS, raisonDuRefus, type RefusDuServeur, versCorriger } from './refus';
export { A_ENVOYER_ET_REFUSES } from './textes';

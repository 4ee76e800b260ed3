// The session, the inactivity lock and the rights gates, as the rest of the application uses them.
export { contexteEcriture } from './contexteEcriture';
export { DelaiDuVerrou } from './DelaiDuVerrou';
export { type Droits, FournisseurDroits, useDroits } from './droits';
export {
  FournisseurSession,
  NomDeLaSociete,
  type ProprietesDuFournisseur,
  useSession,
  useSessionOuverte,
  type ValeurDeSession,
} from './FournisseurSession';
export type { Phase } from './phase';
export { EcranDeSaisie, SiSaisie, useGeste, useSaisie, useZone, Zone, type ZoneOuverte } from './portes';
export { annoncerLaPhase, raccourcisActifs } from './raccourcis';

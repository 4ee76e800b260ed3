// The design system: the style sheet (imported once by the page's entry), the icons and the display
// components every screen composes.
export type { Ton } from './ton';
export { NOMS_D_ICONES, type NomIcone } from './icones';
export { Icone, type ProprietesIcone } from './Icone';
export { Logo } from './Logo';
export { Pastille, type ProprietesPastille } from './Pastille';
export { Avancement } from './Avancement';
export { Carre } from './Carre';
export { N, Mono, Phrase } from './Ecriture';
export { TitreEcran } from './TitreEcran';
export { Note, type ProprietesNote } from './Note';
export { Lien, type ProprietesLien } from './Lien';
export { Appel, AppelSurLaLigne, type ProprietesAppel } from './Appel';
export { FilDEtapes, type EtapeDuFil, type EtatDuFil, type ProprietesFilDEtapes } from './FilDEtapes';

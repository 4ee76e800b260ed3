// The building blocks of the phone screens of both modules: the hidden title, the tile and its alert line,
// the card and its lines. Their look is in the phone scope `tel`.
export { TitreCache } from './TitreCache';
export { Tuile, type ProprietesTuile } from './Tuile';
export { LigneAlerte, type ProprietesLigneAlerte } from './LigneAlerte';
export { Carte, type ProprietesCarte } from './Carte';
export { Ligne, type ProprietesLigne } from './Ligne';

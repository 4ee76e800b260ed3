// The trucks zone: its form and the three dialogs of a truck card.
export { FenetreKilometrage } from './FenetreKilometrage';
export { FenetrePapier } from './FenetrePapier';
export { FenetreRenouveler } from './FenetreRenouveler';
export { FormulaireCamion } from './FormulaireCamion';

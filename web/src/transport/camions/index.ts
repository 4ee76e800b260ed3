// The trucks zone: its list, its form, the card and its three dialogs.
export { FenetreKilometrage } from './FenetreKilometrage';
export { FenetrePapier } from './FenetrePapier';
export { FenetreRenouveler } from './FenetreRenouveler';
export { FicheCamion } from './FicheCamion';
export { FormulaireCamion } from './FormulaireCamion';
export { ListeCamions } from './ListeCamions';

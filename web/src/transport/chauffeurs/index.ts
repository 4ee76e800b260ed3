// The drivers zone: its list, its form and the card.
export { FicheChauffeur } from './FicheChauffeur';
export { FormulaireChauffeur } from './FormulaireChauffeur';
export { ListeChauffeurs } from './ListeChauffeurs';

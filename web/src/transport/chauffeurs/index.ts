// The drivers zone: its list and its form.
export { FormulaireChauffeur } from './FormulaireChauffeur';
export { ListeChauffeurs } from './ListeChauffeurs';

// The drivers zone: its list, its form, the card and the settling of the statement.
export { FicheChauffeur } from './FicheChauffeur';
export { ReglerLeDecompte } from './ReglerLeDecompte';
export { FormulaireChauffeur } from './FormulaireChauffeur';
export { ListeChauffeurs } from './ListeChauffeurs';

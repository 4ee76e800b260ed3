// The reception zone: the supply files, their writes, and the screens that show them.
export { ChoixReception } from './ChoixReception';
export { useActionsReceptions, type ActionsReceptions } from './gestes';
export { useDossier, useDossiers, type Dossiers } from './lectures';
export { ListeReceptions } from './ListeReceptions';
export { PastilleEtat } from './PastilleEtat';

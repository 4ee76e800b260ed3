// The reception zone: the supply files, their writes, and the screens that show them.
export { Arrivee } from './Arrivee';
export { ChoixReception } from './ChoixReception';
export { Dossier } from './Dossier';
export { useActionsReceptions, type ActionsReceptions } from './gestes';
export { useDossier, useDossiers, type Dossiers } from './lectures';
export { ListeReceptions } from './ListeReceptions';
export { NouvelleDemande } from './NouvelleDemande';
export { PastilleEtat } from './PastilleEtat';

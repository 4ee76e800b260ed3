// The client area's data layer, the field blocks shared by the client form and the station form, and
// the station entry the order form opens over itself.
export {
  useApporteurs,
  useDestinationDeDepart,
  useOptionsDeDestinations,
} from './lectures';
export { type ActionsClients, type SaisieClient, useActionsClients } from './gestes';
export { Encart, enMinuscule, montantSansUnite, type NomEtMention, nomCourt, proprietaireOuGerant } from './affichage';
export {
  type SaisieDeLaStation,
  saisieDeLaStation,
  type SaisieStation,
  STATION_VIDE,
  stationComplete,
  type ValeurStation,
  valeurDeLaStation,
} from './station';
export { ChampDestination } from './ChampDestination';
export { ChampsDeLaStation, type ErreursDesChamps } from './ChampsDeLaStation';
export { ChampsDuPrix } from './ChampsDuPrix';
export { ChampsDeLAffaire } from './ChampsDeLAffaire';
export type { ClientVu } from '../../domaine';
export { useSaisieStation, type SaisieDUneStation } from './useSaisieStation';
export { StationEnDialogue, type ProprietesStationEnDialogue } from './StationEnDialogue';
export { FormulaireClient } from './FormulaireClient';
export { FormulaireStation } from './FormulaireStation';

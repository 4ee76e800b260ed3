// What every list and record screen shares: settings in the address, pages, the list memory and the way
// back, the search field and the empty screen, the period and grouping menus, the tabs, figures and bar of
// a list with tabs, the rows of a list without pages drawn a batch at a time, the record gestures, the
// deactivated records, the record-not-found screen and the placeholder screen.
export {
  PARAMETRE_PAGE,
  PARAMETRE_PERIODE,
  PARAMETRE_RECHERCHE,
  useChoixDansLAdresse,
  useChoixFacultatifDansLAdresse,
  useParametre,
  useParametres,
  usePeriodeDansLAdresse,
  useRechercheDansLAdresse,
} from './adresse';
export { LIGNES_PAR_PAGE, Pages, type PagesDeLaListe, type ProprietesPages, usePageDemandee, usePages } from './Pages';
export { adresseDeLaListe, estUneAdresseDeLApplication } from './memoire';
export { type Liste, type ProprietesDeLigne, RetourALaListe, useListe } from './useListe';
export { RechercheDeListe } from './RechercheDeListe';
export { EcranVide } from './EcranVide';
export { ChoixPeriode, type ProprietesChoixPeriode } from './ChoixPeriode';
export { type ChoixDeGroupe, type Groupe, grouper } from './grouper';
export { Groupement, type ProprietesGroupement } from './Groupement';
export { GestesDeLaFiche, type ProprietesGestesDeLaFiche } from './GestesDeLaFiche';
export { type FicheDesactivee, FichesDesactivees } from './FichesDesactivees';
export { AVenir } from './AVenir';
export { useRangeesDessinees } from './useRangeesDessinees';
export { Introuvable, type ProprietesIntrouvable } from './Introuvable';
export {
  BarreDeListe,
  type ChiffreAfficheDeListe,
  ChiffresDeListe,
  type ChoixDansLAdresse,
  type ChoixDeListeDansLAdresse,
  type FiltreDeLaBarre,
  OngletsDeListe,
  type ProprietesVideDeListe,
  useChoixDeListe,
  VideDeListe,
} from './ChoixDeListe';

// The haulier's entry screens: the home, the alert list and the search results.
export { Accueil } from './Accueil';
export { Alertes } from './Alertes';
export { PageRecherche } from './PageRecherche';

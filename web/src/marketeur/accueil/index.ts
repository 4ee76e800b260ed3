// The marketer's entry screens: the home, the first-use page, the alert list and the search results.
export { Accueil } from './Accueil';
export { ListeAlertes } from './ListeAlertes';
export { PagePremiereUtilisation } from './PagePremiereUtilisation';
export { PageRecherche } from './PageRecherche';

// The marketers served and the stations delivered: the list, the form of either, and both cards.
export { FicheMarketeur } from './FicheMarketeur';
export { FicheStation } from './FicheStation';
export { FormulaireClient } from './FormulaireClient';
export { ListeClients } from './ListeClients';

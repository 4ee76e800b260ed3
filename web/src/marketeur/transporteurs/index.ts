// The carriers' zone: the list, the card and the form of a new or changed carrier.
export { ListeTransporteurs } from './ListeTransporteurs';
export { FicheTransporteur } from './FicheTransporteur';
export { FormulaireTransporteur } from './FormulaireTransporteur';

// The purchase order form, new or changed.
export { FormulaireCommande } from './FormulaireCommande';

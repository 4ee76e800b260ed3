// The carrier invoices' zone: the list, the new invoice form, and the gestures the invoice screens write with.
export { FormulaireFacture } from './FormulaireFacture';
export { ListeFactures } from './ListeFactures';
export { type ActionsFacturesTransport, useActionsFacturesTransport } from './gestes';

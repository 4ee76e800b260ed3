// The carrier invoices' zone: the list, the new invoice form, an invoice's card, and the gestures the invoice screens write with.
export { FicheFacture } from './FicheFacture';
export { FormulaireFacture } from './FormulaireFacture';
export { ListeFactures } from './ListeFactures';
export { type ActionsFacturesTransport, useActionsFacturesTransport } from './gestes';

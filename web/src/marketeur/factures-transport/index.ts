// The carrier invoices' zone: the list, and the gestures the invoice screens write with.
export { ListeFactures } from './ListeFactures';
export { type ActionsFacturesTransport, useActionsFacturesTransport } from './gestes';

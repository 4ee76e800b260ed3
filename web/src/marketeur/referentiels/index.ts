// The reference data zone: its screen, and its writes in the company's override tables.
export { PageReferentiels } from './PageReferentiels';
export { type ActionsReferentiels, useActionsReferentiels } from './gestes';

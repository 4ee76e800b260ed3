// The marketer's settings zone: its screens, and its writes that printing uses.
export { ECRANS_DES_REGLAGES } from './ecrans';
export { type ActionsReglages, type ChangementReglages, useActionsReglages } from './gestes';

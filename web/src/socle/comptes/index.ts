// The screens about people, shared by both modules, and the account gestures made with the company's server.
export { EcranCompte, type ProprietesEcranCompte } from './EcranCompte';
export { type ActionsComptes, type NouveauCompte, useActionsComptes } from './gestes';

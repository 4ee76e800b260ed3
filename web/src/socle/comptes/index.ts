// The screens about people, shared by both modules, and the account gestures made with the company's server.
export { CarteUtilisateurs, type ProprietesCarteUtilisateurs } from './CarteUtilisateurs';
export { EcranCompte, type ProprietesEcranCompte } from './EcranCompte';
export { type ActionsComptes, type BrouillonDeProfil, type NouveauCompte, useActionsComptes, useEnregistrerProfil } from './gestes';
export { NouvelUtilisateur, type ProprietesNouvelUtilisateur } from './NouvelUtilisateur';
export { ProfilsEtDroits } from './ProfilsEtDroits';

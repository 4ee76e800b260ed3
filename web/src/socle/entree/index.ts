// The screens shown before the application opens (the guard chooses one from the session's phase), the
// support sentence, and the lock-delay section of the settings screens.
export { type AbonneAnnonce, annoncerLAbonne } from './annonce';
export { AppelezLeSupport, SUPPORT_QUARNEL } from './AppelezLeSupport';
export { CadreEntree, type ProprietesCadreEntree } from './CadreEntree';
export { ChoisirCode } from './ChoisirCode';
export { ChoisirMotDePasse } from './ChoisirMotDePasse';
export { Connexion } from './Connexion';
export { MotDePasseOublie } from './MotDePasseOublie';
export { PremiereOuverture } from './PremiereOuverture';
export { RubriqueVerrou } from './RubriqueVerrou';
export { Verrou } from './Verrou';

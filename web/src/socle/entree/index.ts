// The screens shown before the application opens (the guard chooses one from the session's phase), the
// support sentence, the lock-delay section of the settings screens, and the password and code fields and
// sentences that the account screen shares with them.
export { type AbonneAnnonce, annoncerLAbonne } from './annonce';
export { AppelezLeSupport, SUPPORT_QUARNEL } from './AppelezLeSupport';
export { CadreEntree, type ProprietesCadreEntree } from './CadreEntree';
export { Champ, ChampCode, ChampMotDePasse, type ProprietesChamp } from './Champ';
export { ChoisirCode } from './ChoisirCode';
export { ChoisirMotDePasse } from './ChoisirMotDePasse';
export { erreurDuChangement, type ErreursDuMotDePasse, IL_FAUT_LE_RESEAU_POUR_LE_MOT_DE_PASSE } from './echecDuMotDePasse';
export { Connexion } from './Connexion';
export { MotDePasseOublie } from './MotDePasseOublie';
export { PremiereOuverture } from './PremiereOuverture';
export { RubriqueVerrou } from './RubriqueVerrou';
export { pasLeBonCode, Verrou } from './Verrou';

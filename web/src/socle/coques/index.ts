// The module contract and the two shells that draw a module's frame around its screens.
export {
  type Bandeau,
  type CleModule,
  type Compteur,
  type DecrireSaisie,
  type DefinitionModule,
  type DefinitionTelephone,
  type EntreeMenu,
  type GroupeMenu,
  type OngletTelephone,
  type SaisieDecrite,
  VERS_ENVOIS,
} from './contrat';
export { Coque, type ProprietesCoque, useNomDuProfil } from './Coque';
export { CoqueTelephone, type ProprietesCoqueTelephone } from './CoqueTelephone';
export { MenuTelephone } from './MenuTelephone';
export { Fil, type EtapeDuFilDAriane } from './Fil';
export { BandeauMiseAJour, BandeauNouvelleVersion, BandeauVersion } from './bandeaux';
export { useMenuOuvert } from './menu';
export {
  FournisseurModulesDeLAbonne,
  useBandeauSansReseau,
  useCetAppareil,
  useModule,
  useModulesDeLAbonne,
} from './module';
export {
  CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR,
  LES_SAISIES_PARTIRONT,
  motsDuReseau,
  MotsEnMorceaux,
  TOUT_EST_ENVOYE,
} from './reseau';
export {
  auParcDeLAbonne,
  cleDeLigne,
  colonnesEcrites,
  enTonnes,
  ficheDeLaSaisie,
  lireParId,
  lireUne,
  nomDe,
  nombreDeSaisies,
  produitEnTitre,
  saisieSansDescription,
  vueDeLaLigne,
} from './saisies';
export { ChoixDeListe, EcranDuBureau, EnteteDetail, PiedTelephone, type ProprietesEnteteDetail } from './telephone';
export { useAncreDeLAdresse } from './ancre';

// The settings zone's screens under /marketeur/reglages: the settings page, a new user and the profiles
// (the accounts' screens, with this zone's breadcrumb), and the print settings.
import { NouvelUtilisateur, ProfilsEtDroits } from '../../socle/comptes';
import type { EcranDuModule } from '../../socle/routes/tables';
import { M } from '../adresses';
import { REGLAGES } from './EnteteReglages';
import { Impression } from './Impression';
import { PageReglages } from './PageReglages';

const NOUVEL_UTILISATEUR = "Nouvel utilisateur";
const PROFILS_ET_DROITS = "Profils et droits";
const fil = (libelle: string) => [{ libelle: REGLAGES, vers: M.reglages }, { libelle }];

export const ECRANS_DES_REGLAGES: EcranDuModule[] = [
  { chemin: 'reglages', zone: 'reglages', ecran: <PageReglages /> },
  {
    chemin: 'reglages/utilisateurs/nouveau',
    zone: 'reglages',
    ecran: <NouvelUtilisateur fil={fil(NOUVEL_UTILISATEUR)} retour={M.reglages} profils={M.profils} />,
  },
  { chemin: 'reglages/profils', zone: 'reglages', ecran: <ProfilsEtDroits fil={fil(PROFILS_ET_DROITS)} /> },
  { chemin: 'reglages/impression', zone: 'reglages', ecran: <Impression /> },
];

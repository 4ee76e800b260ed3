// The figures of "À envoyer et refusés" in words: the three tiles of the workstation, the phone's summary
// line, and when an entry was made.
import { formaterDate, formaterHeure, jourDeLInstant } from '../../domaine';
import { TOUT_EST_ENVOYE } from '../coques';
import { aEnvoyer as nAEnvoyer, ENVOI_EN_COURS } from '../coques/reseau';
import {
  A_CORRIGER_PLUSIEURS,
  A_CORRIGER_UN,
  A_L_INSTANT,
  AUCUN,
  AUCUN_ENVOI_ENCORE,
  AUCUN_REFUS,
  AVANT_LA_COUPURE,
  dernierEnvoi,
  LE_RESEAU_EST_REVENU,
  leJour,
  PARTIRONT,
  refusesAuTelephone,
  RIEN_DE_REFUSE,
  RIEN_N_ATTEND,
  rienNEstEncorePartiDe,
  saisieLe,
  SEPARATEUR,
  TOUT_EST_PARTI,
} from './textes';

export interface Chiffre {
  valeur: string;
  sous: string;
}

export interface EtatDesEnvois {
  refus: number;
  aEnvoyer: number;
  enLigne: boolean;
  /** Lots were accepted since the network came back. */
  envoyesAuRetour: boolean;
  dernierEnvoiLe: string | null;
}

/** "Refusé", "À envoyer" and "Dernier envoi réussi", with the line under each; `appareil`: "ce poste". */
export function chiffresDesEnvois(etat: EtatDesEnvois, appareil: string): { refuse: Chiffre; aEnvoyer: Chiffre; dernierEnvoi: Chiffre } {
  const { refus, aEnvoyer, enLigne, envoyesAuRetour, dernierEnvoiLe } = etat;
  const refuse = { valeur: String(refus), sous: refus > 1 ? A_CORRIGER_PLUSIEURS : refus === 1 ? A_CORRIGER_UN : RIEN_DE_REFUSE };
  const sousAEnvoyer = aEnvoyer === 0 ? (enLigne ? TOUT_EST_PARTI : RIEN_N_ATTEND) : enLigne ? ENVOI_EN_COURS : PARTIRONT;
  let dernier: Chiffre;
  if (dernierEnvoiLe === null) dernier = { valeur: AUCUN, sous: rienNEstEncorePartiDe(appareil) };
  else if (enLigne && envoyesAuRetour) dernier = { valeur: A_L_INSTANT, sous: LE_RESEAU_EST_REVENU };
  else {
    const jour = leJour(formaterDate(jourDeLInstant(dernierEnvoiLe)));
    dernier = { valeur: formaterHeure(dernierEnvoiLe), sous: enLigne ? jour : `${jour}${AVANT_LA_COUPURE}` };
  }
  return { refuse, aEnvoyer: { valeur: String(aEnvoyer), sous: sousAEnvoyer }, dernierEnvoi: dernier };
}

/** The phone's line: "2 à envoyer · 1 refusé · dernier envoi à 10 h 38". */
export function resumeDuTelephone({ refus, aEnvoyer, dernierEnvoiLe }: EtatDesEnvois, aujourdhui: string): string {
  const envoi =
    dernierEnvoiLe === null
      ? AUCUN_ENVOI_ENCORE
      : dernierEnvoi(jourDeLInstant(dernierEnvoiLe) === aujourdhui ? null : formaterDate(jourDeLInstant(dernierEnvoiLe)), formaterHeure(dernierEnvoiLe));
  return [aEnvoyer > 0 ? nAEnvoyer(aEnvoyer) : TOUT_EST_ENVOYE, refus > 0 ? refusesAuTelephone(refus) : AUCUN_REFUS, envoi].join(SEPARATEUR);
}

/** When an entry was made: the hour today, else the day and the hour; empty when unknown. */
export function quandSaisie(saisiLe: string | null, aujourdhui: string): string {
  if (saisiLe === null) return '';
  const jour = jourDeLInstant(saisiLe);
  return saisieLe(jour === aujourdhui ? null : formaterDate(jour), formaterHeure(saisiLe));
}

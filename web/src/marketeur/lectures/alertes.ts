// The marketer's alerts of the day, computed on the device from the local rows by the domain, in the
// database worker beside them: gaps with the depot operator, received invoices late or due soon, sales on
// credit fallen due, low sommiers, return slips late and the print calibration. None without the settings
// row (its thresholds drive them), and none shown before every row is read: a list shown early would miss
// an alert. The heaviest read of the shell (every client's account for the credits): after a download the
// worker computes it once the screen's own reads are done.
import { type AlerteMarketeur, alertesDuJour } from '../../domaine';
import { useEtatDeLecture, useLecture } from '../../donnees/lectures';
import { calculDuTravailleur, type Lecture, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { aujourdhui } from '../../socle/horloge';
import { creditsDuTravailleur } from '../clients/lectures';
import { bonsDeLaListe } from './bons';
import { FACTURES_RECUES_DU_TRAVAILLEUR, PAIEMENTS_RECUS_DU_TRAVAILLEUR } from './factures';
import { REGLAGES, useAbonne } from './reglages';
import { LIGNES_DE_LA_DERNIERE_SITUATION } from './sgp';
import { LECTURE_DES_DOSSIERS_EN_ATTENTE, lectureDesSommiers } from './sommiers';

const AUCUNE: never[] = [];

export function lectureDesAlertes(abonne: string | null, jour: string): Lecture<AlerteMarketeur[]> {
  return calculDuTravailleur<AlerteMarketeur[]>(
    alertesDuJour,
    lignesDuTravailleur(REGLAGES, [abonne]),
    lectureDesSommiers(abonne),
    LIGNES_DE_LA_DERNIERE_SITUATION,
    FACTURES_RECUES_DU_TRAVAILLEUR,
    PAIEMENTS_RECUS_DU_TRAVAILLEUR,
    bonsDeLaListe(abonne),
    LECTURE_DES_DOSSIERS_EN_ATTENTE,
    creditsDuTravailleur(abonne, jour),
    jour,
  ).enArrierePlan();
}

export function useAlertes(): AlerteMarketeur[] {
  return useAlertesLues().alertes;
}

/** The same, and whether they are computed yet: a screen that lists them waits for them. */
export function useAlertesLues(): { alertes: AlerteMarketeur[]; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDesAlertes(useAbonne(), aujourdhui()));
  return { alertes: valeur ?? AUCUNE, pret };
}

/** The same for the shell (menu counters, bell): a failed computation shows no count there, the screens say why. */
export function useAlertesDeLaCoque(): AlerteMarketeur[] {
  const etat = useEtatDeLecture(lectureDesAlertes(useAbonne(), aujourdhui()));
  return etat.pret ? etat.valeur : AUCUNE;
}

// The marketer's alerts of the day, computed on the device from the local rows by the domain: gaps with
// the depot operator, received invoices late or due soon, sales on credit fallen due, low sommiers,
// return slips late and the print calibration. None until the settings row is read (its thresholds
// drive them), nor while a read is missing: a list shown early would miss an alert.
import { type AlerteMarketeur, alertesMarketeur, type FactureDuRegistre, pourLEcheance } from '../../domaine';
import { useEtatDeLecture, useLecture } from '../../donnees/lectures';
import { calcul, type Lecture } from '../../donnees/lecturesPartagees';
import { aujourdhui } from '../../socle/horloge';
import { lectureDesClientsVus } from '../clients/lectures';
import { lectureDesBons } from './bons';
import { LECTURE_DES_FACTURES_RECUES } from './factures';
import { lectureDesReglages, useAbonne } from './reglages';
import { LECTURE_DE_LA_DERNIERE_SITUATION } from './sgp';
import { LECTURE_DES_DOSSIERS_EN_ATTENTE, LECTURE_DES_SOMMIERS } from './sommiers';

const AUCUNE: never[] = [];

export function lectureDesAlertes(abonne: string | null, jour: string): Lecture<AlerteMarketeur[]> {
  return calcul(
    'alertesMarketeur',
    [
      lectureDesReglages(abonne),
      LECTURE_DES_SOMMIERS,
      LECTURE_DE_LA_DERNIERE_SITUATION,
      LECTURE_DES_FACTURES_RECUES,
      lectureDesBons(abonne),
      LECTURE_DES_DOSSIERS_EN_ATTENTE,
      lectureDesClientsVus(abonne, jour),
    ],
    ([reglages], sommiers, situation, factures, bons, dossiers, clients) => {
      if (!reglages) return AUCUNE;
      // A stored payment's mode is one the payment rule accepted.
      const echeances = pourLEcheance(factures as readonly FactureDuRegistre[]);
      return alertesMarketeur({
        aujourdhui: jour,
        seuils: reglages,
        sommiers,
        situation: situation.lignes,
        facturesRecues: factures.map((f, rang) => ({
          id: f.id,
          emetteur: f.emetteur,
          numero: f.numero,
          montant: f.montant,
          datee_du: f.datee_du,
          delai_jours: f.delai_jours,
          reste: echeances[rang]!.reste,
        })),
        bons,
        credits: clients.credits,
        dossiersEnAttente: dossiers,
        impressionReglee: Boolean(reglages.gabarit_regle_le),
      });
    },
    [jour],
  );
}

export function useAlertes(): AlerteMarketeur[] {
  return useLecture(lectureDesAlertes(useAbonne(), aujourdhui())).valeur ?? AUCUNE;
}

/** The same for the shell (menu counters, bell): a failed computation shows no count there, the screens say why. */
export function useAlertesDeLaCoque(): AlerteMarketeur[] {
  const etat = useEtatDeLecture(lectureDesAlertes(useAbonne(), aujourdhui()));
  return etat.pret ? etat.valeur : AUCUNE;
}

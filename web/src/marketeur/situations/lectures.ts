// What the situations screen reads, computed in the worker: the notes that count with their client,
// sommier and invoice and each client's account, once per change of their rows, over the reads the money
// and client screens already keep there; then, for the chosen period and page of the history, what the
// screen shows.
import { type ChoixDesSituations, donneesDesSituations, type EcranDesSituations, ecranDesSituations } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { CHARGES_DU_RESULTAT } from '../charges/lectures';
import { lecturesDesComptes, REGLEMENTS } from '../clients/lectures';
import { lectureDesAlertes } from '../lectures/alertes';
import { bonsDeLaListe } from '../lectures/bons';
import { REGLAGES } from '../lectures/reglages';
import { lectureDesSommiers } from '../lectures/sommiers';
import { PAIEMENTS_PEREQUATION, STRUCTURES_DU_TRAVAILLEUR } from '../perequation/lectures';

function donneesDuTravailleur(abonne: string | null, jour: string): LectureDuTravailleur<unknown> {
  return calculDuTravailleur(
    donneesDesSituations,
    STRUCTURES_DU_TRAVAILLEUR,
    ...lecturesDesComptes(abonne, { commandes: false }),
    jour,
  );
}

/** What the situations screen shows for these choices on that day at that hour. */
export function lectureDesSituations(
  abonne: string | null,
  choix: ChoixDesSituations,
  jour: string,
  heure: number,
): LectureDuTravailleur<EcranDesSituations> {
  return calculDuTravailleur(
    ecranDesSituations,
    donneesDuTravailleur(abonne, jour),
    bonsDeLaListe(abonne),
    CHARGES_DU_RESULTAT,
    lectureDesSommiers(abonne),
    lectureDesAlertes(abonne, jour),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(PAIEMENTS_PEREQUATION),
    lignesDuTravailleur(REGLEMENTS),
    choix,
    jour,
    heure,
  );
}

/**
 * What the screen shows for these choices; the previous answer stays shown while the next is computed, and
 * nothing is there before the first.
 */
export function useDonneesDesSituations(
  abonne: string | null,
  choix: ChoixDesSituations,
  jour: string,
  heure: number,
): { ecran: EcranDesSituations | undefined; pret: boolean } {
  const { valeur, pret } = useLectureSuivie(lectureDesSituations(abonne, choix, jour, heure));
  return { ecran: valeur, pret };
}

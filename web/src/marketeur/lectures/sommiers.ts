// The sommiers with their balances, and the supply files that still await theirs.
import { type DossierEnAttenteVu, dossiersEnAttente, type SommierVu, sommiersVus } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { bonsDeLaListe } from './bons';
import { useAbonne } from './reglages';

const SOMMIERS = 'SELECT * FROM sommiers ORDER BY code';
const RECEPTIONS = 'SELECT id, bateau, arrivee_le FROM receptions';
const CORRECTIONS = 'SELECT sommier_id, litres FROM corrections_sommier';

const DOSSIERS = 'SELECT id, produit_id, demande_id, validee_tonnes, cree_le FROM dossiers_reception ORDER BY cree_le';
const DOSSIERS_DES_SOMMIERS = 'SELECT dossier_id FROM sommiers';
const PROFORMAS = 'SELECT dossier_id, demande_id, montant, cree_le FROM proformas';

const AUCUN: never[] = [];

/**
 * Every sommier with its balance: a note prepared on a device that is not the issuing desk already
 * reserves its litres. Computed in the worker, over the notes as the lists keep them.
 */
export function lectureDesSommiers(abonne: string | null): LectureDuTravailleur<SommierVu[]> {
  return calculDuTravailleur(
    sommiersVus,
    lignesDuTravailleur(SOMMIERS),
    lignesDuTravailleur(RECEPTIONS),
    bonsDeLaListe(abonne),
    lignesDuTravailleur(CORRECTIONS),
  );
}

export function useSommiers(): { sommiers: SommierVu[]; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDesSommiers(useAbonne()));
  return { sommiers: valeur ?? AUCUN, pret };
}

/** The supply files no sommier names yet, oldest first; computed in the worker. */
export const LECTURE_DES_DOSSIERS_EN_ATTENTE: LectureDuTravailleur<DossierEnAttenteVu[]> = calculDuTravailleur(
  dossiersEnAttente,
  lignesDuTravailleur(DOSSIERS),
  lignesDuTravailleur(DOSSIERS_DES_SOMMIERS),
  lignesDuTravailleur(PROFORMAS),
);

export function useDossiersEnAttente(): { dossiers: DossierEnAttenteVu[]; pret: boolean } {
  const { valeur, pret } = useLecture(LECTURE_DES_DOSSIERS_EN_ATTENTE);
  return { dossiers: valeur ?? AUCUN, pret };
}

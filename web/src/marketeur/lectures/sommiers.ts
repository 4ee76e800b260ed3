// The sommiers with their balances, and the supply files that still await theirs.
import {
  type BonQuiPuise,
  type CorrectionDuSommier,
  type DossierEnAttenteVu,
  dossiersEnAttente,
  type LigneReceptions,
  type LigneSommiers,
  type SommierVu,
  sommiersVus,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import {
  calcul,
  calculDuTravailleur,
  type Lecture,
  type LectureDuTravailleur,
  lignesDuTravailleur,
  requete,
} from '../../donnees/lecturesPartagees';

const SOMMIERS = 'SELECT * FROM sommiers ORDER BY code';
const RECEPTIONS = 'SELECT id, bateau, arrivee_le FROM receptions';
const BONS_QUI_PUISENT = 'SELECT sommier_id, quantite_litres, annule_le, charge_le FROM bons_livraison WHERE sommier_id IS NOT NULL';
const CORRECTIONS = 'SELECT sommier_id, litres FROM corrections_sommier';

const DOSSIERS = 'SELECT id, produit_id, demande_id, validee_tonnes, cree_le FROM dossiers_reception ORDER BY cree_le';
const DOSSIERS_DES_SOMMIERS = 'SELECT dossier_id FROM sommiers';
const PROFORMAS = 'SELECT dossier_id, demande_id, montant, cree_le FROM proformas';

const AUCUN: never[] = [];

/**
 * Every sommier with its balance: a note prepared on a device that is not the issuing desk already
 * reserves its litres. Ready once the sommiers, receptions, notes and corrections are read.
 */
export const LECTURE_DES_SOMMIERS: Lecture<SommierVu[]> = calcul(
  'sommiersVus',
  [
    requete<LigneSommiers>(SOMMIERS),
    requete<Pick<LigneReceptions, 'id' | 'bateau' | 'arrivee_le'>>(RECEPTIONS),
    requete<BonQuiPuise>(BONS_QUI_PUISENT),
    requete<CorrectionDuSommier>(CORRECTIONS),
  ],
  sommiersVus,
);

/** The same, computed in the worker, for the worker's computations that need the balances. */
export const SOMMIERS_DU_TRAVAILLEUR: LectureDuTravailleur<SommierVu[]> = calculDuTravailleur(
  'sommiersVus',
  lignesDuTravailleur(SOMMIERS),
  lignesDuTravailleur(RECEPTIONS),
  lignesDuTravailleur(BONS_QUI_PUISENT),
  lignesDuTravailleur(CORRECTIONS),
);

export function useSommiers(): { sommiers: SommierVu[]; pret: boolean } {
  const { valeur, pret } = useLecture(LECTURE_DES_SOMMIERS);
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

// The depot operator's latest statement and the gap of each sommier with it.
import { useCallback, useMemo } from 'react';
import { ecartsSgp, type LigneLignesSituationSgp, type LigneSituationsSgp } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { calcul, enchainer, type Lecture, lignesDuTravailleur, requete } from '../../donnees/lecturesPartagees';
import { useReglages } from './reglages';

const DERNIERE_SITUATION = 'SELECT * FROM situations_sgp ORDER BY date_situation DESC, cree_le DESC LIMIT 1';
const LIGNES_DE_LA_SITUATION = 'SELECT * FROM lignes_situation_sgp WHERE situation_id = ?';

const AUCUN: Readonly<Record<string, number>> = {};
const AUCUNE: never[] = [];

export interface DerniereSituation {
  situation: LigneSituationsSgp | null;
  lignes: LigneLignesSituationSgp[];
}

/** The lines of the latest statement, read in the worker for its computations (none when none was copied). */
export const LIGNES_DE_LA_DERNIERE_SITUATION = lignesDuTravailleur<LigneLignesSituationSgp>(
  `SELECT * FROM lignes_situation_sgp WHERE situation_id =
     (SELECT id FROM situations_sgp ORDER BY date_situation DESC, cree_le DESC LIMIT 1)`,
);

/** The latest statement (by its day, then its entry) with its lines; null when none was copied. */
export const LECTURE_DE_LA_DERNIERE_SITUATION: Lecture<DerniereSituation> = enchainer(
  'derniereSituation',
  requete<LigneSituationsSgp>(DERNIERE_SITUATION),
  ([situation]) =>
    calcul(
      'lignesDeLaSituation',
      [requete<LigneLignesSituationSgp>(LIGNES_DE_LA_SITUATION, [situation?.id ?? null])],
      (lignes) => ({ situation: situation ?? null, lignes }),
      [situation ?? null],
    ),
);

export function useDerniereSituation(): DerniereSituation & { pret: boolean } {
  const { valeur, pret } = useLecture(LECTURE_DE_LA_DERNIERE_SITUATION);
  return { situation: valeur?.situation ?? null, lignes: valeur?.lignes ?? AUCUNE, pret };
}

/**
 * The gap of a sommier with the latest statement (local balance minus the operator's) when its line is
 * not explained and beyond the settings' threshold (0 without settings), else null. A sommier in gap is
 * never proposed by default.
 */
export function useEcartsSgp(): { ecartDuSommier: (sommierId: string) => number | null; pret: boolean } {
  const { lignes, pret: situationLue } = useDerniereSituation();
  const { reglages, pret: reglagesLus } = useReglages();
  const pret = situationLue && reglagesLus;
  const ecarts = useMemo(() => (pret ? ecartsSgp(lignes, reglages) : AUCUN), [pret, lignes, reglages]);
  const ecartDuSommier = useCallback((sommierId: string) => ecarts[sommierId] ?? null, [ecarts]);
  return { ecartDuSommier, pret };
}

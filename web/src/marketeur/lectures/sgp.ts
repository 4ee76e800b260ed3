// The depot operator's latest statement and the gap of each sommier with it.
import { useCallback, useMemo } from 'react';
import { ecartsSgp, type LigneLignesSituationSgp, type LigneSituationsSgp } from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { useReglages } from './reglages';

const DERNIERE_SITUATION = 'SELECT * FROM situations_sgp ORDER BY date_situation DESC, cree_le DESC LIMIT 1';
const LIGNES_DE_LA_SITUATION = 'SELECT * FROM lignes_situation_sgp WHERE situation_id = ?';

const AUCUN: Readonly<Record<string, number>> = {};

/** The latest statement (by its day, then its entry) with its lines; null when none was copied. */
export function useDerniereSituation(): {
  situation: LigneSituationsSgp | null;
  lignes: LigneLignesSituationSgp[];
  pret: boolean;
} {
  const derniere = useRequete<LigneSituationsSgp>(DERNIERE_SITUATION);
  const situation = derniere.lignes[0] ?? null;
  const lignes = useRequete<LigneLignesSituationSgp>(LIGNES_DE_LA_SITUATION, [situation?.id ?? null]);
  return { situation, lignes: lignes.lignes, pret: derniere.pret && lignes.pret };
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

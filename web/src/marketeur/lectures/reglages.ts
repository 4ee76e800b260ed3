// The marketer's settings row, whether the company is in service, and the day with the late-return
// threshold that the note pills read.
import { useMemo } from 'react';
import { type LigneReglagesMarketeur, RETOUR_EN_RETARD_JOURS, type Retard } from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { type Lecture, requete } from '../../donnees/lecturesPartagees';
import { aujourdhui } from '../../socle/horloge';
import { useSession } from '../../socle/session';

export const REGLAGES = 'SELECT * FROM reglages_marketeur WHERE id = ?';
const UN_BON_IMPRIME = "SELECT id FROM bons_livraison WHERE imprime_le IS NOT NULL AND imprime_le <> '' LIMIT 1";

/** Today and the settings' late-return threshold, read once per screen. */
export type RetardDuRetour = Required<Retard>;

/** The company of the session, whose id the settings row bears; null without session. */
export function useAbonne(): string | null {
  return useSession().session?.abonne.id ?? null;
}

/** The company's settings row, as the shared reads that depend on it follow it. */
export function lectureDesReglages(abonne: string | null): Lecture<LigneReglagesMarketeur[]> {
  return requete<LigneReglagesMarketeur>(REGLAGES, [abonne]);
}

/** The settings row, whose id is the company's; null while reading (`pret` false) or when absent. */
export function useReglages(): { reglages: LigneReglagesMarketeur | null; pret: boolean } {
  const { lignes, pret } = useRequete<LigneReglagesMarketeur>(REGLAGES, [useAbonne()]);
  return { reglages: lignes[0] ?? null, pret };
}

/** Whether a note was ever printed (taken-over notes never are); true while the count is read. */
export function useMiseEnServicePassee(): boolean {
  const { lignes, pret } = useRequete(UN_BON_IMPRIME);
  return !pret || lignes.length > 0;
}

export function useRetardDuRetour(): RetardDuRetour {
  const { reglages } = useReglages();
  const seuil = reglages?.retour_en_retard_jours ?? RETOUR_EN_RETARD_JOURS;
  return useMemo(() => ({ aujourdhui: aujourdhui(), seuil }), [seuil]);
}

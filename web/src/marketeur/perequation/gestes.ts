// The settlements with the State: noted, or cancelled with their reason (never changed otherwise).
import { useMemo } from 'react';
import { annulerReglementDeLEtat, noterReglementDeLEtat, type SaisieReglementDeLEtat } from '../../domaine';
import { useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsPerequation {
  noterReglementDeLEtat(saisie: SaisieReglementDeLEtat): Promise<void>;
  annulerReglementDeLEtat(id: string, motif: string): Promise<void>;
}

export function useActionsPerequation(): ActionsPerequation {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      noterReglementDeLEtat: (saisie) =>
        ecrireLeLot((contexte) => noterReglementDeLEtat(saisie, contexte, crypto.randomUUID())),
      annulerReglementDeLEtat: (id, motif) => ecrireLeLot((contexte) => annulerReglementDeLEtat(id, motif, contexte)),
    }),
    [ecrireLeLot],
  );
}

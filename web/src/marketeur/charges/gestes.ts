// The three writes of typed charges: a new one, its cancellation with a reason (it leaves its month's
// result, its line stays struck through), and switching its monthly offer off.
import { useMemo } from 'react';
import { annulerCharge, enregistrerCharge, neplusProposer, type SaisieCharge } from '../../domaine';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsCharges {
  /** Answers the new charge's id. */
  enregistrerCharge(saisie: SaisieCharge): Promise<string>;
  annulerCharge(id: string, motif: string): Promise<void>;
  neplusProposer(id: string): Promise<void>;
}

export function useActionsCharges(): ActionsCharges {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      enregistrerCharge: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => enregistrerCharge(saisie, contexte, id)),
      annulerCharge: (id, motif) => ecrireLeLot((contexte) => annulerCharge(id, motif, contexte)),
      neplusProposer: (id) => ecrireLeLot(() => neplusProposer(id)),
    }),
    [ecrireLeLot],
  );
}

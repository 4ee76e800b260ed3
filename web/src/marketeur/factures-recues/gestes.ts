// The write of the register's screen: a new invoice, one lot the domain builds; a refusal (EcritureRefusee)
// or another failure reaches the form. Its payments go through the payments' gestures.
import { useMemo } from 'react';
import { lotEnregistrerFactureRecue, type SaisieFactureRecue } from '../../domaine';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsFacturesRecues {
  /** Answers the new invoice's id. */
  enregistrerFacture(saisie: SaisieFactureRecue): Promise<string>;
}

export function useActionsFacturesRecues(): ActionsFacturesRecues {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      enregistrerFacture: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => lotEnregistrerFactureRecue(saisie, contexte, id)),
    }),
    [ecrireLeLot],
  );
}

// The marketer and station gestures, each one lot built by the domain and written whole or refused whole
// (EcritureRefusee reaches the form).
import { useMemo } from 'react';
import { lotCreerMarketeur, lotCreerStation, lotModifierMarketeur, lotModifierStation } from '../../domaine/transport';
import type { SaisieMarketeur, SaisieStation } from '../../domaine/transport';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsClients {
  /** Answers the new marketer's id. */
  creerMarketeur(saisie: SaisieMarketeur): Promise<string>;
  /** Answers the new station's id. */
  creerStation(saisie: SaisieStation): Promise<string>;
  modifierMarketeur(id: string, saisie: SaisieMarketeur): Promise<void>;
  modifierStation(id: string, saisie: SaisieStation): Promise<void>;
}

export function useActionsClients(): ActionsClients {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      creerMarketeur: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => lotCreerMarketeur(saisie, contexte, id)),
      creerStation: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => lotCreerStation(saisie, contexte, id)),
      modifierMarketeur: (id, saisie) => ecrireLeLot(() => lotModifierMarketeur(id, saisie)),
      modifierStation: (id, saisie) => ecrireLeLot(() => lotModifierStation(id, saisie)),
    }),
    [ecrireLeLot],
  );
}

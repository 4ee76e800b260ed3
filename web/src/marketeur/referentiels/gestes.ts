// The reference data screen's writes in the company's override tables: each one lot built by the domain,
// replayed by the override rules (one row per national item). A lot without a write is not sent.
import { useMemo } from 'react';
import {
  type ChangementDestination,
  type LigneDestinationsAbonne,
  type LigneStructuresPrixAbonne,
  lotModifierDestination,
  lotModifierStructures,
  lotRevenirALaDestinationNationale,
  lotRevenirAuxStructuresNationales,
  type StructureAEcrire,
} from '../../domaine';
import { useEcrireLeLot } from '../../socle/ecrireLeLot';

export type StructureModifiee = Omit<StructureAEcrire, 'id'>;

export interface ActionsReferentiels {
  modifierDestination(
    destinationId: string,
    surcharge: LigneDestinationsAbonne | null,
    colonnes: ChangementDestination['colonnes'],
  ): Promise<void>;
  revenirALaDestinationNationale(surcharge: LigneDestinationsAbonne): Promise<void>;
  modifierStructures(structures: readonly StructureModifiee[]): Promise<void>;
  revenirAuxStructuresNationales(surcharges: readonly LigneStructuresPrixAbonne[]): Promise<void>;
}

export function useActionsReferentiels(): ActionsReferentiels {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      modifierDestination: (destinationId, surcharge, colonnes) =>
        ecrireLeLot((contexte) => lotModifierDestination(destinationId, surcharge, colonnes, contexte, crypto.randomUUID())),
      revenirALaDestinationNationale: (surcharge) => ecrireLeLot(() => lotRevenirALaDestinationNationale(surcharge.id)),
      modifierStructures: (structures) =>
        ecrireLeLot((contexte) => lotModifierStructures(structures.map((s) => ({ ...s, id: crypto.randomUUID() })), contexte)),
      revenirAuxStructuresNationales: (surcharges) =>
        ecrireLeLot(() => lotRevenirAuxStructuresNationales(surcharges.map((s) => s.id))),
    }),
    [ecrireLeLot],
  );
}

// The haulier's settings writes: one section's change of the company's settings row, written like any
// entry (also offline) and judged by the settings rule.
import { useMemo } from 'react';
import type { LigneReglagesTransport } from '../../domaine';
import { useBase } from '../../donnees/lectures';
import { contexteEcriture } from '../../socle/session';

export type ChangementReglagesTransport = Partial<Omit<LigneReglagesTransport, 'id' | 'abonne_id'>>;

/** One lot: a PATCH of the settings row, whose id is the company's; a refusal throws EcritureRefusee. */
export function useEnregistrerLesReglages(): (changement: ChangementReglagesTransport) => Promise<void> {
  const base = useBase();
  return useMemo(
    () => async (changement: ChangementReglagesTransport) => {
      const contexte = contexteEcriture();
      await base.ecrire([{ table: 'reglages_transport', operation: 'PATCH', id: contexte.abonneId, donnees: changement }], contexte);
    },
    [base],
  );
}

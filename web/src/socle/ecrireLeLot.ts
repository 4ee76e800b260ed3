// How every gesture writes: the domain builds the lot for the session's context of this moment,
// and the local database's `ecrire` takes it whole or refuses it whole (EcritureRefusee, nothing stored).
// A lot without a write is not handed to it.
import { useCallback } from 'react';
import type { ContexteEcriture, Ecriture } from '../domaine';
import { useBase } from '../donnees/lectures';
import { contexteEcriture } from './session';

export type EcrireLeLot = (construire: (contexte: ContexteEcriture) => Ecriture[]) => Promise<void>;

export function useEcrireLeLot(): EcrireLeLot {
  const base = useBase();
  return useCallback(
    async (construire) => {
      const contexte = contexteEcriture();
      const lot = construire(contexte);
      if (lot.length > 0) await base.ecrire(lot, contexte);
    },
    [base],
  );
}

/** Writes the lot of a new row under a new id, and answers that id once the lot is accepted. */
export async function creerLaLigne(
  ecrireLeLot: EcrireLeLot,
  construire: (contexte: ContexteEcriture, id: string) => Ecriture[],
): Promise<string> {
  const id = crypto.randomUUID();
  await ecrireLeLot((contexte) => construire(contexte, id));
  return id;
}

// One save at a time: a second press of the save button, or Ctrl+Enter, while the previous save (or the
// question before it) still runs does nothing, so one gesture makes one write and takes one number.
import { useCallback, useRef, useState } from 'react';
import { EVENEMENT_ECRITURE } from '../../donnees/ecritureRefusee';

export interface Enregistrement {
  /** A save runs: the screen disables its save button. */
  enCours: boolean;
  /** Runs `faire` unless a save already runs (then resolves at once with undefined); its failure reaches the caller. */
  enregistrer<T>(faire: () => Promise<T> | T): Promise<T | undefined>;
}

export function useEnregistrement(): Enregistrement {
  const occupe = useRef(false);
  const [enCours, poserEnCours] = useState(false);
  const enregistrer = useCallback(async <T>(faire: () => Promise<T> | T): Promise<T | undefined> => {
    if (occupe.current) return undefined;
    occupe.current = true;
    poserEnCours(true);
    try {
      return await faire();
    } finally {
      occupe.current = false;
      poserEnCours(false);
    }
  }, []);
  return { enCours, enregistrer };
}

/**
 * What was typed is saved, by a save made on the server rather than in the local database (a new user
 * account, a password): the forms stop warning about leaving, as after an accepted local write.
 */
export function saisieEnregistree(): void {
  dispatchEvent(new Event(EVENEMENT_ECRITURE));
}

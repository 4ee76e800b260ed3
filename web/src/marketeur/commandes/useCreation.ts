// Creating a note of the order from its card: one creation at a time, even for two presses in the same
// instant; a refusal becomes the card's error with the field it names; success opens the note's step 1.
import { useCallback, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { M } from '../adresses';
import { useActionsMarketeur } from '../gestes';
import { BON_PAS_CREE } from './textesDeLaFiche';

export interface ErreurDeCreation {
  message: string;
  /** The column the refusal names, when it names one. */
  champ?: string | null;
}

export interface Creation {
  enCours: boolean;
  erreur: ErreurDeCreation | null;
  /** Sets or clears the card's error. */
  signaler: (erreur: ErreurDeCreation | null) => void;
  /** Whether the note was created. */
  creer: (sommierId: string, litres: number) => Promise<boolean>;
}

export function useCreation(commandeId: string): Creation {
  const { creerBon } = useActionsMarketeur();
  const naviguer = useNavigate();
  // Taken before the first await: a second call in the same tick sees it.
  const enVol = useRef(false);
  const [enCours, poserEnCours] = useState(false);
  const [erreur, signaler] = useState<ErreurDeCreation | null>(null);

  const creer = useCallback(
    async (sommierId: string, litres: number) => {
      if (enVol.current) return false;
      enVol.current = true;
      poserEnCours(true);
      try {
        const bonId = await creerBon(commandeId, { sommierId, quantiteLitres: litres });
        signaler(null);
        naviguer(M.bonCompleter(bonId));
        return true;
      } catch (echec) {
        signaler(
          echec instanceof EcritureRefusee ? { message: echec.refus.message, champ: echec.refus.champ ?? null } : { message: BON_PAS_CREE },
        );
        return false;
      } finally {
        enVol.current = false;
        poserEnCours(false);
      }
    },
    [creerBon, commandeId, naviguer],
  );

  return { enCours, erreur, signaler, creer };
}

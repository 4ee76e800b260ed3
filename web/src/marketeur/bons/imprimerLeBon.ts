// Printing a note from the print screens: the print gesture and how it ended, and Ctrl P (Cmd P on a
// Mac keyboard), which on these screens never opens the page's print dialog, whatever their state.
import { useCallback, useEffect, useRef, useState } from 'react';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useEnregistrement } from '../../socle/formulaires';
import { useActionsMarketeur } from '../gestes';

/** `refuse`: a refused write, its message kept; `echec`: any other failure, the printer's included. */
export type IssueDeLImpression = 'imprime' | 'refuse' | 'echec';

export interface ImpressionDuBon {
  enCours: boolean;
  /** The message of the last refused write, or null. */
  refus: string | null;
  /** Null when nothing ran: no note, a print already running, or not the issuing desk. */
  imprimer(): Promise<IssueDeLImpression | null>;
}

export function useImpressionDuBon(bonId: string | undefined, emetteur: boolean): ImpressionDuBon {
  const { imprimerBon } = useActionsMarketeur();
  const { enCours, enregistrer } = useEnregistrement();
  const [refus, poserRefus] = useState<string | null>(null);
  const imprimer = useCallback(async (): Promise<IssueDeLImpression | null> => {
    if (!bonId || !emetteur) return null;
    const issue = await enregistrer(async (): Promise<IssueDeLImpression> => {
      poserRefus(null);
      try {
        await imprimerBon(bonId);
        return 'imprime';
      } catch (erreur) {
        if (!(erreur instanceof EcritureRefusee)) return 'echec';
        poserRefus(erreur.refus.message);
        return 'refuse';
      }
    });
    return issue ?? null;
  }, [bonId, emetteur, enregistrer, imprimerBon]);
  return { enCours, refus, imprimer };
}

/** Ctrl P and Cmd P run `imprimer` (which decides whether anything happens) and never reach the browser. */
export function useImprimerAuClavier(imprimer: () => void): void {
  const action = useRef(imprimer);
  action.current = imprimer;
  useEffect(() => {
    const surTouche = (evenement: KeyboardEvent) => {
      if (!(evenement.ctrlKey || evenement.metaKey) || evenement.altKey || evenement.key.toLowerCase() !== 'p') return;
      evenement.preventDefault();
      if (!evenement.repeat) action.current();
    };
    addEventListener('keydown', surTouche, true);
    return () => removeEventListener('keydown', surTouche, true);
  }, []);
}

// The question before cancelling a note, from the note card and from step 1: keeping the note has the
// focus, so that Enter alone never cancels. The note keeps its number, marked cancelled; its litres go
// back to its sommier.
import { useRef } from 'react';
import { type BonVu, formaterEntier } from '../../domaine';
import { messageDeLEchec, Question } from '../../socle/formulaires';
import { useActionsMarketeur } from '../gestes';
import { ANNULATION_ECHOUEE, ANNULER_EXPLICATION, ANNULER_LE_BON, ANNULER_LE_BON_NUMERO, ANNULER_SOMMIER, GARDER_LE_BON } from './textes';

export interface ProprietesAnnulerLeBon {
  bon: Pick<BonVu, 'id' | 'numeroComplet' | 'quantite_litres'>;
  /** The code of the note's sommier, or null when it has none yet. */
  codeSommier: string | null;
  surFermeture: () => void;
  /** After the cancellation is written (and the question closed). */
  surAnnulation: () => void;
}

export function AnnulerLeBon({ bon, codeSommier, surFermeture, surAnnulation }: ProprietesAnnulerLeBon) {
  const { annulerBon } = useActionsMarketeur();
  const annule = useRef(false);
  const explication =
    codeSommier === null
      ? ANNULER_EXPLICATION
      : ANNULER_EXPLICATION +
        ANNULER_SOMMIER.replace('{litres}', formaterEntier(bon.quantite_litres)).replace('{code}', codeSommier);
  return (
    <Question
      id="annuler-le-bon"
      titre={ANNULER_LE_BON_NUMERO.replace('{numéro}', bon.numeroComplet)}
      explication={explication}
      libelleGarder={GARDER_LE_BON}
      libelleConfirmer={ANNULER_LE_BON}
      confirmer={async () => {
        try {
          await annulerBon(bon.id);
        } catch (echec) {
          return messageDeLEchec(echec, ANNULATION_ECHOUEE);
        }
        annule.current = true;
      }}
      surFermeture={() => {
        surFermeture();
        if (annule.current) surAnnulation();
      }}
    />
  );
}

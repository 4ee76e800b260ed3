// The question that asks the reason of a cancellation or a disagreement: nothing runs without a reason;
// a refused write shows its reason inside the question, any other failure the screen's own sentence.
import { type ReactNode, useState } from 'react';
import { ChoixDeLaQuestion, Dialogue } from './dialogue';
import { useEnregistrement } from './enregistrement';
import { messageDeLEchec } from './Question';
import { MOTIF } from './textes';

export interface ProprietesQuestionAvecMotif {
  id: string;
  titre: ReactNode;
  /** Recalls what is at stake, such as the amount. */
  explication: ReactNode;
  libelleGarder: string;
  libelleConfirmer: string;
  /** Shown when the reason is empty. */
  motifManquant: string;
  /** Shown in grey in the empty field. */
  exemple?: string;
  /** Dangerous style (the default), else primary. */
  danger?: boolean;
  /** Receives the trimmed reason. */
  confirmer: (motif: string) => Promise<unknown> | unknown;
  surFermeture: () => void;
  /** Shown for any failure other than a refused write. */
  messageDEchec: string;
}

export function QuestionAvecMotif(proprietes: ProprietesQuestionAvecMotif) {
  const { id, titre, explication, libelleGarder, libelleConfirmer, motifManquant, exemple, danger = true } = proprietes;
  const { confirmer, surFermeture, messageDEchec } = proprietes;
  const [motif, poserMotif] = useState('');
  const [erreur, poserErreur] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();

  const confirmation = () =>
    void enregistrer(async () => {
      const raison = motif.trim();
      if (!raison) {
        poserErreur(motifManquant);
        return;
      }
      poserErreur(null);
      try {
        await confirmer(raison);
      } catch (echec) {
        poserErreur(messageDeLEchec(echec, messageDEchec));
        return;
      }
      surFermeture();
    });

  return (
    <Dialogue id={id} titre={titre} explication={explication} surFermeture={surFermeture}>
      <div className="f">
        <label htmlFor={`${id}-motif`}>{MOTIF}</label>
        <textarea
          id={`${id}-motif`}
          className={erreur ? 'fi err' : 'fi'}
          rows={2}
          placeholder={exemple}
          value={motif}
          aria-invalid={erreur !== null}
          onChange={(evenement) => poserMotif(evenement.target.value)}
        />
        {erreur && (
          <div className="help er" role="alert">
            {erreur}
          </div>
        )}
      </div>
      <ChoixDeLaQuestion
        libelleGarder={libelleGarder}
        libelleConfirmer={libelleConfirmer}
        danger={danger}
        enCours={enCours}
        garderAuDebut
        surGarder={surFermeture}
        surConfirmer={confirmation}
      />
    </Dialogue>
  );
}

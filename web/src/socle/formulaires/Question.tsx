// The question before a weighty gesture: keep or confirm. A refusal or a message of the confirmation shows
// inside the question, which stays open; otherwise it closes.
import { type ReactNode, useState } from 'react';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { ChoixDeLaQuestion, Dialogue } from './dialogue';
import { useEnregistrement } from './enregistrement';

export interface ProprietesQuestion {
  id: string;
  titre: ReactNode;
  explication: ReactNode;
  /** Extra content, such as a password field; Enter in one of its fields confirms. */
  children?: ReactNode;
  libelleGarder: string;
  libelleConfirmer: string;
  /** Dangerous style (the default), else primary. */
  danger?: boolean;
  /** A message answered is shown as an error and the question stays open. */
  confirmer: () => Promise<string | null | void> | string | null | void;
  surFermeture: () => void;
}

/** The sentence a failed confirmation shows: a refusal's reason, else `autrement`, else the error's message. */
export function messageDeLEchec(erreur: unknown, autrement?: string): string {
  if (erreur instanceof EcritureRefusee) return erreur.raison;
  if (autrement !== undefined) return autrement;
  return erreur instanceof Error ? erreur.message : String(erreur);
}

export function Question(proprietes: ProprietesQuestion) {
  const { id, titre, explication, children, libelleGarder, libelleConfirmer, danger = true, confirmer, surFermeture } = proprietes;
  const [erreur, poserErreur] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const avecContenu = children !== undefined && children !== null && children !== false;

  const confirmation = () =>
    void enregistrer(async () => {
      poserErreur(null);
      let message: string | null | void;
      try {
        message = await confirmer();
      } catch (echec) {
        poserErreur(messageDeLEchec(echec));
        return;
      }
      if (message) poserErreur(message);
      else surFermeture();
    });

  return (
    <Dialogue id={id} titre={titre} explication={explication} surFermeture={surFermeture}>
      {avecContenu && (
        <div
          onKeyDown={(evenement) => {
            if (evenement.key !== 'Enter' || evenement.defaultPrevented) return;
            if (!(evenement.target instanceof HTMLInputElement)) return;
            evenement.preventDefault();
            confirmation();
          }}
        >
          {children}
        </div>
      )}
      {erreur && (
        <p className="help er" role="alert">
          {erreur}
        </p>
      )}
      <ChoixDeLaQuestion
        libelleGarder={libelleGarder}
        libelleConfirmer={libelleConfirmer}
        danger={danger}
        enCours={enCours}
        garderAuDebut={!avecContenu}
        surGarder={surFermeture}
        surConfirmer={confirmation}
      />
    </Dialogue>
  );
}

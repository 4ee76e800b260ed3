// One section of a settings screen: its texts (those the person typed, else the stored ones as they
// read now, so a value saved elsewhere shows until the field is touched), its error (under a field or at its foot) and its
// saved mark, both cleared by any change, and its save, one at a time. A refusal of the settings rule
// shows on the column it names; any other failure in the section's own sentence.
import { useCallback, useState } from 'react';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useEnregistrement } from './enregistrement';

export interface ErreurDeSection {
  /** The column the message goes under; null at the section's foot. */
  champ: string | null;
  message: string;
}

export interface Section<C extends string> {
  saisie: Record<C, string>;
  changer(champ: C, texte: string): void;
  erreur: ErreurDeSection | null;
  poserErreur(erreur: ErreurDeSection | null): void;
  enregistre: boolean;
  enCours: boolean;
  /** Runs the write; marks the section saved when it is accepted. */
  sauver(ecrire: () => Promise<void>): void;
  /** The message under this column, if any. */
  erreurDe(champ: C): string | null;
}

export function useSection<C extends string>(stockes: Record<C, string>, echec: string): Section<C> {
  const [tapes, poserTapes] = useState<Partial<Record<C, string>>>({});
  const saisie = { ...stockes, ...tapes } as Record<C, string>;
  const [erreur, poserErreur] = useState<ErreurDeSection | null>(null);
  const [enregistre, poserEnregistre] = useState(false);
  const { enCours, enregistrer } = useEnregistrement();

  const changer = useCallback((champ: C, texte: string) => {
    poserTapes((avant) => ({ ...avant, [champ]: texte }));
    poserErreur(null);
    poserEnregistre(false);
  }, []);

  const sauver = (ecrire: () => Promise<void>) => {
    poserErreur(null);
    poserEnregistre(false);
    void enregistrer(async () => {
      try {
        await ecrire();
        poserEnregistre(true);
      } catch (raison) {
        poserErreur(raison instanceof EcritureRefusee ? { champ: raison.refus.champ ?? null, message: raison.refus.message } : { champ: null, message: echec });
      }
    });
  };

  const erreurDe = (champ: C) => (erreur?.champ === champ ? erreur.message : null);
  return { saisie, changer, erreur, poserErreur, enregistre, enCours, sauver, erreurDe };
}

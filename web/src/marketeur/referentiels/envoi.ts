// How the screen's two forms save: one save at a time, the form closing once the lot is accepted; a
// refusal of the override rules shows its message on the column it names (or under the form), any other
// failure the screen's sentence, the form staying open.
import { useState } from 'react';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useEnregistrement } from '../../socle/formulaires';

const ECHEC = "La modification n'a pas pu être enregistrée sur cet appareil. Réessayez.";

export interface ErreurDuFormulaire {
  /** The column the message goes under, with the product for an amount; null under the form. */
  champ: string | null;
  produit?: string;
  message: string;
}

export function useEnvoi(fermer: () => void) {
  const { enCours, enregistrer } = useEnregistrement();
  const [erreur, poserErreur] = useState<ErreurDuFormulaire | null>(null);
  const envoyer = (ecrire: () => Promise<void>) => {
    poserErreur(null);
    void enregistrer(async () => {
      try {
        await ecrire();
        fermer();
      } catch (raison) {
        poserErreur(
          raison instanceof EcritureRefusee ? { champ: raison.refus.champ ?? null, message: raison.raison } : { champ: null, message: ECHEC },
        );
      }
    });
  };
  return { enCours, erreur, poserErreur, envoyer };
}

// Noting a note's arrival at the station, as both cards do: the entry checked by the domain (its refusal
// under the field), then written; a refusal of the write about the shortage goes under the field, any other
// with what to do under the form, and a failure that is no refusal says the device's own sentence.
import { useState } from 'react';
import { type ArriveeVerifiee, type BonVu, verifierArrivee } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useEnregistrement } from '../../socle/formulaires';
import { useActionsMarketeur } from '../gestes';

export interface NoterLArrivee {
  enCours: boolean;
  erreurDuChamp: string | null;
  erreur: string | null;
  /** The arrival written, or null when it was not (the reason shown). */
  noter(manquant: string, regleSurPlace: boolean): Promise<ArriveeVerifiee | null>;
}

/** The litres the arrival is counted against: loaded at the depot, else the note's quantity. */
export const chargesDu = (bon: BonVu) => bon.charge_litres ?? bon.quantite_litres;

/** `nonEnregistree`: what a failure other than a refusal says ("… sur cet appareil. Réessayez."). */
export function useNoterLArrivee(bon: BonVu, nonEnregistree: string): NoterLArrivee {
  const actions = useActionsMarketeur();
  const { enCours, enregistrer } = useEnregistrement();
  const [erreurDuChamp, poserErreurDuChamp] = useState<string | null>(null);
  const [erreur, poserErreur] = useState<string | null>(null);

  const noter = async (manquant: string, regleSurPlace: boolean) =>
    (await enregistrer(async () => {
      poserErreurDuChamp(null);
      poserErreur(null);
      const verifiee = verifierArrivee(chargesDu(bon), manquant, regleSurPlace);
      if (!verifiee.ok) {
        poserErreurDuChamp(verifiee.refus.message);
        return null;
      }
      try {
        await actions.enregistrerArrivee(bon.id, verifiee.valeur);
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) poserErreur(nonEnregistree);
        else if (echec.refus.champ === 'manquant_litres') poserErreurDuChamp(echec.raison);
        else poserErreur(echec.raison);
        return null;
      }
      return verifiee.valeur;
    })) ?? null;

  return { enCours, erreurDuChamp, erreur, noter };
}

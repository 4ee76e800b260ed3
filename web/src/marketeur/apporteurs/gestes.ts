// The writes of the business bringers: a person with the stations it brought, its name and phone, and
// the payments of its monthly statements (cancelled with their reason, never changed).
import { useMemo } from 'react';
import {
  annulerPaiement,
  creerApporteur,
  modifierApporteur,
  noterPaiement,
  type SaisieApporteur,
  type SaisiePaiement,
} from '../../domaine';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsApporteurs {
  /** The person, and each chosen station pointing at it with its amount per litre; answers the person's id. */
  creerApporteur(saisie: SaisieApporteur): Promise<string>;
  modifierApporteur(id: string, nom: string, telephone: string | null): Promise<void>;
  /** Answers the payment's id. */
  noterPaiement(saisie: SaisiePaiement): Promise<string>;
  annulerPaiement(id: string, motif: string): Promise<void>;
}

export function useActionsApporteurs(): ActionsApporteurs {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      creerApporteur: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => creerApporteur(saisie, contexte, id)),
      modifierApporteur: (id, nom, telephone) => ecrireLeLot(() => modifierApporteur(id, nom, telephone)),
      noterPaiement: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => noterPaiement(saisie, contexte, id)),
      annulerPaiement: (id, motif) => ecrireLeLot((contexte) => annulerPaiement(id, motif, contexte)),
    }),
    [ecrireLeLot],
  );
}

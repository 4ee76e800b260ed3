// Alert reminders: the signed-in person sets an alert aside for JOURS_DU_RAPPEL days; every alert list,
// home screen and counter leaves out the alerts she set aside (other people still see them).
import { useCallback, useMemo } from 'react';
import {
  ajouterJours,
  type Ecriture,
  JOURS_DU_RAPPEL,
  signatureDuRappel,
  signaturesRappelees,
} from '../../domaine';
import { useBase, useRequete } from '../../donnees/lectures';
import { aujourdhui } from '../horloge';
import { contexteEcriture, useSession } from '../session';

/** What recognises an alert from one day to the next. */
export interface AlerteRappelable {
  nature: string;
  cible: string;
}

/** Signature → the day until which the alert is set aside. */
export type Rappelees = Readonly<Record<string, string>>;

export interface Rappels {
  /** The signed-in person's reminders in force today. */
  rappelees: Rappelees;
  pret: boolean;
  /** Sets the alert aside for JOURS_DU_RAPPEL days: one lot, refused as any lot is (EcritureRefusee). */
  rappeler(alerte: AlerteRappelable): Promise<void>;
}

/** One person's reminders, by her id. */
export const RAPPELS_DE_LA_PERSONNE = 'SELECT signature, jusquau FROM rappels_alertes WHERE utilisateur_id = ?';

export function useRappels(): Rappels {
  const base = useBase();
  const personne = useSession().session?.utilisateur.id ?? null;
  const { lignes, pret } = useRequete(RAPPELS_DE_LA_PERSONNE, [personne]);
  const rappelees = useMemo(() => signaturesRappelees(lignes, aujourdhui()), [lignes]);
  const rappeler = useCallback(
    async ({ nature, cible }: AlerteRappelable) => {
      const contexte = contexteEcriture();
      const rappel: Ecriture = {
        table: 'rappels_alertes',
        operation: 'PUT',
        id: crypto.randomUUID(),
        donnees: {
          abonne_id: contexte.abonneId,
          utilisateur_id: contexte.utilisateurId,
          signature: signatureDuRappel(nature, cible),
          jusquau: ajouterJours(contexte.maintenant, JOURS_DU_RAPPEL),
          cree_le: contexte.maintenant,
        },
      };
      await base.ecrire([rappel], contexte);
    },
    [base],
  );
  return { rappelees, pret, rappeler };
}

/** The alerts whose signature is not set aside, in their order. */
export function sansLesRappelees<A extends AlerteRappelable>(alertes: readonly A[], rappelees: Rappelees): A[] {
  return alertes.filter((a) => !Object.hasOwn(rappelees, signatureDuRappel(a.nature, a.cible)));
}

/** The alerts the person did not set aside, filtered again only when the alerts or her reminders change. */
export function useSansLesRappelees<A extends AlerteRappelable>(alertes: readonly A[]): A[] {
  const { rappelees } = useRappels();
  return useMemo(() => sansLesRappelees(alertes, rappelees), [alertes, rappelees]);
}

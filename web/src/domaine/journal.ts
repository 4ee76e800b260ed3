// The gesture journal and alert reminders, typed: who last did each gesture of a record, the name shown
// under it, which alerts a person has set aside, and the word of an alert's urgency.
import type { Ligne } from './catalogue';
import type { Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';

export interface GesteNote {
  /** Null when the journal row names nobody. */
  utilisateurId: string | null;
  faitLe: string;
}

/** The gesture columns of each table that has some, in the table's order. */
export let COLONNES_DES_GESTES: Readonly<Record<string, readonly string[]>> = {};
export let JOURS_DU_RAPPEL = 0;
quandCharge(() => {
  COLONNES_DES_GESTES = appeler('COLONNES_DES_GESTES');
  JOURS_DU_RAPPEL = appeler('JOURS_DU_RAPPEL');
});

export const gestesDeLEcriture = (ecriture: Ecriture, avant: Ligne | null): string[] =>
  appeler('gestesDeLEcriture', ecriture, avant);
/** From the journal rows of one record: for each gesture column, who did it last and when. */
export const derniersGestes = (journal: readonly Ligne[]): Record<string, GesteNote> =>
  appeler('derniersGestes', journal);
/** "M. Saliou Diallo" for "Mamadou Saliou Diallo". */
export const nomSousUnGeste = (nom: string): string => appeler('nomSousUnGeste', nom);
/** "{nature}:{cible}". */
export const signatureDuRappel = (nature: string, cible: string): string => appeler('signatureDuRappel', nature, cible);
/** From one person's reminders: each signature set aside on `jour`, with its latest `jusquau`. */
export const signaturesRappelees = (rappels: readonly Ligne[], jour: string): Record<string, string> =>
  appeler('signaturesRappelees', rappels, jour);
export const motDeLAlerte = (nature: string, gravite: string): string => appeler('motDeLAlerte', nature, gravite);

// The entries of the screen: lots grouped by the row their first write touches ("{table}:{id}"), the
// writes of a group's lots joined in entry order; a group's entry time is that of its latest lot that
// has one. Groups come in the order of their first lot.
import type { Ecriture } from '../../domaine';
import type { EnvoiEnAttente } from '../../donnees/baseLocale';
import { cleDeLigne } from '../coques';

export interface SaisieEnvoyee {
  /** "{table}:{id}" of the first write of its first lot. */
  cle: string;
  ecritures: Ecriture[];
  saisiLe: string | null;
}

export function grouperLesEnvois(lots: readonly EnvoiEnAttente[]): SaisieEnvoyee[] {
  const groupes = new Map<string, SaisieEnvoyee>();
  for (const lot of lots) {
    const premiere = lot.ecritures[0];
    if (!premiere) continue;
    const cle = cleDeLigne(premiere);
    const groupe = groupes.get(cle);
    if (!groupe) {
      groupes.set(cle, { cle, ecritures: [...lot.ecritures], saisiLe: lot.saisiLe });
      continue;
    }
    groupe.ecritures.push(...lot.ecritures);
    if (lot.saisiLe !== null) groupe.saisiLe = lot.saisiLe;
  }
  return Array.from(groupes.values());
}

// The one write of this zone: closing a refusal, by a saved correction or by "Rien à corriger".
import type { BaseLocale } from '../../donnees/baseLocale';
import { contexteEcriture } from '../session';
import { clotureDuRefus } from './refus';

/** One lot closing the refusal now; throws EcritureRefusee when it is closed already. */
export async function cloreLeRefus(base: BaseLocale, refusId: string): Promise<void> {
  const contexte = contexteEcriture();
  await base.ecrire([clotureDuRefus(refusId, contexte.maintenant)], contexte);
}

// A licence's due state as a pill: expired (error), ending within the delay (alert) or valid; the words
// come from the domain.
import { Pastille } from '../../design';
import type { EcheancePermis } from '../../domaine';

export function PastilleEcheance({ echeance }: { echeance: EcheancePermis }) {
  return <Pastille ton={echeance.ton}>{echeance.texte}</Pastille>;
}

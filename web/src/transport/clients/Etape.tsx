// A trip's stage badge, as the domain writes it (etapeDuBon), on the marketer's and the station's cards.
import { Pastille } from '../../design';
import type { PastilleDesClients } from '../../domaine/transport';

export function Etape({ etape }: { etape: PastilleDesClients }) {
  return <Pastille ton={etape.ton}>{etape.texte}</Pastille>;
}

// A trip's or an invoice's row of a phone card, as the worker wrote it: it opens `vers` and calls its driver.
import { Pastille } from '../../design';
import { Ligne } from '../../design/telephone';
import type { LigneDuTelephone } from '../../domaine';

export function LigneDeLaCarte({ ligne, vers }: { ligne: LigneDuTelephone; vers: string }) {
  return (
    <Ligne
      titre={ligne.titre}
      sous={ligne.sous}
      pastille={<Pastille ton={ligne.pastille.ton}>{ligne.pastille.libelle}</Pastille>}
      vers={vers}
      chauffeur={ligne.chauffeur}
    />
  );
}

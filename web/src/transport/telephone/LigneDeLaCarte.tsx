// A trip's or an invoice's row of a phone card, as the worker wrote it: it opens `vers` and calls its driver.
// Its pill may take two lines, so that a note number beside a long pill and the call button stays whole.
import { Pastille } from '../../design';
import { Ligne } from '../../design/telephone';
import type { LigneDuTelephone } from '../../domaine';
import './telephone.css';

export function LigneDeLaCarte({ ligne, vers }: { ligne: LigneDuTelephone; vers: string }) {
  return (
    <Ligne
      titre={ligne.titre}
      sous={ligne.sous}
      pastille={
        <span className="pastille-pliable">
          <Pastille ton={ligne.pastille.ton}>{ligne.pastille.libelle}</Pastille>
        </span>
      }
      vers={vers}
      chauffeur={ligne.chauffeur}
    />
  );
}

// A delivery note as a phone line: its full number, where it goes with its litres or the days its return
// slip is awaited, its pill; it opens the note's phone card and, while in progress, calls its driver.
import { Mono, Pastille } from '../../design';
import { Ligne } from '../../design/telephone';
import type { LigneDeBonAuTelephone } from '../../domaine';
import { M } from '../adresses';

export function LigneDeBon({ ligne }: { ligne: LigneDeBonAuTelephone }) {
  const { libelle, ton, icone } = ligne.pastille;
  return (
    <Ligne
      titre={<Mono>{ligne.numero}</Mono>}
      sous={ligne.sous}
      pastille={
        <Pastille ton={ton} icone={icone}>
          {libelle}
        </Pastille>
      }
      vers={M.bon(ligne.id)}
      chauffeur={ligne.chauffeur}
    />
  );
}

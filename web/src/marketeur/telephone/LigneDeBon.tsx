// A delivery note as a phone line: its full number, where it goes with its litres or the days its return
// slip is awaited, its pill; it opens the note's phone card and, while in progress, calls its driver.
import { Mono, Pastille } from '../../design';
import { Ligne } from '../../design/telephone';
import type { LigneDeBonAuTelephone } from '../../domaine';
import { useRangeesDessinees } from '../../socle/listes';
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

/** The notes in progress, hundreds at a company's size: drawn a batch at a time as the user scrolls towards them. */
export function LignesDesBonsEnCours({ lignes }: { lignes: readonly LigneDeBonAuTelephone[] }) {
  const dessinees = useRangeesDessinees(lignes.length, 'bons-en-cours');
  return (
    <>
      {lignes.slice(0, dessinees.nombre).map((ligne) => (
        <LigneDeBon key={ligne.id} ligne={ligne} />
      ))}
      <div className="suite-des-lignes" ref={dessinees.suite} />
    </>
  );
}

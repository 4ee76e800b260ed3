// A record this device does not have (an old link, an entry not yet arrived): its path, its title, the
// sentence, and, when given, a link back to the list. A card shows it only once its rows are read, so a
// record on its way never flashes as missing.
import { Lien, Note, TitreEcran } from '../../design';
import { Fil } from '../coques';

export interface ProprietesIntrouvable {
  /** The list's name and address. */
  liste: string;
  vers: string;
  titre: string;
  phrase: string;
  /** The link's words back to the list. */
  retour?: string;
}

export function Introuvable({ liste, vers, titre, phrase, retour }: ProprietesIntrouvable) {
  return (
    <div>
      <Fil etapes={[{ libelle: liste, vers }, { libelle: titre }]} />
      <TitreEcran titre={titre} introduction={phrase} />
      {retour && (
        <Note>
          <Lien vers={vers}>{retour}</Lien>
        </Note>
      )}
    </div>
  );
}

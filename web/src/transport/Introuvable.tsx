// A record this device does not have (an old link, an entry not yet arrived): its path, its title, the
// sentence, and a link back to the list. A card shows it only once its rows are read, so a record on its
// way never flashes as missing.
import { Lien, Note, TitreEcran } from '../design';
import { Fil } from '../socle/coques';
import { T } from './adresses';

export interface ProprietesIntrouvable {
  /** The list's name and address. */
  liste: string;
  vers: string;
  titre: string;
  phrase: string;
  /** The link's words back to the list. */
  retour: string;
}

export function Introuvable({ liste, vers, titre, phrase, retour }: ProprietesIntrouvable) {
  return (
    <div>
      <Fil etapes={[{ libelle: liste, vers }, { libelle: titre }]} />
      <TitreEcran titre={titre} introduction={phrase} />
      <Note>
        <Lien vers={vers}>{retour}</Lien>
      </Note>
    </div>
  );
}

/** The three records a card may miss. */
export const INTROUVABLES = {
  voyage: {
    liste: 'Voyages',
    vers: T.voyages,
    titre: 'Voyage introuvable',
    phrase: 'Ce voyage est introuvable sur cet appareil.',
    retour: 'Voir les voyages',
  },
  camion: {
    liste: 'Camions et citernes',
    vers: T.camions,
    titre: 'Camion introuvable',
    phrase: 'Ce camion est introuvable sur cet appareil.',
    retour: 'Voir les camions et citernes',
  },
  chauffeur: {
    liste: 'Chauffeurs',
    vers: T.chauffeurs,
    titre: 'Chauffeur introuvable',
    phrase: 'Ce chauffeur est introuvable sur cet appareil.',
    retour: 'Voir les chauffeurs',
  },
} satisfies Record<string, ProprietesIntrouvable>;

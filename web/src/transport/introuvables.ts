// The records a haulier's card may miss, as the list kit's `Introuvable` says them.
import type { ProprietesIntrouvable } from '../socle/listes';
import { T } from './adresses';

/** The records a card may miss. */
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
  marketeur: {
    liste: 'Marketeurs et stations',
    vers: T.clients,
    titre: 'Marketeur introuvable',
    phrase: 'Ce marketeur est introuvable sur cet appareil.',
    retour: 'Voir les marketeurs et stations',
  },
  station: {
    liste: 'Marketeurs et stations',
    vers: T.clients,
    titre: 'Station introuvable',
    phrase: 'Cette station est introuvable sur cet appareil.',
    retour: 'Voir les marketeurs et stations',
  },
} satisfies Record<string, ProprietesIntrouvable>;

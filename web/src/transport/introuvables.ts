// The three records a haulier's card may miss, as the list kit's `Introuvable` says them.
import type { ProprietesIntrouvable } from '../socle/listes';
import { T } from './adresses';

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

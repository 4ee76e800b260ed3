// A note printed or cancelled has left the note path for good: every step sends it to its card.
import type { LigneBonsLivraison } from '../../domaine';

export const horsParcours = (bon: Pick<LigneBonsLivraison, 'imprime_le' | 'annule_le'>): boolean =>
  Boolean(bon.imprime_le) || Boolean(bon.annule_le);

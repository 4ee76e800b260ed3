import type { Ton } from '../ton';

/** The class of the coloured dot before a tile's or a card's title, by tone. */
export const MARQUE_DU_TON: Record<Ton, string> = {
  ok: 'marque-du-chiffre ok',
  al: 'marque-du-chiffre al',
  er: 'marque-du-chiffre er',
  at: 'marque-du-chiffre neutre',
  pe: 'marque-du-chiffre accent',
};

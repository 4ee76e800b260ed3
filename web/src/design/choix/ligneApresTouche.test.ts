import { describe, expect, it } from 'vitest';
import { ligneApresTouche } from './ligneApresTouche';

describe('ligneApresTouche', () => {
  const cas: Array<[string, number | null, number, string, boolean, number | null | undefined]> = [
    ['Page Down moves ten lines', 2, 25, 'PageDown', true, 12],
    ['Page Down stops at the last line', 2, 5, 'PageDown', true, 4],
    ['Page Down from no line counts from the first', null, 25, 'PageDown', true, 10],
    ['Page Up stops at the first line', 7, 25, 'PageUp', true, 0],
    ['Down from no line goes to the first', null, 5, 'ArrowDown', true, 0],
    ['Down stops at the last line', 4, 5, 'ArrowDown', true, 4],
    ['Up from no line goes to the last', null, 5, 'ArrowUp', true, 4],
    ['Up stops at the first line', 0, 5, 'ArrowUp', true, 0],
    ['Home and End reach the ends when accepted', 3, 5, 'End', true, 4],
    ['Home is not handled when the ends are not accepted', 3, 5, 'Home', false, undefined],
    ['a movement in an empty list gives no line', null, 0, 'ArrowDown', true, null],
    ['Home in an empty list gives no line when accepted', null, 0, 'Home', true, null],
    ['End in an empty list is not handled when the ends are not accepted', null, 0, 'End', false, undefined],
    ['any other key is not handled', 1, 5, 'Enter', true, undefined],
  ];
  it.each(cas)('%s', (_, actif, nombre, touche, debutEtFin, attendu) => {
    expect(ligneApresTouche(actif, nombre, touche, debutEtFin)).toBe(attendu);
  });
});

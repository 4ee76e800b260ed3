import { expect, it } from 'vitest';
import { lectureDesSituations } from './lectures';

// The worker computes a read again when a table it reads changes: the situations do not use the orders.
it('reads nothing of the orders, so that a write to them does not compute the situations again', () => {
  const choix = { periode: { cle: 'tout', genre: 'tout' as const, libelle: 'Toute la période', debut: null, fin: null }, page: 1 };
  const description = JSON.stringify(lectureDesSituations('a1', choix, '2026-11-20', 10).description);
  expect(description).toContain('FROM bons_livraison');
  expect(description).not.toContain('bons_commande');
});

// @vitest-environment jsdom
// The step list of a note: when each step was passed or what it awaits, for a note not printed, printed,
// cancelled or of gas oil, and the line of a reprinted note's first step.
import { cleanup, render } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import type { BonVu } from '../../domaine';
import { FournisseurBase } from '../../donnees/lectures';
import { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { EtapesDuBon } from './EtapesDuBon';

beforeAll(chargerLeDomaineConstruit);
afterEach(cleanup);

const bon = (colonnes: Partial<BonVu>): BonVu =>
  ({
    id: 'b1',
    numeroComplet: 'KVR/26/037',
    produit_id: 'essence',
    quantite_litres: 30000,
    charge_litres: null,
    immatriculation: null,
    imprime_le: null,
    reimpressions: 0,
    reimprime_le: null,
    reimprime_motif: null,
    annule_le: null,
    edite_signe_le: null,
    douane_le: null,
    declaration_sgp_le: null,
    liquidation_le: null,
    sortie_ecor_le: null,
    charge_le: null,
    livre_signe_le: null,
    retour_recu_le: null,
    ...colonnes,
  }) as BonVu;

function montrer(note: BonVu) {
  const { container } = render(
    <FournisseurBase base={new BaseDEssai()}>
      <EtapesDuBon bon={note} exemplaires={7} />
    </FournisseurBase>,
  );
  return {
    quand: () => [...container.querySelectorAll('.quand')].map((q) => q.textContent),
    precisions: () => [...container.querySelectorAll('li')].map((li) => li.querySelector('.precision')?.textContent ?? null),
  };
}

const IMPRIME = '2026-11-09T10:52:00.000Z';
const apres = (...rangs: number[]) => rangs.map((rang) => `Après l'étape ${rang}`);

describe('EtapesDuBon', () => {
  it.each([
    ['a note not printed waits for its print, then each step for the one before', bon({}), ["Après l'impression", ...apres(1, 2, 3, 4, 5, 6, 7)]],
    [
      'a gas-oil note not printed skips its ECOR exit in what the next steps wait for',
      bon({ produit_id: 'gasoil' }),
      ["Après l'impression", ...apres(1, 2, 3, 4, 4, 6, 7)],
    ],
    ['a printed note awaits its first step', bon({ imprime_le: IMPRIME }), ['Prochaine étape', ...apres(1, 2, 3, 4, 5, 6, 7)]],
    [
      'a cancelled note says so for every step not passed, and a step noted without hour shows its day alone',
      bon({ imprime_le: IMPRIME, edite_signe_le: '2026-11-09T00:00:00.000Z', annule_le: IMPRIME }),
      ['09/11/2026', ...Array(7).fill('Annulé')],
    ],
    [
      'a gas-oil note loaded counts its ECOR exit passed without instant',
      bon({
        produit_id: 'gasoil',
        imprime_le: IMPRIME,
        edite_signe_le: '2026-11-09T00:00:00.000Z',
        douane_le: '2026-11-09T00:00:00.000Z',
        declaration_sgp_le: '2026-11-09T00:00:00.000Z',
        liquidation_le: '2026-11-09T00:00:00.000Z',
        charge_le: '2026-11-09T00:00:00.000Z',
      }),
      [...Array(4).fill('09/11/2026'), 'Sans objet', '09/11/2026', 'Prochaine étape', 'Après l\'étape 7'],
    ],
  ])('%s', (_, note, attendu) => {
    expect(montrer(note).quand()).toEqual(attendu);
  });

  it('tells the reprints of a note and its load with the truck', () => {
    const note = bon({
      imprime_le: IMPRIME,
      reimpressions: 2,
      reimprime_le: '2026-11-09T11:05:00.000Z',
      reimprime_motif: 'Liasse froissée',
      charge_litres: 29800,
      immatriculation: 'RC 4521 AE',
    });
    const [premiere, , , , ecor, charge] = montrer(note).precisions();
    expect(premiere).toMatch(/^Imprimé en 7 exemplaires, case Marketeur signée · réimprimé le 09\/11 à 11\sh\s05 \(2 fois\) : Liasse froissée$/);
    expect(ecor).toBe("Pour l'essence");
    expect(charge).toMatch(/^29\s800\sL jaugés au dépôt, citerne RC 4521 AE$/);
  });
});

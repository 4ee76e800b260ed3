// @vitest-environment jsdom
// The note's pill and state as the domain words them: the design's icon for the domain's, a label that
// replaces the words, a late return, and the progress with what follows.
import { cleanup, render } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { tracesDe } from '../../design/icones';
import type { BonAvancement } from '../../domaine';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { EtatBon } from './EtatBon';
import { PastilleBon } from './PastilleBon';

beforeAll(chargerLeDomaineConstruit);
afterEach(cleanup);

const bon = (colonnes: Partial<BonAvancement>): BonAvancement => ({
  produit_id: 'essence',
  imprime_le: '2026-11-01T08:00:00Z',
  annule_le: null,
  edite_signe_le: '2026-11-01T09:00:00Z',
  douane_le: '2026-11-01T10:00:00Z',
  declaration_sgp_le: '2026-11-01T11:00:00Z',
  liquidation_le: '2026-11-01T12:00:00Z',
  sortie_ecor_le: '2026-11-01T13:00:00Z',
  charge_le: '2026-11-01T14:00:00Z',
  livre_signe_le: null,
  retour_recu_le: null,
  ...colonnes,
});
const traces = (conteneur: HTMLElement) => [...conteneur.querySelectorAll('.pill path')].map((p) => p.getAttribute('d'));

describe('PastilleBon', () => {
  it("draws the domain's truck as the truck on the road, and a given label in place of its words", () => {
    const { container } = render(<PastilleBon bon={bon({})} libelle="Chargé ce matin" />);
    expect(container.textContent).toBe('Chargé ce matin');
    expect(traces(container)).toEqual(tracesDe('camion-route'));
  });

  it('says the return is late only when given the day and threshold', () => {
    const livre = bon({ livre_signe_le: '2026-11-01T15:00:00Z' });
    const sansRetard = render(<PastilleBon bon={livre} />).container.textContent;
    cleanup();
    const enRetard = render(<PastilleBon bon={livre} retard={{ aujourdhui: '2026-11-09', seuil: 7 }} />).container.textContent;
    expect(sansRetard).not.toBe(enRetard);
    expect(enRetard).toBe('Retour en retard');
  });
});

describe('EtatBon', () => {
  it('follows the pill with the progress over eight steps and what comes next', () => {
    const { container } = render(<EtatBon bon={bon({})} suite="chez Citernes du Fouta" />);
    expect(container.querySelector('.etat-bon-suite')?.textContent).toBe('6 sur 8 · chez Citernes du Fouta');
    expect(container.querySelectorAll('.avancement > i.plein')).toHaveLength(6);
  });
});

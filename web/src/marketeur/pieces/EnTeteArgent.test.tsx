// @vitest-environment jsdom
// The money screens' header: what shows on its right for each screen's needs, in which order.
import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { EnTeteArgent } from './EnTeteArgent';

afterEach(cleanup);

const ACTION = <a href="/nouvelle">Nouvelle facture</a>;
const CHOIX = <button type="button">Période : Novembre 2026</button>;

const droite = (conteneur: HTMLElement) => conteneur.querySelector('.en-tete-argent-droite');

describe('EnTeteArgent', () => {
  it('shows the breadcrumb, the title and its sentence', () => {
    const { getByRole, getByText } = render(<EnTeteArgent fil="Péréquation" titre="Péréquation" phrase="550 GNF par litre en réseau." />);
    expect(getByRole('navigation', { name: "Fil d'Ariane" }).textContent).toBe('Péréquation');
    expect(getByRole('heading', { level: 1 }).textContent).toBe('Péréquation');
    getByText('550 GNF par litre en réseau.');
  });

  it.each([
    { cas: 'actions and chooser: the actions first', actions: ACTION, choixPeriode: CHOIX, attendu: ['Nouvelle facture', 'Période : Novembre 2026'] },
    { cas: 'the chooser alone', choixPeriode: CHOIX, attendu: ['Période : Novembre 2026'] },
    { cas: 'a fixed period beside actions is left out', actions: ACTION, periode: 'Novembre 2026', attendu: ['Nouvelle facture'] },
  ])('puts on its right $cas', ({ actions, choixPeriode, periode, attendu }) => {
    const { container } = render(
      <EnTeteArgent fil="Règlements" titre="Règlements" actions={actions} choixPeriode={choixPeriode} periode={periode} />,
    );
    expect([...droite(container)!.children].map((e) => e.getAttribute('aria-label') ?? e.textContent)).toEqual(attendu);
  });

  it('shows a fixed period as a period button that does nothing', () => {
    const { container, queryByRole } = render(<EnTeteArgent fil="Résultat" titre="Résultat" periode="Novembre 2026" />);
    const periode = droite(container)!.querySelector('.chip')!;
    expect(periode.textContent).toBe('Novembre 2026');
    expect(periode.querySelector('svg')).not.toBeNull();
    expect(queryByRole('button')).toBeNull();
  });

  it('is the title block alone with neither actions, chooser nor period', () => {
    const { container } = render(<EnTeteArgent fil="Charges" titre="Charges" />);
    expect(droite(container)).toBeNull();
  });
});

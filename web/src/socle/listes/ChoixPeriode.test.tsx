// @vitest-environment jsdom
// The period menu's keyboard on 9 November 2026: where the focus goes at opening, through the month grid
// and out of it, and what choosing calls; the menu's periods asked of the domain only while it is open.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { periodeDesTroisDerniersMois, periodeDuMois, type Periode } from '../../domaine';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { ChoixPeriode } from './ChoixPeriode';

// Two of the domain's period functions, counted as the component calls them; the rest read through (its
// constants are set once the domain is loaded).
vi.mock('../../domaine', async (original) => {
  const domaine = await original<typeof import('../../domaine')>();
  const comptees: Record<string, unknown> = { periodeDuMois: vi.fn(domaine.periodeDuMois), moisRecents: vi.fn(domaine.moisRecents) };
  return new Proxy(domaine, { get: (cible, nom) => (typeof nom === 'string' && nom in comptees ? comptees[nom] : Reflect.get(cible, nom)) });
});

beforeAll(chargerLeDomaineConstruit);
afterEach(cleanup);

const AUJOURDHUI = '2026-11-09';

function ouvrir(valeur: Periode) {
  const onChange = vi.fn();
  render(<ChoixPeriode valeur={valeur} onChange={onChange} aujourdhui={AUJOURDHUI} />);
  const bouton = screen.getByRole('button', { name: `Période : ${valeur.libelle}` });
  act(() => bouton.focus());
  fireEvent.keyDown(bouton, { key: 'ArrowDown' });
  const touche = (key: string) => fireEvent.keyDown(document.activeElement!, { key });
  const focus = () => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.textContent;
  return { onChange, bouton, touche, focus };
}

describe('ChoixPeriode', () => {
  it('opens on the chosen month and moves through the grid, leaving it at its edges', () => {
    const { touche, focus } = ouvrir(periodeDuMois(2026, 8));
    expect(focus()).toBe('Août 2026');
    touche('ArrowRight');
    expect(focus()).toBe('Septembre 2026');
    // December is after the current month: Down leaves the grid to the line after it.
    touche('ArrowDown');
    expect(focus()).toBe('Année 2026');
    touche('ArrowUp');
    expect(focus()).toBe('Novembre 2026');
    touche('ArrowLeft');
    touche('ArrowUp');
    expect(focus()).toBe('Juillet 2026');
    touche('ArrowUp');
    touche('ArrowUp');
    expect(focus()).toBe('Janvier 2026');
    touche('ArrowUp');
    expect(focus()).toBe('Année précédente');
  });

  it('goes from the lines into the grid with Down, and Home and End reach the ends', () => {
    const { touche, focus } = ouvrir(periodeDesTroisDerniersMois(AUJOURDHUI));
    expect(focus()).toContain('Les trois derniers mois');
    touche('End');
    expect(focus()).toBe('Toute la période');
    touche('Home');
    expect(focus()).toContain('Les trois derniers mois');
    touche('ArrowDown');
    expect(focus()).toBe('Novembre 2026');
  });

  it('closes on Esc with the focus back on the button, and calls nothing for the chosen period', () => {
    const { onChange, bouton, touche } = ouvrir(periodeDuMois(2026, 11));
    touche('Escape');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(bouton);
    fireEvent.keyDown(bouton, { key: 'ArrowDown' });
    fireEvent.click(screen.getByRole('button', { name: 'Novembre 2026', pressed: true }));
    expect(onChange).not.toHaveBeenCalled();
    fireEvent.keyDown(bouton, { key: 'ArrowDown' });
    fireEvent.click(screen.getByRole('button', { name: 'Toute la période' }));
    expect(onChange).toHaveBeenCalledWith(expect.objectContaining({ cle: 'tout' }));
  });

  it('asks the domain for the menu’s periods only while the menu is open, not at each drawing of its bar', async () => {
    const { moisRecents } = await import('../../domaine');
    const valeur = periodeDuMois(2026, 11);
    const dessin = render(<ChoixPeriode valeur={valeur} onChange={vi.fn()} aujourdhui={AUJOURDHUI} />);
    vi.mocked(moisRecents).mockClear();
    vi.mocked(periodeDuMois).mockClear();
    for (const mois of [10, 9, 11]) dessin.rerender(<ChoixPeriode valeur={periodeDuMois(2026, mois)} onChange={vi.fn()} aujourdhui={AUJOURDHUI} />);
    expect(vi.mocked(periodeDuMois).mock.calls).toHaveLength(3); // the test's own
    expect(moisRecents).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: `Période : ${valeur.libelle}` }));
    expect(screen.getByRole('button', { name: 'Novembre 2026', pressed: true })).toBeTruthy();
    expect(moisRecents).toHaveBeenCalled();
  });
});

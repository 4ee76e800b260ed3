// @vitest-environment jsdom
// Free text with suggestions: any text stays as typed, the list shows only what matches, and taking a
// suggestion writes its label and hands it to the screen.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { ChampSuggestions } from './ChampSuggestions';
import type { OptionDeListe } from './options';

beforeAll(chargerLeDomaineConstruit);
afterEach(cleanup);

const CHAUFFEURS: OptionDeListe[] = [
  { valeur: 'p1', libelle: 'Mamadou Diallo', detail: '622 10 20 30' },
  { valeur: 'p2', libelle: 'Ibrahima Barry', detail: '664 11 22 33' },
  { valeur: 'p3', libelle: 'Élisabeth Camara', detail: '655 00 11 22' },
];

function rendreLeChamp(texte = '') {
  const onChoisir = vi.fn();
  const changements: string[] = [];
  function Champ() {
    const [valeur, poser] = useState(texte);
    return (
      <form onKeyDown={(e) => e.key === 'Escape' && changements.push('sortie')}>
        <label htmlFor="chauffeur">Chauffeur</label>
        <ChampSuggestions
          id="chauffeur"
          valeur={valeur}
          onChange={(t) => {
            changements.push(t);
            poser(t);
          }}
          suggestions={CHAUFFEURS}
          onChoisir={onChoisir}
        />
      </form>
    );
  }
  render(<Champ />);
  return { champ: screen.getByRole('combobox', { name: 'Chauffeur' }) as HTMLInputElement, onChoisir, changements };
}

const lignes = () => screen.queryAllByRole('option').map((o) => o.querySelector('.choix-libelle')?.textContent);

describe('ChampSuggestions', () => {
  it('keeps a text that matches nothing as typed, with no list', () => {
    const { champ, changements } = rendreLeChamp();
    fireEvent.change(champ, { target: { value: 'Sékou' } });
    expect(champ.value).toBe('Sékou');
    expect(changements).toEqual(['Sékou']);
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('filters accent-blind while typing, with no active line, and Enter then leaves the form its meaning', () => {
    const { champ } = rendreLeChamp();
    fireEvent.change(champ, { target: { value: 'elisa' } });
    expect(lignes()).toEqual(['Élisabeth Camara']);
    expect(champ.getAttribute('aria-activedescendant')).toBeNull();
    const entree = fireEvent.keyDown(champ, { key: 'Enter' });
    expect(entree).toBe(true);
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it('opens every suggestion on Down with the one equal to the text checked and active', () => {
    const { champ } = rendreLeChamp('ibrahima barry');
    fireEvent.keyDown(champ, { key: 'ArrowDown' });
    expect(lignes()).toHaveLength(3);
    const cochee = screen.getByRole('option', { selected: true });
    expect(cochee.textContent).toContain('Ibrahima Barry');
    expect(champ.getAttribute('aria-activedescendant')).toBe(cochee.id);
  });

  it('takes the active suggestion on Enter: its label in the field, then onChoisir', () => {
    const { champ, onChoisir, changements } = rendreLeChamp('');
    fireEvent.change(champ, { target: { value: 'diallo' } });
    fireEvent.keyDown(champ, { key: 'ArrowDown' });
    const entree = fireEvent.keyDown(champ, { key: 'Enter' });
    expect(entree).toBe(false);
    expect(champ.value).toBe('Mamadou Diallo');
    expect(changements).toEqual(['diallo', 'Mamadou Diallo']);
    expect(onChoisir).toHaveBeenCalledWith(CHAUFFEURS[0]);
  });

  it('closes on Esc without touching the text and keeps the Esc from the form', () => {
    const { champ, changements } = rendreLeChamp('Mam');
    act(() => champ.focus());
    fireEvent.keyDown(champ, { key: 'ArrowDown' });
    expect(screen.getByRole('listbox')).toBeTruthy();
    fireEvent.keyDown(champ, { key: 'Escape' });
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(champ.value).toBe('Mam');
    expect(changements).toEqual([]);
  });
});

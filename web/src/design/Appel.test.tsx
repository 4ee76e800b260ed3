// @vitest-environment jsdom
// A number to call: written out on a fine pointer, a dialler link on a coarse one, followed as the pointer
// changes; the call button of a list line.
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { chargerLeDomaineConstruit } from '../essais/domaine';
import { Appel, AppelSurLaLigne } from './Appel';

beforeAll(chargerLeDomaineConstruit);
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

const NBSP = '\u00a0';

/** A device whose pointer is coarse or not, and can change. */
function pointeur(grossier: boolean) {
  const ecoutes = new Set<() => void>();
  const etat = { grossier };
  vi.stubGlobal('matchMedia', (requete: string) => ({
    get matches() {
      return requete === '(pointer: coarse)' && etat.grossier;
    },
    addEventListener: (_: string, f: () => void) => ecoutes.add(f),
    removeEventListener: (_: string, f: () => void) => ecoutes.delete(f),
  }));
  return {
    devenir(grossier: boolean) {
      etat.grossier = grossier;
      act(() => ecoutes.forEach((f) => f()));
    },
  };
}

describe('Appel', () => {
  it.each([
    ['a name and a number', 'Mamadou Diallo', '655 10 20 30', `Appeler le chauffeur Mamadou Diallo · 655${NBSP}10${NBSP}20${NBSP}30`],
    ['dashes and dots, no name', undefined, '655-10.20 30', `Appeler le chauffeur 655${NBSP}10${NBSP}20${NBSP}30`],
    ['no digit', 'Fanta Camara', 'pas connu', 'Appeler le chauffeur Fanta Camara · numéro pas connu'],
    ['no telephone', null, null, 'Appeler le chauffeur numéro pas connu'],
  ])('on a workstation writes the number out: %s', (_, nom, telephone, texte) => {
    pointeur(false);
    const { container } = render(<Appel libelle="Appeler le chauffeur" nom={nom} telephone={telephone} />);
    expect(container.textContent).toBe(texte);
    expect(container.querySelector('a')).toBeNull();
    expect(container.querySelector('strong')?.textContent).toBe('Appeler le chauffeur');
  });

  it('on a touch device is a dialler link of the digits, in the button class unless told', () => {
    pointeur(true);
    render(
      <>
        <Appel libelle="Appeler" nom="Mamadou Diallo" telephone="655 10 20 30" />
        <Appel libelle="Appeler la station" telephone="+224 622-10-20-30" className="btn big" />
      </>,
    );
    const appel = screen.getByRole('link', { name: 'Appeler' });
    expect(appel.getAttribute('href')).toBe('tel:655102030');
    expect(appel.className).toBe('btn');
    const station = screen.getByRole('link', { name: 'Appeler la station' });
    expect(station.getAttribute('href')).toBe('tel:224622102030');
    expect(station.className).toBe('btn big');
  });

  it('on a touch device without digits falls back to the written form', () => {
    pointeur(true);
    const { container } = render(<Appel libelle="Appeler" nom="Fanta Camara" telephone="" />);
    expect(container.querySelector('a')).toBeNull();
    expect(container.textContent).toBe('Appeler Fanta Camara · numéro pas connu');
  });

  it('follows the pointer as it changes', () => {
    const appareil = pointeur(false);
    render(<Appel libelle="Appeler" telephone="655102030" />);
    expect(screen.queryByRole('link')).toBeNull();
    appareil.devenir(true);
    expect(screen.getByRole('link', { name: 'Appeler' }).getAttribute('href')).toBe('tel:655102030');
    appareil.devenir(false);
    expect(screen.queryByRole('link')).toBeNull();
  });
});

describe('AppelSurLaLigne', () => {
  it.each([
    ['', undefined],
    [null, 'Mamadou Diallo'],
    ['pas de numéro', 'Mamadou Diallo'],
  ])('renders nothing without a digit (%j)', (telephone, nom) => {
    const { container } = render(<AppelSurLaLigne nom={nom} telephone={telephone} />);
    expect(container.innerHTML).toBe('');
  });

  it('is a dialler link drawn as the telephone icon, named with the name when there is one', () => {
    render(
      <>
        <AppelSurLaLigne nom="Mamadou Diallo" telephone="655 10 20 30" />
        <AppelSurLaLigne telephone="622-10-20-30" />
      </>,
    );
    const [nomme, anonyme] = screen.getAllByRole('link');
    expect(nomme?.getAttribute('aria-label')).toBe(`Appeler Mamadou Diallo, 655${NBSP}10${NBSP}20${NBSP}30`);
    expect(nomme?.getAttribute('href')).toBe('tel:655102030');
    expect(nomme?.querySelector('svg path')).not.toBeNull();
    expect(anonyme?.getAttribute('aria-label')).toBe(`Appeler le 622${NBSP}10${NBSP}20${NBSP}30`);
    expect(anonyme?.getAttribute('href')).toBe('tel:622102030');
  });
});

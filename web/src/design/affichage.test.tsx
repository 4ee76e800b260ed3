// @vitest-environment jsdom
// The small display components that decide something: the progress bars and the domain sentence.
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { nombre, numero } from '../domaine';
import { chargerLeDomaineConstruit } from '../essais/domaine';
import { Avancement } from './Avancement';
import { Phrase } from './Ecriture';

afterEach(cleanup);

beforeAll(chargerLeDomaineConstruit);

describe('Avancement', () => {
  it.each([
    [0, 8, 0],
    [-2, 8, 0],
    [6, 8, 6],
    [8, 8, 8],
    [11, 8, 8],
    [2, 3, 2],
  ])('with %i of %i fills %i bars', (fait, total, pleins) => {
    const { container } = render(<Avancement fait={fait} total={total} />);
    expect(container.querySelectorAll('i')).toHaveLength(total);
    expect(container.querySelectorAll('i.plein')).toHaveLength(pleins);
  });

  it('is read as done over total, eight by default', () => {
    render(<Avancement fait={6} />);
    expect(screen.getByRole('img', { name: '6 sur 8' }).querySelectorAll('i')).toHaveLength(8);
  });
});

describe('Phrase', () => {
  it('writes text unchanged, figures as numbers and document numbers in the monospace face', () => {
    const { container } = render(<Phrase de={['Le bon ', numero('KVR/26/037'), ' porte ', nombre('560 L'), '.']} />);
    expect(container.textContent).toBe('Le bon KVR/26/037 porte 560 L.');
    expect(container.querySelector('.mono')?.textContent).toBe('KVR/26/037');
    expect(container.querySelector('.n')?.textContent).toBe('560 L');
  });
});

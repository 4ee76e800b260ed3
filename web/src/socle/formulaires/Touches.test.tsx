// @vitest-environment jsdom
// The keyboard hints of an action bar, and where Ctrl N works: it depends on the page load.
import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { chargerLaPage, type Page } from '../../essais/page';

afterEach(cleanup);

const charger = async (page: Page) => {
  chargerLaPage(page);
  return import('./Touches');
};

describe('Touches', () => {
  const cas = [
    { nom: 'hints saving and leaving', proprietes: {}, texte: 'Ctrl Entrée enregistrer Échap quitter' },
    { nom: 'says its own save word', proprietes: { mot: 'payer' }, texte: 'Ctrl Entrée payer Échap quitter' },
    { nom: 'can leave Esc out', proprietes: { echap: false }, texte: 'Ctrl Entrée enregistrer' },
  ];
  it.each(cas)('on a workstation $nom', async ({ proprietes, texte }) => {
    const { Touches } = await charger({});
    const { container } = render(<Touches {...proprietes} />);
    expect(container.textContent).toBe(texte);
    expect(container.querySelectorAll('.kb')).toHaveLength(texte.includes('Échap') ? 2 : 1);
  });

  it('is hidden on a phone', async () => {
    const { Touches } = await charger({ pointeurGrossier: true, ecran: { width: 390, height: 844 } });
    expect(render(<Touches />).container.textContent).toBe('');
  });
});

it('Ctrl N works only inside the desktop host', async () => {
  expect((await charger({})).ctrlNMarche()).toBe(false);
  expect((await charger({ dansLaCoque: true })).ctrlNMarche()).toBe(true);
});

// @vitest-environment jsdom
// The list kit's pieces that need no database: the address setters shared by every list of a screen,
// the list memory when storage refuses, groups, the rows of a list without pages drawn a batch at a time,
// and the placeholder screen.
import { act, cleanup, fireEvent, render, renderHook, screen } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { AVenir } from './AVenir';
import { useChoixDansLAdresse, useParametre } from './adresse';
import { grouper } from './grouper';
import { adresseDeLaListe, estUneAdresseDeLApplication } from './memoire';
import { usePages } from './Pages';
import { useRangeesDessinees } from './useRangeesDessinees';

beforeAll(chargerLeDomaineConstruit);
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  sessionStorage.clear();
});

function Liste({ nom }: { nom: string }) {
  const [client, poserClient] = useParametre('client');
  const [tri] = useChoixDansLAdresse('tri', ['nom', 'date'] as const, 'nom');
  const { page, poser } = usePages(Array.from({ length: 120 }, (_, i) => i));
  return (
    <div>
      <output aria-label={nom}>{`${client ?? '-'} ${tri} ${page}`}</output>
      <button onClick={() => poserClient('kaloum')}>{`filtrer ${nom}`}</button>
      <button onClick={() => poser(1)}>{`premiere ${nom}`}</button>
    </div>
  );
}

function ecran(adresse: string) {
  const routeur = createMemoryRouter(
    [
      {
        path: '/bons',
        element: (
          <>
            <Liste nom="a" />
            <Liste nom="b" />
          </>
        ),
      },
    ],
    { initialEntries: ['/ailleurs', adresse], initialIndex: 1 },
  );
  render(<RouterProvider router={routeur} />);
  return routeur;
}
const lue = (nom: string) => screen.getByRole('status', { name: nom }).textContent;

describe('settings in the address', () => {
  it('reads unknown choices as the default and pages past the end as the last', () => {
    ecran('/bons?tri=prix&page=9');
    expect(lue('a')).toBe('- nom 3');
  });

  it('drops the page with a changed filter, replaces the entry and shows it to every list at once', () => {
    const routeur = ecran('/bons?page=3&tri=date#bas');
    act(() => fireEvent.click(screen.getByText('filtrer a')));
    expect(lue('b')).toBe('kaloum date 1');
    expect(routeur.state.location).toMatchObject({ pathname: '/bons', search: '?tri=date&client=kaloum', hash: '#bas' });
    expect(routeur.state.historyAction).toBe('REPLACE');
    act(() => fireEvent.click(screen.getByText('premiere b')));
    expect(routeur.state.location.search).toBe('?tri=date&client=kaloum');
  });
});

describe('list memory', () => {
  it.each([
    ['/clients?q=kal&page=2', true],
    ['https://ailleurs.example/clients', false],
    ['//ailleurs.example/clients', false],
    ['/clients\\..\\x', false],
    ['/clients?q=a b', false],
    ['clients', false],
  ])('takes %s as an address of the application: %s', (adresse, attendu) => {
    expect(estUneAdresseDeLApplication(adresse)).toBe(attendu);
  });

  it('gives the bare path when storage refuses to read or holds another path', () => {
    sessionStorage.setItem('am.liste:/clients', '/bons?q=1');
    expect(adresseDeLaListe('/clients')).toBe('/clients');
    vi.stubGlobal('sessionStorage', {
      getItem: () => {
        throw new Error('refusé');
      },
    });
    expect(adresseDeLaListe('/clients')).toBe('/clients');
  });
});

it('groups sorted rows in the order of their first row, titled from it', () => {
  const bons = [
    { mois: '2026-11', titre: 'Novembre 2026', n: 3 },
    { mois: '2026-10', titre: 'Octobre 2026', n: 2 },
    { mois: '2026-11', titre: 'novembre', n: 1 },
  ];
  expect(grouper(bons, (b) => b.mois, (b) => b.titre).map((g) => [g.libelle, g.lignes.map((b) => b.n)])).toEqual([
    ['Novembre 2026', [3, 1]],
    ['Octobre 2026', [2]],
  ]);
});

describe('useRangeesDessinees', () => {
  it('draws a hundred rows, then a hundred more each turn; a new answer keeps them, new choices start again', async () => {
    vi.useFakeTimers();
    try {
      const { result, rerender } = renderHook(({ total, cle }) => useRangeesDessinees(total, cle), { initialProps: { total: 250, cle: 'tous' } });
      expect(result.current).toBe(100);
      await act(() => vi.advanceTimersByTimeAsync(0));
      expect(result.current).toBe(200);
      await act(() => vi.advanceTimersByTimeAsync(0));
      expect(result.current).toBe(250);
      rerender({ total: 400, cle: 'tous' });
      expect(result.current).toBe(300);
      await act(() => vi.advanceTimersByTimeAsync(0));
      expect(result.current).toBe(400);
      rerender({ total: 400, cle: 'à traiter' });
      expect(result.current).toBe(100);
    } finally {
      vi.useRealTimers();
    }
  });
});

describe('AVenir', () => {
  it.each([
    ['Sommiers', 'sommiers.html', "Sa maquette est prête (sommiers.html) ; il arrive avec la suite des jalons. Le reste de l'application marche sans lui."],
    ['Sommiers', undefined, "Sa maquette est prête ; il arrive avec la suite des jalons. Le reste de l'application marche sans lui."],
  ])('shows %s with the mock-up %s', (titre, maquette, phrase) => {
    render(<AVenir titre={titre} maquette={maquette} />);
    expect(screen.getByRole('heading', { name: titre })).toBeTruthy();
    expect(screen.getByText("Cet écran n'est pas encore construit.")).toBeTruthy();
    expect(screen.getByText(phrase)).toBeTruthy();
  });
});

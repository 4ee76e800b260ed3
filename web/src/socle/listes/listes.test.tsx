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
import { RANGEES_PAR_LOT as LOT, useRangeesDessinees } from './useRangeesDessinees';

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
  /**
   * The page's watches, as a browser's: each reports at once whether the end of the drawn rows is near, then
   * again whenever that changes (`placer`).
   */
  function guetter(pres: boolean) {
    const marges: string[] = [];
    const actives = new Set<(vues: { isIntersecting: boolean }[]) => void>();
    vi.stubGlobal(
      'IntersectionObserver',
      class {
        constructor(
          private readonly rapporter: (vues: { isIntersecting: boolean }[]) => void,
          { rootMargin = '' }: { rootMargin?: string } = {},
        ) {
          marges.push(rootMargin);
        }
        observe() {
          actives.add(this.rapporter);
          queueMicrotask(() => actives.has(this.rapporter) && this.rapporter([{ isIntersecting: pres }]));
        }
        disconnect() {
          actives.delete(this.rapporter);
        }
      },
    );
    return {
      marges,
      placer(proche: boolean) {
        pres = proche;
        for (const rapporter of actives) rapporter([{ isIntersecting: proche }]);
      },
    };
  }
  const dessiner = (total: number, cle: string) => {
    const rendu = renderHook(({ total, cle }) => useRangeesDessinees(total, cle), { initialProps: { total, cle } });
    act(() => rendu.result.current.suite(document.createElement('div')));
    return rendu;
  };

  it('draws a batch of rows, then another while their end is within a screen of sight', async () => {
    const page = guetter(false);
    const { result } = dessiner(2 * LOT + 10, 'tous');
    // The watch starts with the next frame and reports the end far.
    await vi.waitFor(() => expect(page.marges).toEqual(['100% 0px']));
    await act(async () => {});
    expect(result.current.nombre).toBe(LOT);
    act(() => page.placer(true));
    // Short rows: the end stays near, batch after batch, up to the last row.
    await vi.waitFor(() => expect(result.current.nombre).toBe(2 * LOT + 10));
  });

  it('keeps what is drawn for a new answer and starts again for new choices', async () => {
    const page = guetter(true);
    const { result, rerender } = dessiner(2 * LOT + 10, 'tous');
    await vi.waitFor(() => expect(result.current.nombre).toBe(2 * LOT + 10));
    act(() => page.placer(false));
    const vues = page.marges.length;
    rerender({ total: 5 * LOT, cle: 'tous' });
    await vi.waitFor(() => expect(page.marges.length).toBe(vues + 1));
    await act(async () => {});
    // The rows of the batch that drew the last ones.
    expect(result.current.nombre).toBe(3 * LOT);
    rerender({ total: 5 * LOT, cle: 'à traiter' });
    expect(result.current.nombre).toBe(LOT);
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

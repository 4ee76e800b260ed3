// @vitest-environment jsdom
// The landing after a save: what the navigation brings shows on the screen it leads to, once.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { createMemoryRouter, Outlet, RouterProvider } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { avecConfirmation, avecLigneSurlignee, useLigneApportee } from './apport';
import { Encart, EncartConfirmation } from './Encart';
import { GardeDesSaisies } from './GardeDesSaisies';

afterEach(cleanup);

const CONFIRMATION = {
  phrase: 'Bon de commande n° 120 enregistré, 25 000 L.',
  suite: { libelle: 'Préparer le bon de livraison', vers: '/bons/nouveau' },
};

function Liste() {
  const ligne = useLigneApportee();
  return <p>Ligne surlignée : {ligne ?? 'aucune'}</p>;
}

function monter() {
  const routeur = createMemoryRouter(
    [
      {
        element: (
          <GardeDesSaisies>
            <EncartConfirmation />
            <Outlet />
          </GardeDesSaisies>
        ),
        children: [
          { path: '/', element: <p>Accueil</p> },
          { path: '/commandes', element: <Liste /> },
          { path: '/commandes/:id', element: <p>Fiche</p> },
        ],
      },
    ],
    { initialEntries: ['/'] },
  );
  render(<RouterProvider router={routeur} />);
  return routeur;
}

const encart = () => screen.queryByRole('status');

describe('the landing after a save', () => {
  it('shows the brought confirmation as a status, with its next gesture as a link', async () => {
    const routeur = monter();
    await act(() => routeur.navigate('/commandes/c1', { state: avecConfirmation(CONFIRMATION) }));
    expect(encart()?.textContent).toBe('Bon de commande n° 120 enregistré, 25 000 L. · Préparer le bon de livraison');
    expect(screen.getByRole('link', { name: 'Préparer le bon de livraison' }).getAttribute('href')).toBe('/bons/nouveau');
  });

  it('keeps the other state and removes what it brought from the history entry', async () => {
    const routeur = monter();
    await act(() => routeur.navigate('/commandes/c1', { state: avecConfirmation(CONFIRMATION, { onglet: 'bons' }) }));
    expect(routeur.state.location.state).toEqual({ onglet: 'bons' });
    expect(encart()).not.toBeNull();
  });

  it('is not shown again by going back and forward, nor inherited by the next screen', async () => {
    const routeur = monter();
    await act(() => routeur.navigate('/commandes/c1', { state: avecConfirmation(CONFIRMATION) }));
    await act(() => routeur.navigate('/commandes'));
    expect(encart()).toBeNull();
    await act(() => routeur.navigate(-1));
    expect(routeur.state.location.pathname).toBe('/commandes/c1');
    expect(encart()).toBeNull();
    await act(() => routeur.navigate(1));
    await act(() => routeur.navigate(-1));
    expect(encart()).toBeNull();
  });

  it('brings the row to highlight to a list, with or without a confirmation', async () => {
    const routeur = monter();
    await act(() => routeur.navigate('/commandes', { state: avecLigneSurlignee('c7') }));
    expect(screen.getByText('Ligne surlignée : c7')).toBeDefined();
    expect(encart()).toBeNull();
    await act(() => routeur.navigate('/', {}));
    await act(() => routeur.navigate('/commandes', { state: avecLigneSurlignee('c8', CONFIRMATION) }));
    expect(screen.getByText('Ligne surlignée : c8')).toBeDefined();
    expect(encart()).not.toBeNull();
    await act(() => routeur.navigate('/commandes?q=diesel'));
    expect(screen.getByText('Ligne surlignée : aucune')).toBeDefined();
  });
});

describe('Encart', () => {
  it('offers "Défaire" after a gesture made in place, disabled while it runs', () => {
    const defaire = vi.fn();
    const { rerender } = render(<Encart confirmation={{ phrase: 'Chèque noté encaissé.' }} defaire={defaire} enCours={false} />);
    expect(encart()?.textContent).toBe('Chèque noté encaissé. · Défaire');
    fireEvent.click(screen.getByRole('button', { name: 'Défaire' }));
    expect(defaire).toHaveBeenCalledOnce();
    rerender(<Encart confirmation={{ phrase: 'Chèque noté encaissé.' }} defaire={defaire} enCours />);
    expect(screen.getByRole('button', { name: 'Défaire' })).toHaveProperty('disabled', true);
  });

  it('says the sentence alone when there is nothing to follow or undo', () => {
    render(<Encart confirmation={{ phrase: 'Charge enregistrée, 250 000 GNF.' }} />);
    expect(encart()?.textContent).toBe('Charge enregistrée, 250 000 GNF.');
  });
});

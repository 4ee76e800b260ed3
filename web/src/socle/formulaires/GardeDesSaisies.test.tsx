// @vitest-environment jsdom
// Keyboard forms under the leave guard, in a small data router: what saves, what leaves, what asks first.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { type ReactNode, useState } from 'react';
import { createMemoryRouter, Outlet, RouterProvider, useNavigate } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { EVENEMENT_ECRITURE } from '../../donnees/ecritureRefusee';
import { annoncerLaPhase } from '../session/raccourcis';
import { AvertirEnQuittant } from './AvertirEnQuittant';
import { GardeDesSaisies } from './GardeDesSaisies';
import { saisieEnregistree } from './enregistrement';
import { type OptionsDeSaisie, useFormulaireAuClavier } from './useFormulaireAuClavier';

beforeEach(() => annoncerLaPhase('ouverte'));
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  annoncerLaPhase(null);
});

const soumis = vi.fn();

/** A form of one quantity; Esc goes back to where one came from unless told otherwise. */
function Saisie({ options, children }: { options?: OptionsDeSaisie; children?: ReactNode }) {
  const naviguer = useNavigate();
  const ref = useFormulaireAuClavier({ quitter: () => void naviguer(-1), curseur: false, ...options });
  return (
    <form
      ref={ref}
      onSubmit={(evenement) => {
        evenement.preventDefault();
        soumis();
      }}
    >
      <label>
        Quantité <input name="quantite" defaultValue="25000" />
      </label>
      {children}
    </form>
  );
}

function monter(saisie: ReactNode, { entrees = ['/', '/saisie'] } = {}) {
  soumis.mockReset();
  const routeur = createMemoryRouter(
    [
      {
        element: (
          <GardeDesSaisies>
            <Outlet />
          </GardeDesSaisies>
        ),
        children: [
          { path: '/', element: <p>Accueil</p> },
          { path: '/bons', element: <p>Liste des bons</p> },
          { path: '/saisie/*', element: saisie },
        ],
      },
    ],
    { initialEntries: entrees, initialIndex: entrees.length - 1 },
  );
  render(<RouterProvider router={routeur} />);
  return routeur;
}

const champ = () => screen.getByLabelText('Quantité') as HTMLInputElement;
const taper = (valeur: string) => {
  fireEvent.keyDown(champ(), { key: '1' });
  fireEvent.change(champ(), { target: { value: valeur } });
};
const touche = (cle: string, plus: KeyboardEventInit = {}, cible: Element = champ()) => {
  const evenement = new KeyboardEvent('keydown', { key: cle, bubbles: true, cancelable: true, ...plus });
  act(() => void cible.dispatchEvent(evenement));
  return evenement;
};
const question = () => screen.queryByRole('dialog', { name: 'Quitter sans enregistrer ?' });
const choisir = (nom: string) => act(() => fireEvent.click(screen.getByRole('button', { name: nom })));

describe('Esc', () => {
  it('leaves at once a form the screen filled in but nobody touched', () => {
    const routeur = monter(<Saisie />);
    expect(touche('Escape').defaultPrevented).toBe(true);
    expect(question()).toBeNull();
    expect(routeur.state.location.pathname).toBe('/');
  });

  it('on a changed form asks first, opened on "Continuer la saisie", with the sentence of lost entries', () => {
    const routeur = monter(<Saisie />);
    taper('30000');
    touche('Escape');
    expect(question()?.textContent).toContain('Ce que vous avez saisi ici sera perdu.');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Continuer la saisie' }));
    touche('Escape', {}, document.activeElement!);
    expect(question()).toBeNull();
    expect(champ().value).toBe('30000');
    expect(routeur.state.location.pathname).toBe('/saisie');
  });

  it('leaves through "Quitter sans enregistrer" without a second question', async () => {
    const routeur = monter(<Saisie />);
    taper('30000');
    touche('Escape');
    await choisir('Quitter sans enregistrer');
    await act(() => new Promise((fini) => setTimeout(fini)));
    expect(question()).toBeNull();
    expect(routeur.state.location.pathname).toBe('/');
  });

  it('lets one path change pass within 1.5 seconds of leaving, then asks again', async () => {
    const horloge = vi.spyOn(Date, 'now').mockReturnValue(1_000_000);
    const routeur = monter(<Saisie options={{ quitter: () => undefined }} />, { entrees: ['/saisie/a'] });
    const quitterA = async (instant: number) => {
      horloge.mockReturnValue(instant);
      touche('Escape');
      await choisir('Quitter sans enregistrer');
    };
    const allerA = async (chemin: string, instant: number) => {
      horloge.mockReturnValue(instant);
      await act(() => routeur.navigate(chemin));
    };
    taper('30000');
    await quitterA(1_001_000);
    await allerA('/saisie/b', 1_002_499);
    expect(routeur.state.location.pathname).toBe('/saisie/b');
    await allerA('/saisie/c', 1_002_499);
    expect(question()).not.toBeNull();
    await choisir('Continuer la saisie');
    await quitterA(1_003_000);
    await allerA('/saisie/d', 1_004_500);
    expect(question()).not.toBeNull();
    expect(routeur.state.location.pathname).toBe('/saisie/b');
  });

  it('is left alone by a form without `quitter`', () => {
    monter(<Saisie options={{ quitter: undefined }} />);
    expect(touche('Escape').defaultPrevented).toBe(false);
  });
});

describe('navigations away from a changed form', () => {
  it('asks before a path change, and stays on "Continuer la saisie"', async () => {
    const routeur = monter(<Saisie />);
    taper('30000');
    await act(() => routeur.navigate('/bons'));
    expect(question()).not.toBeNull();
    await choisir('Continuer la saisie');
    expect(routeur.state.location.pathname).toBe('/saisie');
    expect(champ().value).toBe('30000');
  });

  it('asks before going back, and goes on "Quitter sans enregistrer"', async () => {
    const routeur = monter(<Saisie />);
    taper('30000');
    await act(() => routeur.navigate(-1));
    expect(question()).not.toBeNull();
    await choisir('Quitter sans enregistrer');
    expect(routeur.state.location.pathname).toBe('/');
  });

  it('never stops a change of the query or anchor only', async () => {
    const routeur = monter(<Saisie />);
    taper('30000');
    await act(() => routeur.navigate('/saisie?page=2#bas'));
    expect(question()).toBeNull();
    expect(routeur.state.location.search).toBe('?page=2');
  });

  const enregistrements = [
    { nom: 'an accepted local write', enregistrer: () => dispatchEvent(new Event(EVENEMENT_ECRITURE)) },
    { nom: 'a save on the server', enregistrer: saisieEnregistree },
  ];
  it.each(enregistrements)('lets the screen move on after $nom, until the next gesture', async ({ enregistrer }) => {
    const routeur = monter(<Saisie />, { entrees: ['/', '/saisie/a'] });
    taper('30000');
    act(enregistrer);
    await act(() => routeur.navigate('/saisie/b'));
    expect(question()).toBeNull();
    taper('31000');
    await act(() => routeur.navigate('/bons'));
    expect(question()).not.toBeNull();
  });

  it('counts a pressed button changing state as a change', async () => {
    function Choix() {
      const [citerne, poserCiterne] = useState(false);
      return (
        <button type="button" aria-pressed={citerne} onClick={() => poserCiterne(!citerne)}>
          Citerne
        </button>
      );
    }
    const routeur = monter(
      <Saisie>
        <Choix />
      </Saisie>,
    );
    const bouton = screen.getByRole('button', { name: 'Citerne' });
    fireEvent.pointerDown(bouton);
    fireEvent.click(bouton);
    await act(() => routeur.navigate('/bons'));
    expect(question()).not.toBeNull();
  });
});

describe('"Annuler"', () => {
  function AvecAnnuler({ children }: { children?: ReactNode }) {
    const naviguer = useNavigate();
    return (
      <Saisie>
        {children}
        <button type="button" onClick={() => void naviguer('/bons')}>
          Annuler
        </button>
      </Saisie>
    );
  }

  it('goes on unasked when nothing changed', () => {
    const routeur = monter(<AvecAnnuler />);
    fireEvent.click(screen.getByRole('button', { name: 'Annuler' }));
    expect(routeur.state.location.pathname).toBe('/bons');
  });

  it('goes on unasked when the screen filled a field in after the shell focused its title', () => {
    function TitreFocalise() {
      const [valeur, poserValeur] = useState('');
      return (
        <AvecAnnuler>
          <h1 tabIndex={-1}>Nouveau chauffeur</h1>
          <input aria-label="Camion" value={valeur} onChange={() => undefined} />
          <button type="button" onClick={() => poserValeur('RC 4521 AE')}>
            Lu
          </button>
        </AvecAnnuler>
      );
    }
    const routeur = monter(<TitreFocalise />);
    act(() => screen.getByRole('heading', { name: 'Nouveau chauffeur' }).focus());
    act(() => void screen.getByRole('button', { name: 'Lu' }).dispatchEvent(new MouseEvent('click', { bubbles: true })));
    fireEvent.click(screen.getByRole('button', { name: 'Annuler' }));
    expect(question()).toBeNull();
    expect(routeur.state.location.pathname).toBe('/bons');
  });

  it('on a changed form is stopped by the question, whose leaving runs `quitter`', async () => {
    const routeur = monter(<AvecAnnuler />);
    taper('30000');
    fireEvent.click(screen.getByRole('button', { name: 'Annuler' }));
    expect(routeur.state.location.pathname).toBe('/saisie');
    expect(question()).not.toBeNull();
    await choisir('Quitter sans enregistrer');
    await act(() => new Promise((fini) => setTimeout(fini)));
    expect(routeur.state.location.pathname).toBe('/');
  });
});

describe('Ctrl+Enter', () => {
  const cas: Array<{ nom: string; boutons: ReactNode; attendu: 'premier' | 'second' | 'rien' | 'formulaire' }> = [
    {
      nom: 'presses the primary submit button',
      boutons: (
        <>
          <button type="submit" name="premier">Brouillon</button>
          <button type="submit" name="second" className="btn p">Enregistrer</button>
        </>
      ),
      attendu: 'second',
    },
    { nom: 'else the first submit button', boutons: <button name="premier">Enregistrer</button>, attendu: 'premier' },
    {
      nom: 'does nothing when the save button is disabled',
      boutons: <button type="submit" name="premier" className="btn p" disabled>Enregistrer</button>,
      attendu: 'rien',
    },
    { nom: 'submits a form without a submit button', boutons: <button type="button">Aide</button>, attendu: 'formulaire' },
  ];
  it.each(cas)('$nom', ({ boutons, attendu }) => {
    const clics: string[] = [];
    monter(
      <Saisie>
        <div onClick={(evenement) => clics.push((evenement.target as HTMLButtonElement).name)}>{boutons}</div>
      </Saisie>,
    );
    expect(touche('Enter', { ctrlKey: true }).defaultPrevented).toBe(true);
    expect(clics).toEqual(attendu === 'premier' || attendu === 'second' ? [attendu] : []);
    expect(soumis).toHaveBeenCalledTimes(attendu === 'rien' ? 0 : 1);
  });

  it('works with Cmd, not with Alt', () => {
    monter(<Saisie />);
    touche('Enter', { metaKey: true });
    touche('Enter', { ctrlKey: true, altKey: true });
    expect(soumis).toHaveBeenCalledOnce();
  });

  const ignorees: Array<{ nom: string; preparer: () => void; cible?: () => Element; plus?: KeyboardEventInit }> = [
    { nom: 'while the session is not open', preparer: () => annoncerLaPhase('verrouille') },
    {
      nom: 'once another handler took the key',
      preparer: () => champ().addEventListener('keydown', (evenement) => evenement.preventDefault(), { once: true }),
    },
    { nom: 'aimed outside the form', preparer: () => undefined, cible: () => document.body },
    {
      nom: 'aimed inside a dialog opened in the form',
      preparer: () => undefined,
      cible: () => screen.getByLabelText('Mot de passe'),
    },
  ];
  it.each(ignorees)('is ignored $nom', ({ preparer, cible }) => {
    monter(
      <Saisie>
        <div role="dialog" aria-label="Confirmer">
          <input aria-label="Mot de passe" />
        </div>
      </Saisie>,
    );
    preparer();
    touche('Enter', { ctrlKey: true }, cible?.() ?? champ());
    expect(soumis).not.toHaveBeenCalled();
  });

  it('works in a form that is itself inside the modal dialog on top', () => {
    monter(
      <div role="dialog" aria-modal="true" aria-label="Payer">
        <Saisie />
      </div>,
    );
    touche('Enter', { ctrlKey: true });
    expect(soumis).toHaveBeenCalledOnce();
  });
});

describe('AvertirEnQuittant', () => {
  function Page({ actif }: { actif: boolean }) {
    return <AvertirEnQuittant actif={actif} />;
  }

  it('while active, asks before leaving with its own sentence and asks the browser before unloading', async () => {
    const routeur = monter(<Page actif />);
    const dechargement = new Event('beforeunload', { cancelable: true });
    dispatchEvent(dechargement);
    expect(dechargement.defaultPrevented).toBe(true);
    await act(() => routeur.navigate('/bons'));
    expect(question()?.textContent).toContain("Ce qui a été changé sur cette page n'est pas encore enregistré.");
    await choisir('Quitter sans enregistrer');
    expect(routeur.state.location.pathname).toBe('/bons');
  });

  it('while inactive, lets everything go', async () => {
    const routeur = monter(<Page actif={false} />);
    const dechargement = new Event('beforeunload', { cancelable: true });
    dispatchEvent(dechargement);
    expect(dechargement.defaultPrevented).toBe(false);
    await act(() => routeur.navigate('/bons'));
    expect(routeur.state.location.pathname).toBe('/bons');
  });
});

it('refuses a keyboard form outside the guard', () => {
  function Seule() {
    return <form ref={useFormulaireAuClavier()} />;
  }
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  expect(() => render(<Seule />)).toThrow("Le formulaire n'est pas sous la garde des saisies");
});

// @vitest-environment jsdom
// The page-wide behaviours: typed dates rewritten on leaving their field, refused forms brought into view,
// segmented choices as one Tab stop.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { formaterJourMois } from '../../domaine/socle';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { poserLHorloge } from '../horloge';
import { annoncerLaPhase } from '../session/raccourcis';
import { dateDepuisTexte, reecrireLesDates } from './dates';
import { unArretParGroupe } from './groupes';
import { suivreLesRefusDesFormulaires } from './refus';

beforeAll(chargerLeDomaineConstruit);
afterEach(cleanup);

describe('typed dates', () => {
  let desinstaller = () => {};
  beforeAll(() => {
    poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
    desinstaller = reecrireLesDates();
  });
  afterAll(() => {
    desinstaller();
    poserLHorloge(null);
  });

  function Echeance() {
    const [valeur, poserValeur] = useState('');
    return (
      <>
        <label>
          Échéance <input data-date value={valeur} onChange={(evenement) => poserValeur(evenement.target.value)} />
        </label>
        <label>
          Note <input value={valeur} readOnly />
        </label>
        <output>{valeur}</output>
      </>
    );
  }

  const cas = [
    { tape: '09112026', lu: '09/11/2026' },
    { tape: '9/11/26', lu: '09/11/2026' },
    { tape: '9 11 2026', lu: '09/11/2026' },
    { tape: '0911', lu: '09/11/2026' },
    { tape: '9/11', lu: '09/11/2026' },
    { tape: ' 9.11.2025 ', lu: '09/11/2025' },
    { tape: '31/02/2026', lu: '31/02/2026' },
    { tape: 'demain', lu: 'demain' },
  ];
  it.each(cas)('"$tape" reads "$lu" on leaving the field, and the form state has it', ({ tape, lu }) => {
    render(<Echeance />);
    const champ = screen.getByLabelText('Échéance') as HTMLInputElement;
    fireEvent.change(champ, { target: { value: tape } });
    act(() => {
      champ.focus();
      champ.blur();
    });
    expect(champ.value).toBe(lu);
    expect(screen.getByRole('status').textContent).toBe(lu);
  });

  it('leaves fields not marked as dates alone', () => {
    render(
      <label>
        Quantité <input defaultValue="0911" />
      </label>,
    );
    const champ = screen.getByLabelText('Quantité') as HTMLInputElement;
    act(() => {
      champ.focus();
      champ.blur();
    });
    expect(champ.value).toBe('0911');
  });

  it('reads with the year of today, which the domain knows from now on', () => {
    expect(dateDepuisTexte('0911')).toBe('2026-11-09');
    expect(formaterJourMois('2026-11-09')).toBe('09/11');
    expect(formaterJourMois('2025-11-09')).toBe('09/11/2025');
  });
});

describe('refused forms', () => {
  let desinstaller = () => {};
  const defilement = vi.fn();
  beforeEach(() => {
    vi.useFakeTimers();
    Element.prototype.scrollIntoView = defilement;
    defilement.mockReset();
    desinstaller = suivreLesRefusDesFormulaires();
  });
  afterEach(() => {
    desinstaller();
    vi.useRealTimers();
  });

  /** A form whose save answers later with `refus` under the quantity, or under the form. */
  function Formulaire({ refus }: { refus: { message: string; sousLeChamp: boolean } | null }) {
    const [erreur, poserErreur] = useState<typeof refus>(null);
    return (
      <form
        onSubmit={(evenement) => {
          evenement.preventDefault();
          poserErreur(null);
          setTimeout(() => poserErreur(refus), 400);
        }}
      >
        <div className="f">
          <label htmlFor="date">Date</label>
          <input id="date" type="hidden" name="jour" />
          <input id="quantite" disabled aria-label="Ancienne quantité" />
          <input id="litres" aria-label="Litres" />
          {erreur?.sousLeChamp && (
            <div className="help er" role="alert">
              {erreur.message}
            </div>
          )}
        </div>
        {erreur && !erreur.sousLeChamp && <p role="alert">{erreur.message}</p>}
        <button type="submit">Enregistrer</button>
      </form>
    );
  }
  const enregistrer = () => fireEvent.submit(screen.getByRole('button', { name: 'Enregistrer' }).closest('form')!);
  const horsDeVue = () =>
    vi.spyOn(Element.prototype, 'getBoundingClientRect').mockReturnValue({ top: 900, bottom: 920, left: 0, right: 100 } as DOMRect);

  it('puts the cursor in the first enabled field of the refused field group, without scrolling what is in view', async () => {
    render(<Formulaire refus={{ message: 'La quantité dépasse le reste du sommier.', sousLeChamp: true }} />);
    enregistrer();
    await act(() => vi.advanceTimersByTimeAsync(400));
    expect(document.activeElement).toBe(screen.getByLabelText('Litres'));
    expect(defilement).not.toHaveBeenCalled();
  });

  it('scrolls a hidden refusal to the middle of the view', async () => {
    const cadre = horsDeVue();
    render(<Formulaire refus={{ message: 'Le transporteur est désactivé.', sousLeChamp: false }} />);
    enregistrer();
    await act(() => vi.advanceTimersByTimeAsync(400));
    expect(defilement).toHaveBeenCalledExactlyOnceWith({ block: 'center' });
    expect(document.activeElement).toBe(document.body);
    cadre.mockRestore();
  });

  it('brings the very same refusal said again into view at the end of the wait', async () => {
    const cadre = horsDeVue();
    const refus = { message: 'Le transporteur est désactivé.', sousLeChamp: false };
    render(<Formulaire refus={refus} />);
    enregistrer();
    await act(() => vi.advanceTimersByTimeAsync(1_500));
    defilement.mockReset();
    enregistrer();
    await act(() => vi.advanceTimersByTimeAsync(1_499));
    expect(defilement).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(defilement).toHaveBeenCalledOnce();
    cadre.mockRestore();
  });

  it('shows nothing after a save that is accepted', async () => {
    render(<Formulaire refus={null} />);
    enregistrer();
    await act(() => vi.advanceTimersByTimeAsync(2_000));
    expect(defilement).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(document.body);
  });
});

describe('segmented choices', () => {
  let desinstaller = () => {};
  beforeEach(() => {
    annoncerLaPhase('ouverte');
    desinstaller = unArretParGroupe();
  });
  afterEach(() => {
    desinstaller();
    annoncerLaPhase(null);
  });

  function Choix({ libelles, desactive = [] }: { libelles: string[]; desactive?: string[] }) {
    const [choisi, poserChoisi] = useState<string | null>(null);
    return (
      <div className="seg" role="group" aria-label="Genre">
        {libelles.map((libelle) => (
          <button
            key={libelle}
            type="button"
            className={choisi === libelle ? 'on' : ''}
            aria-pressed={choisi === libelle}
            disabled={desactive.includes(libelle)}
            onClick={() => poserChoisi(libelle)}
          >
            {libelle}
          </button>
        ))}
      </div>
    );
  }
  const bouton = (nom: string) => screen.getByRole('button', { name: nom });
  const arrets = () => screen.getAllByRole('button').map((b) => b.tabIndex);
  const taper = (cle: string) => {
    act(() => void fireEvent.keyDown(document.activeElement!, { key: cle }));
    return (document.activeElement as HTMLElement).textContent;
  };

  it('is one Tab stop: the first enabled button, then the chosen one', async () => {
    render(<Choix libelles={['Poste', 'Téléphone', 'Tablette']} desactive={['Poste']} />);
    await act(() => Promise.resolve());
    expect(arrets()).toEqual([-1, 0, -1]);
    fireEvent.click(bouton('Tablette'));
    await act(() => Promise.resolve());
    expect(arrets()).toEqual([-1, -1, 0]);
  });

  it('moves by arrows through the enabled buttons, wrapping round, and takes the choice', () => {
    render(<Choix libelles={['Gasoil', 'Essence', 'Pétrole', 'Jet']} desactive={['Pétrole']} />);
    act(() => bouton('Gasoil').focus());
    expect(taper('ArrowLeft')).toBe('Jet');
    expect(bouton('Jet').getAttribute('aria-pressed')).toBe('true');
    expect(taper('ArrowRight')).toBe('Gasoil');
    expect(taper('ArrowDown')).toBe('Essence');
    expect(taper('ArrowDown')).toBe('Jet');
    expect(taper('End')).toBe('Jet');
    expect(taper('Home')).toBe('Gasoil');
  });

  it('goes to the next label starting with a typed letter, accents aside, wrapping round', () => {
    render(<Choix libelles={['Essence', 'Gasoil', 'Éthanol', 'Jet']} />);
    act(() => bouton('Gasoil').focus());
    expect(taper('e')).toBe('Éthanol');
    expect(taper('é')).toBe('Essence');
    expect(taper('E')).toBe('Éthanol');
    expect(taper('x')).toBe('Éthanol');
    expect(bouton('Éthanol').getAttribute('aria-pressed')).toBe('true');
  });

  it('leaves keys with Ctrl, already handled, or while the session is not open', () => {
    render(<Choix libelles={['Gasoil', 'Essence']} />);
    act(() => bouton('Gasoil').focus());
    act(() => void fireEvent.keyDown(bouton('Gasoil'), { key: 'ArrowRight', ctrlKey: true }));
    annoncerLaPhase('verrouille');
    expect(taper('ArrowRight')).toBe('Gasoil');
    annoncerLaPhase('ouverte');
    bouton('Gasoil').addEventListener('keydown', (evenement) => evenement.preventDefault(), { once: true });
    expect(taper('ArrowRight')).toBe('Gasoil');
    expect(bouton('Gasoil').getAttribute('aria-pressed')).toBe('false');
  });
});

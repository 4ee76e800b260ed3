// @vitest-environment jsdom
// The questions before a weighty gesture and before a cancellation: what keeps them open, what closes them.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { ChampSuggestions } from '../../design/choix/ChampSuggestions';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { Dialogue } from './dialogue';
import { Question } from './Question';
import { QuestionAvecMotif } from './QuestionAvecMotif';

beforeAll(chargerLeDomaineConstruit);
afterEach(cleanup);

const refus = new EcritureRefusee({ code: 'deja_annule', message: 'Ce règlement est déjà annulé.', aFaire: 'Rechargez la fiche.' });

function poserLaQuestion(confirmer: () => unknown, contenu?: React.ReactNode) {
  const surFermeture = vi.fn();
  render(
    <Question
      id="q"
      titre="Supprimer le camion RC 4521 A ?"
      explication="Il disparaît de la liste."
      libelleGarder="Garder le camion"
      libelleConfirmer="Supprimer le camion"
      confirmer={confirmer as () => string}
      surFermeture={surFermeture}
    >
      {contenu}
    </Question>,
  );
  return surFermeture;
}

/** Lets the confirmation's promise settle. */
const laisserFinir = () => act(async () => undefined);

describe('Dialogue', () => {
  it('closes on a press on the veil through surVoile when given, and on Esc through surFermeture', () => {
    const surFermeture = vi.fn();
    const surVoile = vi.fn();
    render(
      <Dialogue id="d" titre="Payer" explication="Facture F-1." surFermeture={surFermeture} surVoile={surVoile}>
        <button type="button">Annuler</button>
      </Dialogue>,
    );
    fireEvent.mouseDown(screen.getByRole('dialog').parentElement!);
    expect([surVoile.mock.calls.length, surFermeture.mock.calls.length]).toEqual([1, 0]);
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect([surVoile.mock.calls.length, surFermeture.mock.calls.length]).toEqual([1, 1]);
  });
});

describe('Question', () => {
  it('opens as a modal dialog named by its title, the keep button holding the focus', () => {
    poserLaQuestion(() => undefined);
    const dialogue = screen.getByRole('dialog', { name: 'Supprimer le camion RC 4521 A ?' });
    expect(dialogue.getAttribute('aria-modal')).toBe('true');
    expect(dialogue).toHaveProperty('textContent', expect.stringContaining('Il disparaît de la liste.'));
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Garder le camion' }));
  });

  const fermetures: Array<{ nom: string; fermer: () => void }> = [
    { nom: 'Esc anywhere', fermer: () => fireEvent.keyDown(document.body, { key: 'Escape' }) },
    { nom: 'the keep button', fermer: () => fireEvent.click(screen.getByRole('button', { name: 'Garder le camion' })) },
    { nom: 'a press on the veil', fermer: () => fireEvent.mouseDown(screen.getByRole('dialog').parentElement!) },
  ];
  it.each(fermetures)('closes on $nom without confirming', ({ fermer }) => {
    const confirmer = vi.fn();
    const surFermeture = poserLaQuestion(confirmer);
    fermer();
    expect(surFermeture).toHaveBeenCalledOnce();
    expect(confirmer).not.toHaveBeenCalled();
  });

  it('stays open on a press inside the box', () => {
    const surFermeture = poserLaQuestion(() => undefined);
    fireEvent.mouseDown(screen.getByRole('dialog'));
    expect(surFermeture).not.toHaveBeenCalled();
  });

  const echecs: Array<{ nom: string; confirmer: () => unknown; affiche: string }> = [
    { nom: 'a message answered', confirmer: () => 'Le mot de passe ne correspond pas.', affiche: 'Le mot de passe ne correspond pas.' },
    { nom: 'a refused write', confirmer: () => Promise.reject(refus), affiche: 'Ce règlement est déjà annulé. Rechargez la fiche.' },
    { nom: 'another failure', confirmer: () => Promise.reject(new Error('Réseau absent')), affiche: 'Réseau absent' },
  ];
  it.each(echecs)('shows $nom as an alert and stays open, ready to confirm again', async ({ confirmer, affiche }) => {
    const surFermeture = poserLaQuestion(confirmer);
    fireEvent.click(screen.getByRole('button', { name: 'Supprimer le camion' }));
    await laisserFinir();
    expect(screen.getByRole('alert').textContent).toBe(affiche);
    expect(surFermeture).not.toHaveBeenCalled();
    expect(screen.getByRole('button', { name: 'Supprimer le camion' })).toHaveProperty('disabled', false);
  });

  it('runs one confirmation at a time, then closes', async () => {
    let finir = () => {};
    const confirmer = vi.fn(() => new Promise<void>((fini) => (finir = fini)));
    const surFermeture = poserLaQuestion(confirmer);
    const bouton = screen.getByRole('button', { name: 'Supprimer le camion' });
    fireEvent.click(bouton);
    fireEvent.click(bouton);
    await laisserFinir();
    expect(bouton).toHaveProperty('disabled', true);
    expect(confirmer).toHaveBeenCalledOnce();
    finir();
    await laisserFinir();
    expect(surFermeture).toHaveBeenCalledOnce();
  });

  it('with extra content leaves the focus to it, and confirms on Enter in its field', async () => {
    const confirmer = vi.fn();
    const surFermeture = poserLaQuestion(confirmer, <input aria-label="Mot de passe" />);
    expect(document.activeElement).not.toBe(screen.getByRole('button', { name: 'Garder le camion' }));
    fireEvent.keyDown(screen.getByLabelText('Mot de passe'), { key: 'Enter' });
    await laisserFinir();
    expect(confirmer).toHaveBeenCalledOnce();
    expect(surFermeture).toHaveBeenCalledOnce();
  });

  it('closes only the question on top on Esc, and gives the focus back where it was', () => {
    const dessous = vi.fn();
    const dessus = vi.fn();
    const { rerender } = render(
      <Question id="a" titre="A ?" explication="a" libelleGarder="Garder A" libelleConfirmer="A" confirmer={() => undefined} surFermeture={dessous} />,
    );
    const garderA = screen.getByRole('button', { name: 'Garder A' });
    rerender(
      <>
        <Question id="a" titre="A ?" explication="a" libelleGarder="Garder A" libelleConfirmer="A" confirmer={() => undefined} surFermeture={dessous} />
        <Question id="b" titre="B ?" explication="b" libelleGarder="Garder B" libelleConfirmer="B" confirmer={() => undefined} surFermeture={dessus} />
      </>,
    );
    const evenement = new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true });
    document.body.dispatchEvent(evenement);
    expect(dessus).toHaveBeenCalledOnce();
    expect(dessous).not.toHaveBeenCalled();
    expect(evenement.defaultPrevented).toBe(true);
    rerender(
      <Question id="a" titre="A ?" explication="a" libelleGarder="Garder A" libelleConfirmer="A" confirmer={() => undefined} surFermeture={dessous} />,
    );
    expect(document.activeElement).toBe(garderA);
  });

  it('leaves an Esc in an open picker to the picker: the list closes, the question stays', () => {
    function Suggestions() {
      const [valeur, poserValeur] = useState('');
      const options = [{ valeur: 'coyah', libelle: 'Coyah' }];
      return <ChampSuggestions id="s" valeur={valeur} onChange={poserValeur} suggestions={options} aria-label="Station" />;
    }
    const surFermeture = poserLaQuestion(() => undefined, <Suggestions />);
    const champ = screen.getByRole('combobox', { name: 'Station' });
    act(() => champ.focus());
    fireEvent.keyDown(champ, { key: 'ArrowDown' });
    expect(champ.getAttribute('aria-expanded')).toBe('true');
    fireEvent.keyDown(champ, { key: 'Escape' });
    expect(champ.getAttribute('aria-expanded')).toBe('false');
    expect(surFermeture).not.toHaveBeenCalled();
    fireEvent.keyDown(champ, { key: 'Escape' });
    expect(surFermeture).toHaveBeenCalledOnce();
  });
});

describe('QuestionAvecMotif', () => {
  function poserLaQuestionAvecMotif(confirmer: (motif: string) => unknown) {
    const surFermeture = vi.fn();
    render(
      <QuestionAvecMotif
        id="annulation"
        titre="Annuler la charge de 250 000 GNF ?"
        explication="Elle sort du résultat de son mois."
        libelleGarder="Garder la charge"
        libelleConfirmer="Annuler la charge"
        motifManquant="Dites pourquoi la charge est annulée."
        exemple="saisie deux fois, mauvais montant"
        confirmer={confirmer}
        surFermeture={surFermeture}
        messageDEchec="La charge n'a pas pu être annulée sur cet appareil. Réessayez."
      />,
    );
    return surFermeture;
  }
  const motif = () => screen.getByLabelText('Motif') as HTMLTextAreaElement;
  const confirmer = () => fireEvent.click(screen.getByRole('button', { name: 'Annuler la charge' }));

  it('asks for a reason in a two-line field showing the example, the keep button focused', () => {
    poserLaQuestionAvecMotif(() => undefined);
    expect(motif().rows).toBe(2);
    expect(motif().placeholder).toBe('saisie deux fois, mauvais montant');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Garder la charge' }));
  });

  it('refuses a blank reason, and runs with the trimmed one, then closes', async () => {
    const annuler = vi.fn();
    const surFermeture = poserLaQuestionAvecMotif(annuler);
    fireEvent.change(motif(), { target: { value: '   ' } });
    confirmer();
    await laisserFinir();
    expect(screen.getByRole('alert').textContent).toBe('Dites pourquoi la charge est annulée.');
    expect(annuler).not.toHaveBeenCalled();
    fireEvent.change(motif(), { target: { value: '  saisie deux fois \n' } });
    confirmer();
    await laisserFinir();
    expect(annuler).toHaveBeenCalledExactlyOnceWith('saisie deux fois');
    expect(surFermeture).toHaveBeenCalledOnce();
  });

  const echecs = [
    { nom: 'a refused write shows its reason', erreur: refus, affiche: 'Ce règlement est déjà annulé. Rechargez la fiche.' },
    { nom: 'another failure shows the screen sentence', erreur: new Error('disque plein'), affiche: "La charge n'a pas pu être annulée sur cet appareil. Réessayez." },
  ];
  it.each(echecs)('$nom and stays open', async ({ erreur, affiche }) => {
    const surFermeture = poserLaQuestionAvecMotif(() => Promise.reject(erreur));
    fireEvent.change(motif(), { target: { value: 'doublon' } });
    confirmer();
    await laisserFinir();
    expect(screen.getByRole('alert').textContent).toBe(affiche);
    expect(surFermeture).not.toHaveBeenCalled();
  });
});

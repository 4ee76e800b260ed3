// @vitest-environment jsdom
// The step trail: each state's key and word, the current step, the joining lines, the gesture at the end.
import { cleanup, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { FilDEtapes, type EtapeDuFil } from './FilDEtapes';

afterEach(cleanup);

const ETAPES: EtapeDuFil[] = [
  { cle: 'a', nom: 'Complété', etat: 'fait' },
  { cle: 'b', nom: 'Sommier', etat: 'en-cours' },
  { cle: 'c', nom: 'Imprimé', etat: 'a-venir' },
  { cle: 'd', nom: 'Douane', etat: 'sans-objet' },
  { cle: 'e', nom: 'Bon de retour', etat: 'manque' },
];

const etapesDe = (nom: string) => within(screen.getByRole('navigation', { name: nom })).getAllByRole('listitem');

describe('FilDEtapes', () => {
  it('shows each state with its key and word, and marks the current step', () => {
    render(<FilDEtapes nom="Étapes du bon de livraison" etapes={ETAPES} />);
    const etapes = etapesDe('Étapes du bon de livraison');
    expect(etapes.map((e) => e.querySelector('.cle')?.textContent)).toEqual(['', '2', '3', '–', '!']);
    expect(etapes[0]?.querySelector('.cle svg')).not.toBeNull();
    expect(etapes.map((e) => e.querySelector('.nom')?.textContent)).toEqual(ETAPES.map((e) => e.nom));
    expect(etapes.map((e) => e.querySelector('.detail')?.textContent)).toEqual([
      'Fait',
      'En cours',
      'À venir',
      'Sans objet',
      'Papier manquant',
    ]);
    expect(etapes.map((e) => e.getAttribute('aria-current'))).toEqual([null, 'step', null, null, null]);
  });

  it('puts a given detail in place of the word, and joins a step to a done one in green', () => {
    render(
      <FilDEtapes
        nom="Étapes du voyage"
        etapes={[
          { cle: 'a', nom: 'Chargé', etat: 'fait', detail: '09/11' },
          { cle: 'b', nom: 'Douane', etat: 'sans-objet' },
          { cle: 'c', nom: 'Livré', etat: 'a-venir', detail: '40 000 L' },
        ]}
      />,
    );
    const etapes = etapesDe('Étapes du voyage');
    expect(etapes.map((e) => e.querySelector('.detail')?.textContent)).toEqual(['09/11', 'Sans objet', '40 000 L']);
    expect(etapes.map((e) => e.classList.contains('apres-fait'))).toEqual([false, true, false]);
  });

  it('ends with the next step’s gesture when given', () => {
    render(<FilDEtapes nom="Étapes" etapes={ETAPES} geste={<button>Choisir le sommier</button>} />);
    const fil = screen.getByRole('navigation', { name: 'Étapes' });
    expect(fil.lastElementChild?.textContent).toBe('Choisir le sommier');
  });
});

// @vitest-environment jsdom
// The icon table and how an icon is drawn and named.
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { Icone } from './Icone';
import { NOMS_D_ICONES } from './icones';

afterEach(cleanup);

/** The mock-ups' icons in their order, then the phone's menu tab. */
const NOMS_ATTENDUS = [
  'coche',
  'chevron-droite',
  'plus',
  'facture',
  'accueil',
  'cloche',
  'sans-reseau',
  'loupe',
  'clients',
  'camion',
  'situations',
  'sommiers',
  'alerte',
  'bon-commande',
  'reglement',
  'facture-controlee',
  'bon-livraison',
  'apporteur',
  'reglages',
  'importer',
  'charges',
  'receptions',
  'perequation',
  'referentiels',
  'horloge',
  'reseau',
  'chevron-gauche',
  'chevron-bas',
  'camion-route',
  'info',
  'citerne',
  'personne',
  'frais',
  'imprimante',
  'attention',
  'fleche-droite',
  'crayon-trait',
  'croix',
  'calendrier',
  'cadenas',
  'crayon',
  'document',
  'fleche-bas',
  'couches',
  'tri',
  'deconnexion',
  'fleche-haut',
  'bateau',
  'jauge',
  'moins-rond',
  'imprimante-barree',
  'calendrier-coche',
  'station',
  'fleche-gauche',
  'document-plus',
  'moins',
  'copier',
  'comparer',
  'telephone',
  'menu',
];

describe('Icone', () => {
  it('knows exactly the 60 names, in their order', () => {
    expect(NOMS_D_ICONES).toEqual(NOMS_ATTENDUS);
  });

  it('draws every icon as stroked paths on the 24 grid, with no fill', () => {
    const { container } = render(
      <>
        {NOMS_D_ICONES.map((nom) => (
          <Icone key={nom} nom={nom} />
        ))}
      </>,
    );
    const icones = [...container.querySelectorAll('svg')];
    expect(icones).toHaveLength(60);
    for (const svg of icones) {
      expect(svg.getAttribute('viewBox')).toBe('0 0 24 24');
      expect(svg.getAttribute('stroke-width')).toBe('1.8');
      expect(svg.getAttribute('fill')).toBe('none');
      expect(svg.getAttribute('stroke')).toBe('currentColor');
      expect(svg.getAttribute('stroke-linecap')).toBe('round');
      expect(svg.getAttribute('stroke-linejoin')).toBe('round');
      expect(svg.querySelectorAll('path').length).toBeGreaterThan(0);
    }
  });

  it('draws menu as three strokes from x 4 to 20 at y 6, 12 and 18', () => {
    const { container } = render(<Icone nom="menu" />);
    expect([...container.querySelectorAll('path')].map((p) => p.getAttribute('d'))).toEqual(['M4 6h16', 'M4 12h16', 'M4 18h16']);
  });

  it('is hidden from screen readers without a name, and an image named by its titre', () => {
    const { container } = render(
      <>
        <Icone nom="cloche" className="grande" />
        <Icone nom="cloche" titre="Alertes" />
      </>,
    );
    const [muette, nommee] = container.querySelectorAll('svg');
    expect(muette?.getAttribute('aria-hidden')).toBe('true');
    expect(muette?.getAttribute('class')).toBe('icone grande');
    expect(nommee?.hasAttribute('aria-hidden')).toBe(false);
    expect(screen.getAllByRole('img')).toEqual([nommee]);
    expect(screen.getByRole('img', { name: 'Alertes' })).toBe(nommee);
  });
});

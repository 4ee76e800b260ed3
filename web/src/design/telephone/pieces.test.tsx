// @vitest-environment jsdom
// The phone's building blocks: what each shows, which of them open a screen, and where the driver's call goes.
import { cleanup, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import type { ReactNode } from 'react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { Pastille } from '../Pastille';
import { Carte, Ligne, LigneAlerte, TitreCache, Tuile } from '.';

beforeAll(chargerLeDomaineConstruit);
afterEach(cleanup);

const rendre = (piece: ReactNode) => render(<MemoryRouter>{piece}</MemoryRouter>);

describe('TitreCache', () => {
  it('is the level-one heading, read by screen readers only', () => {
    rendre(<TitreCache titre="Sommiers" />);
    expect(screen.getByRole('heading', { level: 1, name: 'Sommiers' }).className).toBe('lu-seulement');
  });
});

describe('Tuile', () => {
  it.each([
    ['a value in GNF by default', { valeur: '1 250 000' }, 'Péréquation de juin1 250 000 GNF'],
    ['a value in the given unit', { valeur: '45 880', unite: 'L' }, 'Péréquation de juin45 880 L'],
    ['no figure without a value', {}, 'Péréquation de juin'],
  ])('shows %s', (_, valeur, texte) => {
    const { container } = rendre(<Tuile couleur="pe" titre="Péréquation de juin" {...valeur} />);
    expect(container.textContent).toBe(texte);
  });

  it('opens its list from anywhere on it, its lines and what stands on its right included', () => {
    rendre(
      <Tuile couleur="al" titre="Essence" valeur="900" unite="L" vers="/marketeur/sommiers?produit=essence" droite="Bas">
        <LigneAlerte ton="al">dont 3 en retard</LigneAlerte>
      </Tuile>,
    );
    const lien = screen.getByRole('link');
    expect(lien.getAttribute('href')).toBe('/marketeur/sommiers?produit=essence');
    expect(lien.textContent).toBe('EssenceBas900 Ldont 3 en retard');
    expect(lien.querySelector('.marque-du-chiffre.al')).not.toBeNull();
  });

  it('is no link without an address', () => {
    rendre(<Tuile couleur="ok" titre="Papiers à régler" />);
    expect(screen.queryByRole('link')).toBeNull();
  });
});

describe('LigneAlerte', () => {
  it.each([
    ['in the error colour by default', undefined, 'er'],
    ['in the alert colour when told', 'al' as const, 'al'],
  ])('says what is wrong in bold, %s', (_, ton, classe) => {
    const { container } = rendre(<LigneAlerte ton={ton}>2 écarts</LigneAlerte>);
    expect(container.firstElementChild?.className).toBe(`ligne-alerte ${classe}`);
    expect(container.querySelector('strong')?.textContent).toBe('2 écarts');
  });
});

describe('Carte and Ligne', () => {
  it('heads the card with its title and count and names the region after its title', () => {
    rendre(
      <Carte titre="Bons de livraison en cours" nombre={0}>
        <Ligne titre="Aucun bon de livraison" />
      </Carte>,
    );
    const carte = screen.getByRole('region', { name: 'Bons de livraison en cours' });
    expect(carte.querySelector('h2')?.textContent).toBe('Bons de livraison en cours');
    expect(carte.querySelector('.carte-nombre')?.textContent).toBe('0');
    expect(screen.queryByRole('link')).toBeNull();
  });

  it('opens its address with a chevron and puts the driver call outside the link', () => {
    rendre(
      <Ligne
        titre="KVR/26/037"
        sous="Doko · 3 jours"
        pastille={<Pastille ton="al">Retour attendu</Pastille>}
        vers="/marketeur/bons-de-livraison/b1"
        chauffeur={{ nom: 'Mamadou Diallo', telephone: '655 10 20 30' }}
      />,
    );
    const ligne = screen.getByRole('link', { name: /^KVR/ });
    const appel = screen.getByRole('link', { name: /^Appeler Mamadou Diallo/ });
    expect(ligne.getAttribute('href')).toBe('/marketeur/bons-de-livraison/b1');
    expect(ligne.textContent).toBe('KVR/26/037Retour attenduDoko · 3 jours');
    expect(ligne.querySelector('.ligne-chevron')).not.toBeNull();
    expect(appel.getAttribute('href')).toBe('tel:655102030');
    expect(ligne.contains(appel)).toBe(false);
  });

  it('bears neither chevron nor call button without an address or a driver number', () => {
    const { container } = rendre(<Ligne titre="KVR/26/040" chauffeur={{ nom: 'Sékou', telephone: null }} />);
    expect(screen.queryByRole('link')).toBeNull();
    expect(container.querySelector('.ligne-chevron')).toBeNull();
  });
});

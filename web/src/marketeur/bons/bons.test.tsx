// @vitest-environment jsdom
// The pieces every step of the note path shares: the header's number, pills and steps bar on each kind of
// device, and the cancellation question with what it says and writes.
import { act, cleanup, fireEvent, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { afficherAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { AnnulerLeBon } from './AnnulerLeBon';
import { EnTeteBon, type ProprietesEnTeteBon } from './EnTeteBon';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

describe('EnTeteBon', () => {
  const afficher = (proprietes: Omit<ProprietesEnTeteBon, 'phrase'>, emetteur = true) =>
    afficherAuBureau(
      <MemoryRouter>
        <EnTeteBon {...proprietes} phrase="Depuis le bon de commande n° 119." />
      </MemoryRouter>,
      { emetteur },
    );
  const texte = (nom: string) => screen.getByRole('navigation', { name: nom }).textContent;
  const numero = () => document.querySelector('.numero-du-bon')!.textContent;

  it.each([
    ['a foreseen number', { etape: 1, numero: 'KVR/26/037', prevu: true }, 'Bons de livraisonNouveau bon de livraison', 'KVR/26/037Numéro prévu'],
    ['a reserved number', { etape: 2, numero: 'KVR/26/037', bonId: 'b1' }, 'Bons de livraisonKVR/26/037', 'KVR/26/037Numéro réservé'],
    ['no pill on the third step', { etape: 3, numero: 'KVR/26/037', bonId: 'b1' }, 'Bons de livraisonKVR/26/037', 'KVR/26/037'],
    ['no number yet', { etape: 1, numero: null, bonId: 'b1' }, 'Bons de livraisonNouveau bon de livraison', 'Numéro à venir'],
  ] as const)('shows %s', (_, proprietes, fil, attendu) => {
    afficher(proprietes);
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Nouveau bon de livraison');
    expect(texte("Fil d'Ariane")).toBe(fil);
    expect(numero()).toBe(attendu);
  });

  it('ticks the earlier steps, which link back once the note is known, and names the third for the device', () => {
    afficher({ etape: 3, numero: null, bonId: 'b 1' }, false);
    expect(texte('Étapes du bon de livraison')).toBe('Compléter le bon de livraisonChoisir le sommier3Vérifier le bon de livraison');
    expect(screen.getByRole('link', { name: 'Compléter le bon de livraison' }).getAttribute('href')).toBe('/marketeur/bons-de-livraison/b%201/completer');
    expect(screen.getByRole('link', { name: 'Choisir le sommier' }).getAttribute('href')).toBe('/marketeur/bons-de-livraison/b%201/sommier');
    expect(screen.getByText('Vérifier le bon de livraison').closest('li')!.getAttribute('aria-current')).toBe('step');
    cleanup();
    afficher({ etape: 2, numero: null });
    expect(screen.queryByRole('link', { name: 'Compléter le bon de livraison' })).toBeNull();
    expect(texte('Étapes du bon de livraison')).toContain('3Vérifier et imprimer');
  });
});

describe('AnnulerLeBon', () => {
  const BON = { id: 'b1', numeroComplet: 'KVR/26/037', quantite_litres: 12000 };
  function poser(ecrire: () => Promise<unknown>, codeSommier: string | null = '4521') {
    const surFermeture = vi.fn();
    const surAnnulation = vi.fn();
    const { base } = afficherAuBureau(<AnnulerLeBon bon={BON} codeSommier={codeSommier} surFermeture={surFermeture} surAnnulation={surAnnulation} />);
    const ecritures = vi.fn((..._: unknown[]) => ecrire());
    base.ecrire = ecritures as never;
    return { surFermeture, surAnnulation, ecritures };
  }
  const confirmer = () => act(async () => fireEvent.click(screen.getByRole('button', { name: 'Annuler le bon de livraison' })));

  it('asks with the litres going back to the sommier, keeping the note under the focus, then cancels it and follows up', async () => {
    const { surFermeture, surAnnulation, ecritures } = poser(() => Promise.resolve({ alertes: [] }));
    const question = screen.getByRole('dialog', { name: 'Annuler le bon de livraison KVR/26/037 ?' });
    expect(question.textContent).toContain(
      'Ce bon de livraison n\'avancera plus. Son numéro reste dans la suite, marqué « annulé ». Les 12\u202F000 L reviennent au solde du sommier 4521.',
    );
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Garder le bon de livraison' }));
    await confirmer();
    expect(ecritures.mock.calls[0]![0]).toEqual([
      { table: 'bons_livraison', operation: 'PATCH', id: 'b1', donnees: { annule_le: '2026-11-09T10:52:00.000Z' } },
    ]);
    expect(surFermeture).toHaveBeenCalledOnce();
    expect(surAnnulation).toHaveBeenCalledOnce();
  });

  it.each([
    ['a refusal in its words', new EcritureRefusee({ code: 'bon_livre', message: 'Ce bon de livraison est livré.' }), 'Ce bon de livraison est livré.'],
    ['any other failure in its own sentence', new Error('disque plein'), "Le bon de livraison n'a pas pu être annulé sur cet appareil. Réessayez."],
  ])('stays open with %s', async (_, echec, message) => {
    const { surFermeture, surAnnulation } = poser(() => Promise.reject(echec), null);
    expect(screen.getByRole('dialog').textContent).not.toContain('reviennent au solde');
    await confirmer();
    expect(screen.getByRole('alert').textContent).toBe(message);
    expect(surFermeture).not.toHaveBeenCalled();
    expect(surAnnulation).not.toHaveBeenCalled();
  });
});

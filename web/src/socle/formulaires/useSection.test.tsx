// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useSection } from './useSection';

const ouvrir = (stockes: { bureau: string; nif: string }) => renderHook(({ s }) => useSection(s, ECHEC), { initialProps: { s: stockes } });

const ECHEC = "La section n'a pas pu être enregistrée.";

describe('a settings section', () => {
  it('shows what is stored until a field is typed in, and keeps what was typed when the row changes', () => {
    const section = ouvrir({ bureau: 'Kaloum', nif: '' });
    section.rerender({ s: { bureau: 'Matam', nif: '' } });
    expect(section.result.current.saisie.bureau).toBe('Matam');
    act(() => section.result.current.changer('bureau', 'Dixinn'));
    section.rerender({ s: { bureau: 'Ratoma', nif: '12' } });
    expect(section.result.current.saisie).toEqual({ bureau: 'Dixinn', nif: '12' });
  });

  it('puts a refusal on the column it names, any other failure in its own sentence, and clears both on a change', async () => {
    const section = ouvrir({ bureau: '', nif: '' });
    const refus = new EcritureRefusee({ code: 'nom_manquant', message: 'Donnez le nom.', champ: 'entete_nom' });
    await act(async () => section.result.current.sauver(() => Promise.reject(refus)));
    expect(section.result.current.erreur).toEqual({ champ: 'entete_nom', message: 'Donnez le nom.' });
    await act(async () => section.result.current.sauver(() => Promise.reject(new Error('disque plein'))));
    expect(section.result.current.erreur).toEqual({ champ: null, message: ECHEC });
    expect(section.result.current.enregistre).toBe(false);
    act(() => section.result.current.changer('nif', '1'));
    expect(section.result.current.erreur).toBeNull();
    await act(async () => section.result.current.sauver(() => Promise.resolve()));
    expect(section.result.current.enregistre).toBe(true);
  });
});

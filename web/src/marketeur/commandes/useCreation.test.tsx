// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { M } from '../adresses';
import { BON_PAS_CREE } from './textesDeLaFiche';
import { useCreation } from './useCreation';

const creerBon = vi.fn<(commandeId: string, choix: object) => Promise<string>>();
const naviguer = vi.fn();
vi.mock('../gestes', () => ({ useActionsMarketeur: () => ({ creerBon }) }));
vi.mock('react-router', () => ({ useNavigate: () => naviguer }));

beforeEach(() => {
  creerBon.mockReset();
  naviguer.mockReset();
});

describe('creating a note from the order card', () => {
  it('creates one note for two presses in the same instant, then opens its first step', async () => {
    let creer!: (id: string) => void;
    creerBon.mockReturnValue(new Promise((fait) => (creer = fait)));
    const { result } = renderHook(() => useCreation('c1'));
    let issues: Promise<boolean[]>;
    act(() => {
      issues = Promise.all([result.current.creer('s1', 16220), result.current.creer('s1', 16220)]);
    });
    expect(result.current.enCours).toBe(true);
    await act(async () => creer('b1'));
    expect(await issues!).toEqual([true, false]);
    expect(creerBon).toHaveBeenCalledTimes(1);
    expect(creerBon).toHaveBeenCalledWith('c1', { sommierId: 's1', quantiteLitres: 16220 });
    expect(naviguer).toHaveBeenCalledWith(M.bonCompleter('b1'));
    expect(result.current.enCours).toBe(false);
  });

  it.each([
    {
      cas: 'a refusal of the rules gives its message and field',
      echec: new EcritureRefusee({ code: 'depasse_le_solde', message: "Le sommier 4521 n'a que 16 220 L.", aFaire: 'Réduisez.', champ: 'quantite_litres' }),
      erreur: { message: "Le sommier 4521 n'a que 16 220 L.", champ: 'quantite_litres' },
    },
    { cas: 'any other failure says the note was not created here', echec: new Error('disque plein'), erreur: { message: BON_PAS_CREE } },
  ])('$cas, and lets a next press try again', async ({ echec, erreur }) => {
    creerBon.mockRejectedValueOnce(echec).mockResolvedValueOnce('b2');
    const { result } = renderHook(() => useCreation('c1'));
    await act(async () => expect(await result.current.creer('s1', 20000)).toBe(false));
    expect(result.current.erreur).toEqual(erreur);
    expect(naviguer).not.toHaveBeenCalled();
    await act(async () => expect(await result.current.creer('s1', 16220)).toBe(true));
    expect(result.current.erreur).toBeNull();
  });
});

// @vitest-environment jsdom
// The page's shared reads: one query and one computation for every component that follows them, started
// by the first and stopped with the last, computed again only when a source answers anew, and a failure
// that fails the reads built on it alone.
import { act, cleanup, render, renderHook, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BaseDEssai } from '../essais/baseDEssai';
import { FournisseurBase, useEtatDeLecture, useLecture, useRequete } from './lectures';
import { calcul, calculDuTravailleur, constante, enchainer, type Lecture, lignesDuTravailleur, requete } from './lecturesPartagees';

const BONS = 'SELECT * FROM bons_livraison';
const COMMANDES = 'SELECT * FROM bons_commande';

afterEach(cleanup);

/** `n` components following each read, under one base; the last values each saw. */
function suivre(lectures: Array<() => Lecture<unknown>>, n: number, base = new BaseDEssai()) {
  const wrapper = ({ children }: { children: ReactNode }) => <FournisseurBase base={base}>{children}</FournisseurBase>;
  const rendus = Array.from({ length: n }, () =>
    renderHook(() => lectures.map((lecture) => useEtatDeLecture(lecture())), { wrapper }),
  );
  return { base, rendus, actives: () => base.observations.filter((o) => o.active).map((o) => o.sql) };
}

describe('a shared read', () => {
  it('runs one query and one computation for every component, again only when a source answers anew', () => {
    const calculer = vi.fn((bons: { id: string }[], commandes: unknown[]) => ({ bons: bons.length, commandes: commandes.length }));
    const total = () => calcul('total', [requete<{ id: string }>(BONS), requete(COMMANDES)], calculer);
    const { base, rendus, actives } = suivre([total, () => requete(BONS)], 3);
    expect(actives()).toEqual([BONS, COMMANDES]);
    expect(rendus[0]!.result.current[0]).toEqual({ pret: false, erreur: null });

    base.repondre([], [{ id: 'b1' }], BONS);
    expect(calculer).not.toHaveBeenCalled();
    base.repondre([], [], COMMANDES);
    expect(calculer).toHaveBeenCalledTimes(1);
    const [premier] = rendus.map((r) => r.result.current[0]);
    expect(premier).toEqual({ pret: true, valeur: { bons: 1, commandes: 0 }, erreur: null });
    // Every component holds the very same value.
    for (const r of rendus) expect(r.result.current[0]).toBe(premier);

    base.repondre([], [{ id: 'b1' }, { id: 'b2' }], BONS);
    expect(calculer).toHaveBeenCalledTimes(2);
    expect(rendus[2]!.result.current[0]).toMatchObject({ valeur: { bons: 2, commandes: 0 } });
    expect(rendus[1]!.result.current[1]).toMatchObject({ valeur: [{ id: 'b1' }, { id: 'b2' }] });
  });

  it('stops its queries when its last component leaves, and starts anew for the next', () => {
    const total = () => calcul('total', [requete(BONS)], (bons) => bons.length);
    const { base, rendus, actives } = suivre([total], 2);
    rendus[0]!.unmount();
    expect(actives()).toEqual([BONS]);
    rendus[1]!.unmount();
    expect(actives()).toEqual([]);
    // A late answer of the stopped query reaches nobody.
    base.repondre([], [{ id: 'b1' }], BONS);

    const apres = suivre([total], 1, base);
    expect(apres.actives()).toEqual([BONS]);
    expect(apres.rendus[0]!.result.current[0]).toEqual({ pret: false, erreur: null });
  });

  it('keeps one read per key: another parameter is another read', () => {
    const duClient = (client: string) => () => requete('SELECT * FROM clients WHERE id = ?', [client]);
    const { actives } = suivre([duClient('c1'), duClient('c2'), duClient('c1')], 2);
    expect(actives()).toHaveLength(2);
  });

  it('names two worker reads alike exactly when the worker is asked the same', () => {
    const bons = lignesDuTravailleur(BONS);
    const lectures = [
      calculDuTravailleur('f', bons, 'a'),
      calculDuTravailleur('f', lignesDuTravailleur(BONS), 'a'),
      calculDuTravailleur('f', bons, 'b'),
      calculDuTravailleur('f', bons, ['a']),
      calculDuTravailleur('f', lignesDuTravailleur(BONS, ['a'])),
      calculDuTravailleur('f', lignesDuTravailleur(COMMANDES), 'a'),
      calculDuTravailleur('g', bons, 'a'),
      calculDuTravailleur('f', calculDuTravailleur('f', bons), 'a'),
      calculDuTravailleur('f', { requete: BONS, parametres: [] }, 'a'),
    ];
    for (const une of lectures) {
      for (const autre of lectures) {
        const memeDemande = JSON.stringify(une.description) === JSON.stringify(autre.description);
        expect(une.cle === autre.cle, `${une.cle} / ${autre.cle}`).toBe(memeDemande);
      }
    }
  });

  it('fails with its source or its computation, and the reads beside it go on', () => {
    const total = () =>
      calcul('total', [requete<{ litres: number }>(BONS)], (bons) => {
        if (bons.length > 1) throw new Error('memory access out of bounds');
        return bons.length;
      });
    const deux = () => calcul('deux', [total()], (n) => n * 2);
    const { base, rendus } = suivre([total, deux, () => requete(COMMANDES)], 1);
    const etats = () => rendus[0]!.result.current;
    base.repondre([], [{ litres: 1 }], BONS);
    base.repondre([], [], COMMANDES);
    expect(etats().map((e) => e.pret)).toEqual([true, true, true]);

    base.repondre([], [{ litres: 1 }, { litres: 2 }], BONS);
    expect(etats()[0]!.erreur?.message).toBe('memory access out of bounds');
    expect(etats()[1]!.erreur?.message).toBe('memory access out of bounds');
    expect(etats()[2]).toMatchObject({ pret: true, valeur: [] });

    // The next answer computes again.
    base.repondre([], [], BONS);
    expect(etats()[1]).toMatchObject({ pret: true, valeur: 0 });

    base.echouer([], 'no such table: bons_commande', COMMANDES);
    expect(etats()[2]!.erreur?.message).toBe('no such table: bons_commande');
  });

  it('useLecture throws the failure to the screen that reads it', () => {
    const base = new BaseDEssai();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    function Ecran() {
      const { valeur } = useLecture(calcul('longueur', [requete(BONS)], (bons) => bons.length));
      return <p>{valeur}</p>;
    }
    expect(() => {
      render(
        <FournisseurBase base={base}>
          <Ecran />
        </FournisseurBase>,
      );
      base.echouer([], 'database disk image is malformed', BONS);
    }).toThrow('database disk image is malformed');
    expect(screen.queryByRole('paragraph')).toBeNull();
  });
});

describe('a chained read', () => {
  const DERNIERE = 'SELECT * FROM situations_sgp ORDER BY date_situation DESC LIMIT 1';
  const LIGNES = 'SELECT * FROM lignes_situation_sgp WHERE situation_id = ?';
  const lignesDeLaDerniere = () =>
    enchainer('lignesDeLaDerniere', requete<{ id: string }>(DERNIERE), ([situation]) =>
      situation ? requete(LIGNES, [situation.id]) : constante([]),
    );

  it('follows the read its first read names, and leaves the one before', () => {
    const { base, rendus, actives } = suivre([lignesDeLaDerniere], 2);
    const etat = () => rendus[1]!.result.current[0];
    base.repondre([], [], DERNIERE);
    expect(etat()).toMatchObject({ pret: true, valeur: [] });

    base.repondre([], [{ id: 'p1' }], DERNIERE);
    expect(etat()).toEqual({ pret: false, erreur: null });
    base.repondre(['p1'], [{ id: 'l1' }], LIGNES);
    expect(etat()).toMatchObject({ pret: true, valeur: [{ id: 'l1' }] });

    base.repondre([], [{ id: 'p2' }], DERNIERE);
    expect(actives()).toEqual([DERNIERE, LIGNES]);
    expect(base.observations.filter((o) => o.active)[1]!.parametres).toEqual(['p2']);
    act(() => rendus.forEach((r) => r.unmount()));
    expect(actives()).toEqual([]);
  });
});

describe('useRequete', () => {
  it('shares one live query between the components that ask the same', () => {
    const { base } = suivre([], 0);
    const wrapper = ({ children }: { children: ReactNode }) => <FournisseurBase base={base}>{children}</FournisseurBase>;
    const a = renderHook(() => useRequete(BONS), { wrapper });
    const b = renderHook(() => useRequete(BONS), { wrapper });
    expect(base.observations).toHaveLength(1);
    base.repondre([], [{ id: 'b1' }], BONS);
    expect(a.result.current.lignes).toBe(b.result.current.lignes);
  });
});

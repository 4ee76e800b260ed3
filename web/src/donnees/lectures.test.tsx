// @vitest-environment jsdom
// The hooks screens read through, over a `BaseLocale` whose live queries answer when the test says.
import { renderHook } from '@testing-library/react';
import { beforeAll, describe, expect, it } from 'vitest';
import type { Ligne } from '../domaine';
import { rendre } from '../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../essais/domaine';
import { useBase, useEnvoisEnAttente, useEtatSynchro, useLigne, useParId, useRequete } from './lectures';

beforeAll(chargerLeDomaineConstruit);

describe('useBase', () => {
  it('refuses to be read outside its provider', () => {
    expect(() => renderHook(() => useBase())).toThrow("La base locale n'est pas ouverte");
  });
});

describe('useRequete', () => {
  const SQL = 'SELECT * FROM clients WHERE ville = ?';

  it('never shows the rows of the previous query while the new one runs', () => {
    const { base, result, rerender } = rendre(({ ville }) => useRequete(SQL, [ville]), { ville: 'Conakry' });
    expect(result.current).toEqual({ lignes: [], pret: false });
    base.repondre(['Conakry'], [{ id: 'c1' }]);
    expect(result.current).toEqual({ lignes: [{ id: 'c1' }], pret: true });

    rerender({ ville: 'Kindia' });
    expect(result.current).toEqual({ lignes: [], pret: false });
    expect(base.observations.map((o) => o.active)).toEqual([false, true]);
    // A late answer of the stopped query changes nothing.
    base.repondre(['Conakry'], [{ id: 'c2' }]);
    expect(result.current).toEqual({ lignes: [], pret: false });
    base.repondre(['Kindia'], [{ id: 'c3' }]);
    expect(result.current).toEqual({ lignes: [{ id: 'c3' }], pret: true });
  });

  it('runs again only when the SQL or the parameters change, not at each render', () => {
    const { base, rerender } = rendre(({ ville }) => useRequete(SQL, [ville]), { ville: 'Conakry' });
    rerender({ ville: 'Conakry' });
    rerender({ ville: 'Conakry' });
    expect(base.observations).toHaveLength(1);
  });
});

describe('useLigne', () => {
  const cas: Array<{ nom: string; id: string | null; lignes?: Ligne[]; attendu: Ligne | null | undefined }> = [
    { nom: 'while reading', id: 'c1', attendu: undefined },
    { nom: 'absent', id: 'c1', lignes: [], attendu: null },
    { nom: 'found', id: 'c1', lignes: [{ id: 'c1', nom: 'Keroval' }], attendu: { id: 'c1', nom: 'Keroval' } },
    { nom: 'a missing id', id: null, lignes: [], attendu: null },
  ];
  it.each(cas)('answers $nom', ({ id, lignes, attendu }) => {
    const { base, result } = rendre(() => useLigne('clients', id), undefined);
    expect(base.observations[0]).toMatchObject({ sql: 'SELECT * FROM "clients" WHERE id = ?', parametres: [id] });
    if (lignes) base.repondre([id], lignes);
    expect(result.current).toEqual(attendu);
  });

  it('refuses a name that is not a table of the catalogue', () => {
    expect(() => rendre(() => useLigne('clients" WHERE 1 --', 'c1'), undefined)).toThrow('Nom invalide : clients" WHERE 1 --');
  });
});

describe('the synchronisation hooks', () => {
  it('follow the state and the pending lots', () => {
    const etat = rendre(() => useEtatSynchro(), undefined);
    expect(etat.result.current.enLigne).toBe(false);
    etat.base.changerLEtat({ enLigne: true });
    expect(etat.result.current.enLigne).toBe(true);

    const envois = rendre(() => useEnvoisEnAttente(), undefined);
    expect(envois.result.current).toEqual([]);
    const lots = [{ lot: '3', ecritures: [], saisiLe: '2026-11-09T10:52:00.000Z' }];
    envois.base.pousserLesEnvois(lots);
    expect(envois.result.current).toEqual(lots);
  });

  it('useParId maps the rows by id, again only when the rows change', () => {
    const lignes = [{ id: 'a', n: 1 }, { id: 'b', n: 2 }];
    const { result, rerender } = rendre(({ lignes }) => useParId(lignes), { lignes });
    const premiere = result.current;
    expect(premiere.get('b')).toEqual({ id: 'b', n: 2 });
    rerender({ lignes });
    expect(result.current).toBe(premiere);
  });
});

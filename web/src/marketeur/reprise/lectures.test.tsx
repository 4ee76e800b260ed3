// @vitest-environment jsdom
// The take-over reads the notes and received invoices in the worker: the page receives their keys and
// the note imports grouped, never the tables' rows.
import { act, cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { useConnuPourLaReprise, useReprisesDeBons } from './lectures';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

type Base = ReturnType<typeof rendreAuBureau>['base'];
const surLaPage = (base: Base, table: string) =>
  base.observations.filter((o) => !o.duTravailleur && o.sql.includes(`FROM ${table}`) && !o.sql.includes('"appel"'));

describe('useReprisesDeBons', () => {
  it('groups the notes taken over in the worker, most recent import first', () => {
    const { base, result } = rendreAuBureau(useReprisesDeBons);
    expect(result.current.pret).toBe(false);
    expect(surLaPage(base, 'bons_livraison')).toEqual([]);
    base.repondre([], [
      { reprise_id: 'a', repris_le: '2026-10-01T08:00:00Z', annee: 2026, numero: 4, prefixe: 'KVR', cite: 0 },
      { reprise_id: 'b', repris_le: '2026-11-01T08:00:00Z', annee: 2026, numero: 9, prefixe: 'KVR', cite: 1 },
    ], 'reprise_id IS NOT NULL');
    expect(result.current).toEqual({
      pret: true,
      reprises: [
        { id: 'b', nombre: 1, le: '2026-11-01T08:00:00Z', premier: 'KVR/26/009', dernier: 'KVR/26/009', citee: true },
        { id: 'a', nombre: 1, le: '2026-10-01T08:00:00Z', premier: 'KVR/26/004', dernier: 'KVR/26/004', citee: false },
      ],
    });
  });
});

describe('useConnuPourLaReprise', () => {
  it('is null until every read is in, the existing numbers coming as keys from the worker', () => {
    const correspondances = { clients: { 'diallo et fils': 'creer' } };
    const { base, result } = rendreAuBureau(() => useConnuPourLaReprise(correspondances));
    expect(result.current).toBeNull();
    expect([...surLaPage(base, 'bons_livraison'), ...surLaPage(base, 'factures_recues')]).toEqual([]);
    const lignes = (sql: string) =>
      sql.includes('FROM bons_livraison')
        ? [{ annee: 2026, numero: 5 }]
        : sql.includes('FROM factures_recues')
          ? [{ emetteur: 'sonap', numero: 'F-12' }]
          : sql.includes('FROM clients')
            ? [{ id: 'c1', nom: 'Kaloum Énergie' }]
            : [];
    act(() => base.observations.filter((o) => o.active && !o.sql.startsWith('{')).forEach((o) => o.surResultat(lignes(o.sql))));
    expect(result.current).toMatchObject({
      bonsExistants: ['2026/5'],
      facturesExistantes: ['SONAP|F-12'],
      clients: [{ id: 'c1', nom: 'Kaloum Énergie', destination_id: null }],
      nomsDeClients: ['kaloum energie'],
      correspondances,
    });
  });
});

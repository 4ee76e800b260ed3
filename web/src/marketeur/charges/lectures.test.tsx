// @vitest-environment jsdom
// The result's charges are computed in the worker over the notes, bringers, received invoices and typed
// charges; the page waits for the worker's answer and never reads those tables itself.
import { cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { useChargesDuResultat } from './lectures';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

const LOYER = { id: 'c1', genre: 'frais', libelle: 'Loyer', montant: 1500000, moisDeLaCharge: '2026-11', saisie: true };

describe('useChargesDuResultat', () => {
  it('is ready once the worker answers, without reading the tables on the page', () => {
    const { base, result } = rendreAuBureau(useChargesDuResultat);
    expect(result.current).toEqual({ charges: [], pret: false });
    const lues = base.observations.filter((o) => !o.duTravailleur).map((o) => o.sql);
    expect(lues.filter((sql) => sql.includes('FROM charges') && !sql.includes('"appel"'))).toEqual([]);
    base.repondre([], [LOYER], '"appel":"chargesDuResultat"');
    expect(result.current).toEqual({ charges: [LOYER], pret: true });
  });
});

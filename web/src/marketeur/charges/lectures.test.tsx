// @vitest-environment jsdom
// The result's charges over a local database whose live queries answer when the test says: ready once
// the charges, the notes and the received invoices are read, without waiting for the bringers' names.
import { cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { ABONNE_DU_BUREAU, rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { useChargesDuResultat } from './lectures';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

const BON_LIVRE = {
  id: 'b1',
  numero: 1,
  annee: 2026,
  prefixe: 'KVR',
  date_bon: '2026-11-03',
  quantite_litres: 40000,
  apporteur_id: 'p1',
  apporteur_par_litre: 5000,
  livre_signe_le: '2026-11-05T08:00:00Z',
  annule_le: null,
};
const LOYER = { id: 'c1', genre: 'frais', libelle: 'Loyer', montant: 1500000, rattachement: 'mois', mois: '2026-11', date_charge: '2026-11-09', annule_le: null };

/** The three reads the list waits for. */
const LECTURES: Record<string, (base: BaseDEssai) => void> = {
  charges: (base) => base.repondre([], [LOYER], 'SELECT * FROM charges ORDER BY'),
  bons: (base) => {
    base.repondre([], [BON_LIVRE], 'FROM bons_livraison');
    base.repondre([ABONNE_DU_BUREAU], [], 'FROM reglages_marketeur');
  },
  factures: (base) => {
    base.repondre([], [{ id: 'f1', emetteur: 'SGP', numero: 'S-1', objet: null, datee_du: '2026-11-03', montant: 900000 }], 'FROM factures_recues');
    base.repondre([], [], 'FROM paiements_factures');
  },
};

describe('useChargesDuResultat', () => {
  it.each(Object.keys(LECTURES))('is not ready while %s is not read', (attendue) => {
    const { base, result } = rendreAuBureau(useChargesDuResultat);
    for (const [nom, repondre] of Object.entries(LECTURES)) if (nom !== attendue) repondre(base);
    expect(result.current).toEqual({ charges: [], pret: false });
    LECTURES[attendue]!(base);
    expect(result.current.pret).toBe(true);
  });

  it('names a bringer by an empty text until the bringers are read', () => {
    const { base, result } = rendreAuBureau(useChargesDuResultat);
    for (const repondre of Object.values(LECTURES)) repondre(base);
    const libelles = () => result.current.charges.map((c) => `${c.id} ${c.libelle}`);
    expect(libelles()).toEqual(['commission:b1 ', 'facture:f1 SGP', 'c1 Loyer']);
    base.repondre([], [{ id: 'p1', nom: 'Alpha Diallo' }], 'FROM apporteurs');
    expect(libelles()).toEqual(['commission:b1 Alpha Diallo', 'facture:f1 SGP', 'c1 Loyer']);
  });
});

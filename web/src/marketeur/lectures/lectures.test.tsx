// @vitest-environment jsdom
// The marketer's shared reads over a local database whose live queries answer when the test says: when
// each is ready, what the domain adds to the rows, and the gaps with the depot operator.
import { cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { ABONNE_DU_BUREAU, rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { useEcartsSgp, useFacturesRecuesLues, useMiseEnServicePassee, useSommiers } from './index';

const ABONNE = ABONNE_DU_BUREAU;

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

const rendre = rendreAuBureau;

const reglages = (colonnes: object = {}) => ({ id: ABONNE, prefixe_bons: 'KVR', seuil_ecart_sgp_litres: 50, retour_en_retard_jours: 7, ...colonnes });
const bon = (id: string, colonnes: object) => ({
  id,
  numero: null,
  annee: null,
  prefixe: null,
  sommier_id: 's1',
  bon_commande_id: null,
  quantite_litres: 30000,
  produit_id: 'essence',
  annule_le: null,
  charge_le: null,
  imprime_le: null,
  ...colonnes,
});

describe('useSommiers', () => {
  const BONS = [
    bon('b-ancien', { numero: 36, annee: 2026, imprime_le: '2026-11-02T08:00:00Z' }),
    bon('b-prepare', {}),
    bon('b-recent', { numero: 37, annee: 2026, prefixe: 'AB', imprime_le: '2026-11-03T08:00:00Z' }),
  ];

  it('counts the litres of a note prepared on a phone, not yet numbered, as leaving its sommier', () => {
    const { base, result } = rendre(() => useSommiers());
    base.repondre([], [{ id: 's1', code: '4521', reception_id: 'r1', quantite_litres: 100000 }], 'FROM sommiers ORDER BY code');
    base.repondre([], [{ id: 'r1', bateau: 'MT Kaloum', arrivee_le: '2026-10-02' }], 'FROM receptions');
    base.repondre([], [], 'FROM corrections_sommier');
    base.repondre([ABONNE], [reglages()], 'FROM reglages_marketeur');
    expect(result.current.pret).toBe(false);
    // The notes as the lists keep them.
    base.repondre([], BONS, 'FROM bons_livraison');
    expect(result.current.pret).toBe(true);
    expect(result.current.sommiers[0]).toMatchObject({ solde: 10000, reserve: 90000, bateau: 'MT Kaloum' });
  });
});

describe('useMiseEnServicePassee', () => {
  it('counts as in service while reading, then says whether a note was printed', () => {
    const { base, result } = rendre(() => useMiseEnServicePassee());
    expect(result.current).toBe(true);
    base.repondre([], [], 'imprime_le IS NOT NULL');
    expect(result.current).toBe(false);
    base.repondre([], [{ id: 'b1' }], 'imprime_le IS NOT NULL');
    expect(result.current).toBe(true);
  });
});

describe('useEcartsSgp', () => {
  const ligne = (sommier: string, local: number, sgp: number, expliquee_le: string | null = null) => ({
    id: `l-${sommier}`,
    sommier_id: sommier,
    solde_local_litres: local,
    solde_sgp_litres: sgp,
    expliquee_le,
  });

  it('gives the unexplained gaps strictly beyond the threshold, and none until both reads answer', () => {
    const { base, result } = rendre(() => useEcartsSgp());
    base.repondre([], [{ id: 'p1', date_situation: '2026-11-08' }], 'FROM situations_sgp');
    base.repondre(
      ['p1'],
      [ligne('s-51', 1000, 1051), ligne('s-50', 1000, 1050), ligne('s-explique', 6000, 1000, '2026-11-08T12:00:00Z')],
      'FROM lignes_situation_sgp',
    );
    expect(result.current.pret).toBe(false);
    expect(result.current.ecartDuSommier('s-51')).toBeNull();
    base.repondre([ABONNE], [reglages()], 'FROM reglages_marketeur');
    expect(result.current.pret).toBe(true);
    expect(['s-51', 's-50', 's-explique', 's-autre'].map(result.current.ecartDuSommier)).toEqual([-51, null, null, null]);
    base.repondre([ABONNE], [], 'FROM reglages_marketeur');
    expect(result.current.ecartDuSommier('s-50')).toBe(-50);
  });
});

describe('useFacturesRecuesLues', () => {
  it('gives each received invoice its own payments once both reads answer', () => {
    const { base, result } = rendre(() => useFacturesRecuesLues());
    base.repondre([], [{ id: 'f1' }, { id: 'f2' }], 'FROM factures_recues');
    expect(result.current.pret).toBe(false);
    base.repondre([], [{ id: 'p1', facture_recue_id: 'f2' }, { id: 'p2', facture_recue_id: 'f2' }], 'FROM paiements_factures');
    expect(result.current.factures.map((f) => [f.id, f.paiements.map((p) => p.id)])).toEqual([
      ['f1', []],
      ['f2', ['p1', 'p2']],
    ]);
  });
});

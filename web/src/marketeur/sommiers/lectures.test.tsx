// @vitest-environment jsdom
// The sommier list's view over a local database whose live queries answer when the test says: it waits
// for each of its five reads, and then gives each sommier its state from the latest position.
import { cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { ABONNE_DU_BUREAU, rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { useVueDesSommiers } from './lectures';

const ABONNE = ABONNE_DU_BUREAU;

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

const rendre = () => rendreAuBureau(useVueDesSommiers);

const SOMMIER = {
  id: 's1',
  code: '4521',
  reception_id: 'r1',
  produit_id: 'essence',
  ouvert_le: '2026-11-01',
  quantite_litres: 40000,
  ferme_le: null,
  ferme_reste_litres: null,
};
const LIGNE = { id: 'l1', situation_id: 'p1', sommier_id: 's1', code_sommier: null, solde_local_litres: 40000, solde_sgp_litres: 39880, explication: null, expliquee_le: null };

/** Each of the five reads, answered as a company without settings row whose latest position puts s1 120 L away. */
const LECTURES: Record<string, (base: BaseDEssai) => void> = {
  sommiers: (base) => {
    base.repondre([], [SOMMIER], 'FROM sommiers ORDER BY code');
    base.repondre([], [{ id: 'r1', bateau: 'MT Kaloum', arrivee_le: '2026-11-01' }], 'FROM receptions');
    base.repondre([], [], 'WHERE sommier_id IS NOT NULL');
    base.repondre([], [], 'FROM corrections_sommier');
  },
  bons: (base) => base.repondre([], [], 'SELECT id, sommier_id, numero'),
  reglages: (base) => base.repondre([ABONNE], [], 'FROM reglages_marketeur'),
  situation: (base) => {
    base.repondre([], [{ id: 'p1', date_situation: '2026-11-08', cree_le: '2026-11-08T09:00:00Z' }], 'FROM situations_sgp');
    base.repondre(['p1'], [LIGNE], 'FROM lignes_situation_sgp');
  },
  produits: (base) => base.repondre([], [{ id: 'essence', nom: 'Essence', ordre: 1 }], 'FROM produits'),
};

describe('useVueDesSommiers', () => {
  it.each(Object.keys(LECTURES))('is not ready while %s is not read, and empty', (attendue) => {
    const { base, result } = rendre();
    for (const [nom, repondre] of Object.entries(LECTURES)) if (nom !== attendue) repondre(base);
    expect(result.current.pret).toBe(false);
    expect(result.current.sommiers).toEqual([]);
    LECTURES[attendue]!(base);
    expect(result.current.pret).toBe(true);
  });

  it("puts a sommier 120 L away from the latest position in gap, at the default threshold without settings", () => {
    const { base, result } = rendre();
    for (const repondre of Object.values(LECTURES)) repondre(base);
    const [vu] = result.current.sommiers;
    expect([vu!.etat, vu!.pastille.libelle, vu!.ecart, vu!.ligne?.id]).toEqual(['ecart', 'Écart avec la SGP', 120, 'l1']);
    expect(result.current.seuilEcart).toBe(50);
  });
});

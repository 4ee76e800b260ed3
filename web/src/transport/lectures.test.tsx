// @vitest-environment jsdom
// The marketers served wait for the network price: an invoice computed before would read a shortage
// price of 0. Once read, a marketer without a price of its own takes the network's retail price.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { LigneMarketeursClients, LigneStructuresPrix } from '../domaine';
import { rendre } from '../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../essais/domaine';
import { poserLHorloge } from '../socle/horloge';
import { useMarketeursClientsLus } from './lectures';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterAll(() => poserLHorloge(null));

const marketeur = (id: string, nom: string, prix: number | null): LigneMarketeursClients => ({
  id,
  abonne_id: 'a1',
  nom,
  bureau: null,
  depot_id: null,
  mode_paiement: 'cheque',
  prix_contre_plein: prix,
  propre: 0,
  actif: 1,
  cree_le: '2026-11-01T08:00:00.000Z',
});
const reseau = { id: 's-ess', regime_id: 'ttc-reseau', produit_id: 'essence', en_vigueur_le: '2026-01-01', prix_vente_detaillant: 1_125_000 } as LigneStructuresPrix;

describe('useMarketeursClientsLus', () => {
  it('is ready only once the network price is read, and estimates the empty shortage prices with it', () => {
    const { base, result } = rendre(() => useMarketeursClientsLus(), undefined);
    base.repondre([], [marketeur('m1', 'Kaloum Pétrole', 900_000), marketeur('m2', 'Sonoco', null)], 'FROM marketeurs_clients');
    expect(result.current.pret).toBe(false);
    base.repondre(['ttc-reseau', 'essence', '2026-11-09'], [reseau]);
    expect(result.current.pret).toBe(false);
    base.repondre(['s-ess'], [{ id: 'o1', abonne_id: 'a1', structure_id: 's-ess', prix_vente_detaillant: 1_150_000 }]);
    expect(result.current.pret).toBe(true);
    expect(result.current.marketeurs.map((m) => m.prix_contre_plein)).toEqual([900_000, 1_150_000]);
    expect(result.current.parId.get('m2')?.nom).toBe('Sonoco');
  });

  it('keeps the empty prices when no network structure is in force', () => {
    const { base, result } = rendre(() => useMarketeursClientsLus(), undefined);
    base.repondre([], [marketeur('m2', 'Sonoco', null)], 'FROM marketeurs_clients');
    base.repondre(['ttc-reseau', 'essence', '2026-11-09'], []);
    expect(result.current.pret).toBe(true);
    expect(result.current.marketeurs[0]?.prix_contre_plein).toBeNull();
  });
});

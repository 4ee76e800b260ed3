// @vitest-environment jsdom
// The reference data as the company sees it: which rows the hooks read, and that a national amount never
// shows in place of the company's.
import { beforeAll, describe, expect, it } from 'vitest';
import type { LigneDestinations, LigneStructuresPrix } from '../domaine';
import { BaseDEssai, rendre } from '../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../essais/domaine';
import { lireDestination, useDestinationsEffectives, useStructureEnVigueurLue } from './referentiels';

beforeAll(chargerLeDomaineConstruit);

const destination = (id: string, ordre: number): LigneDestinations => ({
  id,
  depot_id: 'conakry',
  nom: `Destination ${ordre}`,
  nom_grille: `DESTINATION ${ordre}`,
  tarif: 10_000,
  tarif_precedent: null,
  millesime: 2026,
  ordre,
});

const structure: LigneStructuresPrix = {
  id: 's-nov',
  regime_id: 'droit-commun',
  produit_id: 'essence',
  en_vigueur_le: '2026-11-01',
  publiee_le: null,
  prix_parite_importation: 600_000,
  droits_de_porte: 100_000,
  prix_sortie_depot: 800_000,
  redevance_entretien_routier: 10_000,
  marge_distributeur: 30_000,
  perequation_transport: 20_000,
  appui_gaz_butane: 0,
  fonds_de_reserve: 0,
  prix_vente_detaillant: 1_000_000,
  marge_detail: 50_000,
  prix_officiel: 1_200_000,
};
const surchargeDeStructure = { id: 'o1', abonne_id: 'a1', structure_id: 's-nov', marge_distributeur: 45_000, cree_le: '2026-11-02' };

describe('useDestinationsEffectives', () => {
  it("gives the depot's destinations with the company's values once both are read", () => {
    const { base, result } = rendre(() => useDestinationsEffectives('conakry'), undefined);
    base.repondre(['conakry'], [destination('d1', 1), destination('d2', 2)], 'FROM destinations WHERE depot_id');
    expect(result.current.pret).toBe(false);
    base.repondre([], [{ id: 'o1', abonne_id: 'a1', destination_id: 'd2', tarif: 12_500, nom: null, active: 0, cree_le: '2026-11-02' }]);
    const { destinations, parId, pret } = result.current;
    expect(pret).toBe(true);
    expect(destinations.map((d) => [d.id, d.tarif, d.active])).toEqual([
      ['d1', 10_000, true],
      ['d2', 12_500, false],
    ]);
    expect(parId.get('d2')?.surcharge?.id).toBe('o1');
  });

  it('reads every destination by depot then order when no depot is given', () => {
    const { base } = rendre(() => useDestinationsEffectives(null), undefined);
    expect(base.observations.map((o) => o.sql)).toContain('SELECT * FROM destinations ORDER BY depot_id, ordre');
  });
});

describe('useStructureEnVigueurLue', () => {
  it("shows no structure until the company's amounts are read", () => {
    const { base, result } = rendre(() => useStructureEnVigueurLue('essence', '2026-11-09', 'droit-commun'), undefined);
    expect(base.observations[0]?.parametres).toEqual(['droit-commun', 'essence', '2026-11-09']);
    base.repondre(['droit-commun', 'essence', '2026-11-09'], [structure]);
    expect(result.current).toEqual({ structure: null, pret: false });
    base.repondre(['s-nov'], [surchargeDeStructure]);
    expect(result.current.pret).toBe(true);
    expect(result.current.structure).toMatchObject({ id: 's-nov', marge_distributeur: 45_000, prix_sortie_depot: 800_000 });
  });

  it('is ready with no structure for a day before the first one', () => {
    const { base, result } = rendre(() => useStructureEnVigueurLue('essence', '2020-01-01', 'droit-commun'), undefined);
    base.repondre(['droit-commun', 'essence', '2020-01-01'], []);
    expect(result.current).toEqual({ structure: null, pret: true });
  });
});

describe('lireDestination', () => {
  it('reads the effective destination once, or null when the grid does not have it', async () => {
    const base = new BaseDEssai();
    base.lire = ((sql: string, parametres: unknown[]) =>
      Promise.resolve(
        parametres[0] !== 'd1' ? [] : sql.includes('destinations_abonne') ? [{ id: 'o1', destination_id: 'd1', tarif: null, nom: ' Kindia ville ', active: null }] : [destination('d1', 1)],
      )) as BaseDEssai['lire'];
    expect(await lireDestination(base, 'd1')).toMatchObject({ id: 'd1', nom: 'Kindia ville', tarif: 10_000, active: true });
    expect(await lireDestination(base, 'd9')).toBeNull();
  });
});

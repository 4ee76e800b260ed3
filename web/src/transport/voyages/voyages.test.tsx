// @vitest-environment jsdom
// The trip form's reads and the trip gestures over a local database whose live queries answer when the
// test says: the allowance a new trip copies waits for the allowances, their stages and the settings; a
// gesture reads the stored trip and writes the lot the domain builds from it.
import { act, cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Ecriture, LigneVoyages } from '../../domaine';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { ABONNE_DU_BUREAU, rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { useForfaits } from './lectures';
import { useActionsVoyages } from './useActionsVoyages';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

const forfait = (id: string, destination_id: string | null, frais_route: number) => ({
  id,
  abonne_id: ABONNE_DU_BUREAU,
  destination_id,
  frais_route,
  carburant_en: 'bons',
  prime: 50_000,
  frais_mission: 0,
  cree_le: '2026-11-01T08:00:00.000Z',
});
const FORFAITS = [forfait('f-kindia', 'kindia', 300_000), forfait('f-unique', null, 100_000)];
const ETAPES = [{ id: 'e1', forfait_id: 'f-unique', rang: 1, libelle: 'Au départ', lieu: null, station_carburant_id: null, litres: 120 }];
const reglages = (forfait_par: string) => ({ id: ABONNE_DU_BUREAU, forfait_par, frais_au: 'forfait', prix_litre_bons_carburant: 1_200_000 });

describe('useForfaits', () => {
  it('is ready once allowances, stages and settings answer, at no vouchers price without settings', () => {
    const { base, result } = rendreAuBureau(() => useForfaits());
    base.repondre([], FORFAITS, 'FROM forfaits_voyage');
    base.repondre([], ETAPES, 'FROM etapes_forfait');
    expect(result.current.pret).toBe(false);
    base.repondre([ABONNE_DU_BUREAU], [], 'FROM reglages_transport');
    expect(result.current.pret).toBe(true);
    expect(result.current.prixLitreBons).toBe(0);
    expect(result.current.pour('kindia')).toMatchObject({ fraisRoute: 300_000, prixLitre: 0, unique: false, fraisAu: 'forfait' });
  });

  it('gives the single allowance to every destination when the company keeps one', () => {
    const { base, result } = rendreAuBureau(() => useForfaits());
    base.repondre([], FORFAITS, 'FROM forfaits_voyage');
    base.repondre([], ETAPES, 'FROM etapes_forfait');
    base.repondre([ABONNE_DU_BUREAU], [reglages('unique')], 'FROM reglages_transport');
    expect(result.current.prixLitreBons).toBe(1_200_000);
    for (const destination of ['kindia', 'boke']) {
      expect(result.current.pour(destination), destination).toMatchObject({ fraisRoute: 100_000, litres: 120, unique: true, regle: true });
    }
  });
});

describe('useActionsVoyages', () => {
  it('marks a first unloading with this device and leaves a correction unmarked', async () => {
    const voyage = { id: 'v1', bon_livraison_id: null, charge_litres: 30_000, depote_litres: null } as LigneVoyages;
    const { base, result } = rendreAuBureau(() => useActionsVoyages());
    const lots: Ecriture[][] = [];
    let stocke = voyage;
    base.lire = (async (_sql: string, parametres: readonly unknown[]) => (parametres[0] === 'v1' ? [stocke] : [])) as typeof base.lire;
    base.ecrire = (async (lot: Ecriture[]) => {
      lots.push(lot);
      return { alertes: [] };
    }) as typeof base.ecrire;
    const saisie = { depote_litres: 29_700, depote_le: '2026-11-04', contre_plein_litres: 300, contre_plein_regle_sur_place: false, bon_signe: false };
    await act(() => result.current.enregistrerDepotage('v1', saisie));
    stocke = { ...voyage, depote_litres: 29_700 };
    await act(() => result.current.enregistrerDepotage('v1', saisie));
    expect(lots.map((lot) => lot.map((e) => [e.table, e.id]))).toEqual([[['voyages', 'v1']], [['voyages', 'v1']]]);
    expect(lots[0]![0]!.donnees).toMatchObject({ depote_saisi_sur: 'poste', depote_saisi_le: '2026-11-09T10:52:00.000Z' });
    expect(lots[1]![0]!.donnees).not.toHaveProperty('depote_saisi_sur');
  });
});

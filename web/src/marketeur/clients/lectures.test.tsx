// @vitest-environment jsdom
// The clients' read over a local database whose live queries answer when the test says: it waits for the
// network prices (an order to handle would count as 0 without them) but not for the sommiers.
import { cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { ABONNE_DU_BUREAU, rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { useClientsVus } from './lectures';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

describe('useClientsVus', () => {
  it('is ready once the network prices are read, without waiting for the sommiers', () => {
    const { base, result } = rendreAuBureau(() => useClientsVus());
    base.repondre([], [{ id: 'c1', nom: 'Total Kaloum', genre: 'station', actif: 1, cree_le: '2026-10-01T08:00:00Z' }], 'FROM clients');
    base.repondre([], [], 'FROM stations_client');
    base.repondre([], [], 'FROM reglements_clients');
    const commande = { id: 'k1', client_id: 'c1', numero: 7, station_id: 's-absente', produit_id: 'gasoil', quantite_litres: 20000, annule_le: null, clos_le: null };
    base.repondre([], [commande], 'SELECT * FROM bons_commande');
    base.repondre([], [], 'SELECT * FROM bons_livraison');
    base.repondreATous([ABONNE_DU_BUREAU], [{ id: ABONNE_DU_BUREAU, prefixe_bons: 'KVR' }], 'FROM reglages_marketeur');
    base.repondre([], [], 'FROM factures_clients');
    base.repondre([], [], 'FROM lignes_facture_client');
    base.repondre([], [], 'contre_plein_regle_sur_place');
    base.repondre([], [], 'FROM lignes_facture_transporteur');
    base.repondre([], [], 'controlee_le FROM factures_transporteur');
    expect(result.current.pret).toBe(false);

    base.repondre(['ttc-reseau', 'essence', '2026-11-09'], [], 'FROM structures_prix WHERE');
    base.repondre(['ttc-reseau', 'gasoil', '2026-11-09'], [{ id: 'g', produit_id: 'gasoil', prix_vente_detaillant: 1160000 }], 'FROM structures_prix WHERE');
    base.repondre(['g'], [], 'FROM structures_prix_abonne');
    expect(result.current.pret).toBe(true);
    expect(result.current.reseau).toEqual({ essence: null, gasoil: 1160000 });
    expect(result.current.clients.map((vu) => [vu.client.nom, vu.aTraiter.map((a) => a.prix)])).toEqual([['Total Kaloum', [1160000]]]);
  });
});

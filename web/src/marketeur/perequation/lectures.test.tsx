// @vitest-environment jsdom
// The balance with the State and the note to come are computed in the worker from the statements below
// them; here the test base answers those statements and runs the domain as the worker does.
import { act, cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import type { BaseDEssai } from '../../essais/baseDEssai';
import { ABONNE_DU_BUREAU, rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { usePrevus, useSoldeDeLaPerequation } from './lectures';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

/** The statement of exactly that text answers (`repondre` finds a statement by a part of its text). */
const repondreA = (base: BaseDEssai, sql: string, lignes: object[]) =>
  act(() => base.observations.find((o) => o.sql === sql)!.surResultat(lignes as never));

const LE = '2026-11-02T08:00:00.000Z';
const STRUCTURE = {
  id: 'st', regime_id: 'ttc-reseau', produit_id: 'essence', en_vigueur_le: '2026-10-01', prix_vente_detaillant: 1_200_000,
  marge_distributeur: 60_000, perequation_transport: 55_000,
};
const REGLAGES = { id: ABONNE_DU_BUREAU, prefixe_bons: 'KVR', bons_suite_annee: null, bons_suite_numero: null };
const bon = (id: string, numero: number, jour: string, imprime: string | null, repris: string | null) => ({
  id, prefixe: 'KVR', annee: 2026, numero, date_bon: jour, client_nom: 'Kaloum Pétrole', station_nom: null,
  destination_nom: 'Kindia', produit_id: 'essence', regime_id: 'ttc-reseau', quantite_litres: 10_000, prix_vente: 1_200_000,
  tarif_destination: 45_000, perequation: 55_000, imprime_le: imprime, annule_le: null, repris_le: repris, bon_commande_id: null,
});

describe('useSoldeDeLaPerequation', () => {
  it('counts a taken-over note never printed, and a settlement of a month without notes in the year only', () => {
    const { base, result } = rendreAuBureau(useSoldeDeLaPerequation);
    expect(result.current.pret).toBe(false);
    base.repondre([], [bon('b40', 40, '2026-11-02', LE, null), bon('b12', 12, '2026-11-03', null, LE)], 'FROM bons_livraison');
    base.repondreATous([ABONNE_DU_BUREAU], [REGLAGES], 'reglages_marketeur');
    repondreA(base, 'SELECT * FROM structures_prix', [STRUCTURE]);
    base.repondre([], [], 'FROM structures_prix_abonne');
    base.repondre([], [{ date_paiement: '2026-09-15', sens: 'recu', montant: 300_000, objet: null, annule_le: null }], 'paiements_perequation');
    // 10 000 L × (550 − 450) GNF a note; the September settlement, before the year's first note, settles
    // notes outside the ledger.
    expect(result.current).toMatchObject({ pret: true, mois: { mois: '2026-11', bons: 2, solde: 2_000_000, regle: 0, reste: 2_000_000 } });
    expect(result.current.annee).toEqual({ annee: '2026', solde: 2_000_000 + 300_000, regle: 300_000, reste: 2_000_000 });
  });
});

describe('usePrevus', () => {
  it("announces the oldest order's note after the year's last number, its destination read by id whatever its depot", () => {
    const { base, result } = rendreAuBureau(usePrevus);
    const commande = (id: string, numero: number) => ({
      id, numero, client_id: 'k', station_id: 's', produit_id: 'essence', quantite_litres: 30_000, destination_id: 'boke',
      annule_le: null, clos_le: null,
    });
    base.repondre([], [commande('c18', 18), commande('c17', 17)], 'FROM bons_commande');
    base.repondre([], [{ ...bon('b44', 44, '2026-11-02', null, LE), annule_le: LE }], 'FROM bons_livraison');
    base.repondre([], [{ id: 's', nom: 'Station de Kaloum', remise_essence: 0, remise_gasoil: 0 }], 'FROM stations_client');
    base.repondre([], [{ id: 'k', nom: 'Kaloum Pétrole' }], 'FROM clients');
    repondreA(base, 'SELECT * FROM structures_prix', [STRUCTURE]);
    base.repondre([], [], 'FROM structures_prix_abonne');
    repondreA(base, 'SELECT * FROM destinations', [{ id: 'boke', depot_id: 'kamsar', nom: 'Boké', tarif: 70_000 }]);
    base.repondre([], [], 'FROM destinations_abonne');
    base.repondreATous([ABONNE_DU_BUREAU], [REGLAGES], 'reglages_marketeur');
    expect(result.current.pret).toBe(true);
    expect(result.current.prevus).toEqual([
      expect.objectContaining({
        commandeId: 'c17', numeroComplet: 'KVR/26/045', destinationNom: 'Boké', litres: 30_000,
        operation: expect.objectContaining({ transport: 21_000_000, perequation: -4_500_000, bonneZone: false }),
      }),
    ]);
  });
});

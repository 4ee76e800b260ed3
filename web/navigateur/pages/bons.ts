// Delivery notes for the benchmarks, written in the test page.
import type { Ecriture } from '../../src/domaine';

/** The note of rank `rang`: a printed note of 2026 as a device writes it, complete in every column. */
export function bonDeLivraison(rang: number, abonne: string): Ecriture {
  const id = (n: number) => `${Math.floor(n / 65536).toString(16).padStart(8, '0')}-0000-4000-8000-${n.toString(16).padStart(12, '0')}`;
  return {
    table: 'bons_livraison',
    operation: 'PUT',
    id: id(rang),
    donnees: {
      abonne_id: abonne,
      numero: rang + 1,
      annee: 2026,
      date_bon: '2026-03-02',
      bon_commande_id: id(1_000_000 + Math.floor(rang / 4)),
      client_id: id(2_000_000 + (rang % 300)),
      client_nom: 'Kaloum Pétrole SARL',
      station_nom: 'Station de Madina',
      destination_id: id(3_000_000 + (rang % 40)),
      destination_nom: 'Kankan',
      produit_id: id(4_000_000 + (rang % 2)),
      quantite_litres: 33000,
      transporteur_id: id(5_000_000 + (rang % 25)),
      transporteur_nom: 'Transports du Niger',
      camion_id: id(6_000_000 + (rang % 120)),
      immatriculation: 'RC 4521 A',
      chauffeur_id: id(7_000_000 + (rang % 150)),
      chauffeur_nom: 'Mamadou Diallo',
      chauffeur_telephone: '622123456',
      regime_id: id(8_000_000),
      depot_id: id(9_000_000),
      sommier_id: id(10_000_000 + Math.floor(rang / 500)),
      prix_vente: 1200000,
      tarif_destination: 45000,
      perequation: 12000,
      prefixe: 'KVR',
      imprime_le: '2026-03-02T08:12:00.000Z',
      reimpressions: 0,
      charge_le: '2026-03-02T10:40:00.000Z',
      contre_plein_regle_sur_place: 0,
      cree_par: id(11_000_000),
      cree_le: '2026-03-02T08:10:00.000Z',
    },
  };
}

/**
 * A note of client `client` taken over from earlier records (no order, sommier or step): a note a test
 * writes to give the client a dependency.
 */
export function bonRepris(rang: number, abonne: string, client: string): Ecriture {
  const { donnees, ...bon } = bonDeLivraison(rang, abonne);
  return {
    ...bon,
    donnees: {
      ...donnees,
      client_id: client,
      bon_commande_id: null,
      sommier_id: null,
      transporteur_id: null,
      imprime_le: null,
      charge_le: null,
      repris_le: '2026-03-02T08:00:00.000Z',
      reprise_id: 'reprise-1',
    },
  };
}

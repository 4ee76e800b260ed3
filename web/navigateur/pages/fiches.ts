// Records the browser tests write as a device would: a service-station client, and a monthly charge with
// its cancellation (a gesture any test can make without an order or a sommier).
import type { Ecriture } from '../../src/domaine';

/** A new service-station client of `abonne`. */
export const clientDEssai = (id: string, nom: string, abonne: string): Ecriture => ({
  table: 'clients',
  operation: 'PUT',
  id,
  donnees: {
    abonne_id: abonne,
    nom,
    genre: 'station',
    telephone: '622000000',
    proprietaire: null,
    transporteur_id: null,
    plafond_credit: null,
    actif: 1,
    cree_le: '2026-11-01T08:00:00.000Z',
  },
});

/** A rent of November 2026 entered at `creeLe`. */
export const chargeDEssai = (id: string, abonne: string, creeLe: string): Ecriture => ({
  table: 'charges',
  operation: 'PUT',
  id,
  donnees: {
    abonne_id: abonne,
    genre: 'frais',
    libelle: 'Loyer du dépôt',
    montant: 1500000,
    rattachement: 'mois',
    mois: '2026-11',
    date_charge: '2026-11-09',
    chaque_mois: 0,
    cree_le: creeLe,
  },
});

/** The charge cancelled at `le` by `par`, as a duplicate. */
export const annulationDeCharge = (id: string, le: string, par: string): Ecriture => ({
  table: 'charges',
  operation: 'PATCH',
  id,
  donnees: { annule_le: le, annule_motif: 'Doublon', annule_par: par },
});

/** How a test writes a row its company creates (`ligneACreer` of the test server, at the test's instant). */
type Creer = (table: string, id: string, donnees: Record<string, unknown>) => Ecriture;

/** The reception of the ship MT Kaloum on 1 November 2026, its supply file of 750 t of essence and its sommier 4521 of 1 000 000 L. */
export const sommierDEssai = (creer: Creer, ids: { reception: string; dossier: string; sommier: string }): Ecriture[] => [
  creer('receptions', ids.reception, { bateau: 'MT Kaloum', arrivee_le: '2026-11-01', depot_id: null }),
  creer('dossiers_reception', ids.dossier, {
    produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-09-20', validee_tonnes: 750, validee_le: '2026-10-01',
  }),
  creer('sommiers', ids.sommier, {
    reception_id: ids.reception, dossier_id: ids.dossier, produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-11-01',
    quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
  }),
];

/** A truck of three compartments, 36 000 L, of the carrier `transporteur` (null: the company's own fleet). */
export const camionDEssai = (creer: Creer, id: string, transporteur: string | null, immatriculation: string): Ecriture =>
  creer('camions', id, {
    transporteur_id: transporteur, immatriculation, compartiments: 3, capacite_litres: 36000, chauffeur_habituel_id: null,
    kilometrage: null, kilometrage_releve_le: null, kilometrage_circonstance: null, vidange_tous_les_km: null, derniere_vidange_km: null,
    pneus_changes_le: null, pneus_changes_km: null, pneus_prochain_le: null, pneus_prochain_km: null, entretien_general_le: null,
    entretien_prochain_le: null, entretien_prochain_km: null, actif: 1,
  });

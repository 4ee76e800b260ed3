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

// Records the browser tests write as a device would: a service-station client, a monthly charge with its
// cancellation (a gesture any test can make without an order or a sommier), and what a delivery note is
// issued from.
import type { Ecriture, Ligne } from '../../src/domaine';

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
/** The ids of the records a delivery note needs, and the sommiers to create with their supply files. */
export interface FichesDuBon {
  client: string;
  station: string;
  reception: string;
  camion: string;
  chauffeur: string;
  sommiers: readonly { id: string; dossier: string; produit: string; code: string }[];
}

/**
 * What a note is issued from, as `creer` (table, id, columns) writes it for the company: a station client
 * with its station at `destination`, one ship's sommiers of 1 000 000 L each with their supply files, and
 * a truck and its driver of the company's own fleet.
 */
export function fichesDuBon(creer: (table: string, id: string, donnees: Ligne) => Ecriture, ids: FichesDuBon, destination: string): Ecriture[] {
  return [
    creer('clients', ids.client, { nom: 'Station Kaloum', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer('stations_client', ids.station, {
      client_id: ids.client, nom: 'Station de Kaloum', destination_id: destination, adresse: null, gerant: null, gerante: null,
      telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    creer('receptions', ids.reception, { bateau: 'MT Kaloum', arrivee_le: '2026-11-01', depot_id: null }),
    ...ids.sommiers.flatMap((sommier) => [
      creer('dossiers_reception', sommier.dossier, {
        produit_id: sommier.produit, demande_id: null, pretention_tonnes: 750, pretention_le: '2026-09-20', validee_tonnes: 750, validee_le: '2026-10-01',
      }),
      creer('sommiers', sommier.id, {
        reception_id: ids.reception, dossier_id: sommier.dossier, produit_id: sommier.produit, code: sommier.code, reference_sgp: null,
        ouvert_le: '2026-11-01', quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
      }),
    ]),
    camionDEssai(creer, ids.camion, null, 'RC 4521 AE'),
    creer('chauffeurs', ids.chauffeur, {
      transporteur_id: null, nom: 'Mamadou Diallo', telephone: '622123456', permis: 'GN-0412-2019', permis_categorie: 'C',
      permis_delivre_le: null, permis_valable_jusquau: '2028-06-30', camion_habituel_id: null, mode_paie: 'prime', salaire_mensuel: null, actif: 1,
    }),
  ];
}

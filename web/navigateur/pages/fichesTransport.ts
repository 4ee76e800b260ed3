// Records the haulier's browser tests write as a device would, with `creer` (table, id, columns) as the
// test writes a row its company creates: a marketer served, a delivered station, the company's own truck
// with a paper and a driver, and a trip of 33 000 L of essence on a paper note.
import type { Ecriture, Ligne } from '../../src/domaine';

type Creer = (table: string, id: string, donnees: Ligne) => Ecriture;

/** A marketer served, paid by cheque, with no shortage price of its own. */
export const marketeurDEssai = (creer: Creer, id: string, nom: string): Ecriture =>
  creer('marketeurs_clients', id, { nom, bureau: null, depot_id: null, mode_paiement: 'cheque', prix_contre_plein: null, propre: 0, actif: 1 });

/** A service station of `marketeur`, in `localite` (or none). */
export const stationLivreeDEssai = (creer: Creer, id: string, nom: string, marketeur: unknown, localite: string | null = null): Ecriture =>
  creer('stations_livrees', id, {
    marketeur_client_id: marketeur, nom, genre: 'station', localite, destination_id: null, proprietaire: null, gerant: null,
    gerante: null, telephone: null, a_nous: 0, station_client_id: null, actif: 1,
  });

/**
 * The truck RC 4521 AE of the company's own fleet, whose oil change is 5 000 km past, with its visite
 * technique expired on 1 November, and the driver Mamadou Diallo.
 */
export const flotteDEssai = (creer: Creer, ids: { camion: string; papier: string; chauffeur: string }): Ecriture[] => [
  creer('camions', ids.camion, {
    transporteur_id: null, immatriculation: 'RC 4521 AE', compartiments: 3, capacite_litres: 36000, chauffeur_habituel_id: null,
    kilometrage: 125000, kilometrage_releve_le: '2026-11-08', kilometrage_circonstance: null, vidange_tous_les_km: 10000,
    derniere_vidange_km: 110000, pneus_changes_le: null, pneus_changes_km: null, pneus_prochain_le: null, pneus_prochain_km: null,
    entretien_general_le: null, entretien_prochain_le: null, entretien_prochain_km: null, actif: 1,
  }),
  creer('documents_camion', ids.papier, {
    camion_id: ids.camion, genre: 'visite_technique', delivre_le: '2025-11-02', valable_jusquau: '2026-11-01', remplace_id: null,
    renouvellement_en_cours_le: null,
  }),
  creer('chauffeurs', ids.chauffeur, {
    transporteur_id: null, nom: 'Mamadou Diallo', telephone: '622123456', permis: 'GN-0412-2019', permis_categorie: 'C',
    permis_delivre_le: null, permis_valable_jusquau: '2028-06-30', camion_habituel_id: null, mode_paie: 'prime', salaire_mensuel: null, actif: 1,
  }),
];

/** Where a trip's note comes from and who carries it; `destination` a national row (`id`, `depot_id`, `tarif`). */
export interface PartiesDuVoyage {
  marketeur: unknown;
  station: string;
  destination: Ligne;
  camion: string;
  chauffeur: string;
}

/** A trip of 33 000 L of essence on the paper note `numero` of `dateBon`, not loaded yet, with no allowance. */
export const voyageDEssai = (creer: Creer, id: string, numero: string, dateBon: string, parties: PartiesDuVoyage): Ecriture =>
  creer('voyages', id, {
    marketeur_client_id: parties.marketeur, numero_bon: numero, bon_livraison_id: null, date_bon: dateBon, station_id: parties.station,
    destination_id: parties.destination.id, depot_id: parties.destination.depot_id, produit_id: 'essence', litres_bon: 33000,
    camion_id: parties.camion, chauffeur_id: parties.chauffeur, depart_prevu_le: null, tarif_destination: parties.destination.tarif,
    trajet_id: null, forfait_litres: 0, forfait_prix_litre: 0, forfait_frais_route: 0, carburant_en: 'bons', prime: 0, frais_mission: 0,
    frais_au: 'forfait', avance: 0, frais_reels: null, bons_carburant_remis: 0, contre_plein_regle_sur_place: 0, bon_signe: 0,
  });

// The money reads the home, the phone, the result and the equalisation screens share, computed in the
// worker beside the notes: the notes that count in the money with their operation, those the equalisation
// counts (taken-over notes too, and only there), the balance with the State this month and since January,
// and the next note the office will create. Then what the equalisation screen alone reads: the price
// structures, the settlements with the State, the simulation's choices, the ledger and the deliveries.
import {
  bonsChiffres,
  bonsDeLaPerequation,
  type ChoixDeLaSimulation,
  choixDeLaSimulation,
  type ChoixDesLivraisons,
  type LignePaiementsPerequation,
  type LivraisonsDeLaPerequation,
  livraisonsDeLaPerequation,
  type LivreDeLaPerequation,
  livreDeLaPerequation,
  type Periode,
  prevusDeLaPerequation,
  type PrevuVu,
  soldeDeLaPerequation,
  type SoldeDeLaPerequation,
  type StructureEffective,
} from '../../domaine';
import { useLecture, useRequete } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { useStructuresEffectives } from '../../donnees/referentiels';
import { aujourdhui } from '../../socle/horloge';
import { bonsDeLaListe } from '../lectures/bons';
import { PRODUITS } from '../lectures/referentiels';
import { REGLAGES, useAbonne } from '../lectures/reglages';

export const PAIEMENTS_PEREQUATION = 'SELECT * FROM paiements_perequation ORDER BY date_paiement';
const CLIENTS = 'SELECT id, nom FROM clients';
const COMMANDES_A_ANNONCER = `SELECT id, numero, client_id, station_id, produit_id, quantite_litres, destination_id, annule_le,
  clos_le FROM bons_commande`;

/** The price structures with the company's own amounts over them. */
export const STRUCTURES_DU_TRAVAILLEUR = calculDuTravailleur(
  'structuresEffectives',
  lignesDuTravailleur('SELECT * FROM structures_prix'),
  lignesDuTravailleur('SELECT * FROM structures_prix_abonne'),
);

/** Every destination with the company's own tariff and name over it. */
export const DESTINATIONS_DU_TRAVAILLEUR = calculDuTravailleur(
  'destinationsEffectives',
  lignesDuTravailleur('SELECT * FROM destinations'),
  lignesDuTravailleur('SELECT * FROM destinations_abonne'),
);

/** The numbered notes that count in the money, the latest first, each with its operation; never a taken-over one. */
export function lectureDesBonsChiffres(abonne: string | null) {
  return calculDuTravailleur(bonsChiffres, bonsDeLaListe(abonne), STRUCTURES_DU_TRAVAILLEUR);
}

/** The notes the equalisation counts: those that count in the money and the taken-over ones not cancelled. */
export function lectureDesBonsDeLaPerequation(abonne: string | null) {
  return calculDuTravailleur(bonsDeLaPerequation, bonsDeLaListe(abonne), STRUCTURES_DU_TRAVAILLEUR);
}

export function lectureDuSoldeDeLaPerequation(abonne: string | null, jour: string): LectureDuTravailleur<SoldeDeLaPerequation> {
  return calculDuTravailleur(
    soldeDeLaPerequation,
    bonsDeLaListe(abonne),
    STRUCTURES_DU_TRAVAILLEUR,
    lignesDuTravailleur(PAIEMENTS_PEREQUATION),
    jour,
  );
}

/** The balance with the State: the current month's column (`mois`) and the year's (`annee`). */
export function useSoldeDeLaPerequation(): Partial<SoldeDeLaPerequation> & { pret: boolean } {
  const { valeur, pret } = useLecture(lectureDuSoldeDeLaPerequation(useAbonne(), aujourdhui()));
  return { ...valeur, pret };
}

export function lectureDesPrevus(abonne: string | null, jour: string): LectureDuTravailleur<PrevuVu[]> {
  return calculDuTravailleur(
    prevusDeLaPerequation,
    lignesDuTravailleur(COMMANDES_A_ANNONCER),
    bonsDeLaListe(abonne),
    lignesDuTravailleur('SELECT id, nom, remise_essence, remise_gasoil FROM stations_client'),
    lignesDuTravailleur(CLIENTS),
    STRUCTURES_DU_TRAVAILLEUR,
    DESTINATIONS_DU_TRAVAILLEUR,
    lignesDuTravailleur(REGLAGES, [abonne]),
    jour,
  );
}

const AUCUN: PrevuVu[] = [];

/** The next note the office will create (at most one: that of the oldest order to serve), at today's prices. */
export function usePrevus(): { prevus: PrevuVu[]; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDesPrevus(useAbonne(), aujourdhui()));
  return { prevus: valeur ?? AUCUN, pret };
}

/** The price structures of every regime with the company's amounts over them. */
export function useStructuresDePrix(): { structures: StructureEffective[]; pret: boolean } {
  const { structures, pret } = useStructuresEffectives();
  return { structures, pret };
}

/** Every settlement with the State, the cancelled ones too, by date. */
export function usePaiementsPerequation(): { paiements: LignePaiementsPerequation[]; pret: boolean } {
  const { lignes, pret } = useRequete<LignePaiementsPerequation>(PAIEMENTS_PEREQUATION);
  return { paiements: lignes, pret };
}

/** What a simulation may deliver to: the active stations, then the latest notes' and the frequent destinations. */
export function lectureDuChoixDeLaSimulation(abonne: string | null): LectureDuTravailleur<ChoixDeLaSimulation> {
  return calculDuTravailleur(
    choixDeLaSimulation,
    bonsDeLaListe(abonne),
    lignesDuTravailleur('SELECT id, client_id, nom, destination_id, actif FROM stations_client'),
    lignesDuTravailleur(CLIENTS),
    DESTINATIONS_DU_TRAVAILLEUR,
    lignesDuTravailleur('SELECT id, nom FROM depots'),
  );
}

/** The ledger with the State for the period's months and its year. */
export function lectureDuLivre(abonne: string | null, periode: Periode, jour: string): LectureDuTravailleur<LivreDeLaPerequation> {
  return calculDuTravailleur(
    livreDeLaPerequation,
    lectureDesBonsDeLaPerequation(abonne),
    lignesDuTravailleur(PAIEMENTS_PEREQUATION),
    periode,
    jour,
  );
}

/** The page of deliveries for these choices, the note to come under them. */
export function lectureDesLivraisons(
  abonne: string | null,
  choix: ChoixDesLivraisons,
  page: number,
  jour: string,
): LectureDuTravailleur<LivraisonsDeLaPerequation> {
  return calculDuTravailleur(
    livraisonsDeLaPerequation,
    lectureDesBonsDeLaPerequation(abonne),
    lignesDuTravailleur(PRODUITS),
    choix,
    page,
    lectureDesPrevus(abonne, jour),
  );
}

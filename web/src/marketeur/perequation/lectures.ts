// The money reads the home, the phone, the result and the equalisation screens share, computed in the
// worker beside the notes: the notes that count in the money with their operation, those the equalisation
// counts (taken-over notes too, and only there), the balance with the State this month and since January,
// and the next note the office will create.
import {
  bonsChiffres,
  bonsDeLaPerequation,
  lignesDesBonsVus,
  prevusDeLaPerequation,
  type PrevuVu,
  soldeDeLaPerequation,
  type SoldeDeLaPerequation,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { aujourdhui } from '../../socle/horloge';
import { bonsDeLaListe } from '../lectures/bons';
import { REGLAGES, useAbonne } from '../lectures/reglages';

/** What the money reads of a note: its number, parties, litres, frozen prices and state. */
const BONS_DE_L_ARGENT = `SELECT id, prefixe, annee, numero, date_bon, client_nom, station_nom, destination_nom, produit_id,
  regime_id, quantite_litres, prix_vente, tarif_destination, perequation, imprime_le, annule_le, repris_le FROM bons_livraison`;
const PAIEMENTS_PEREQUATION = 'SELECT * FROM paiements_perequation ORDER BY date_paiement';
const COMMANDES_A_ANNONCER = `SELECT id, numero, client_id, station_id, produit_id, quantite_litres, destination_id, annule_le,
  clos_le FROM bons_commande`;

/** The price structures with the company's own amounts over them. */
export const STRUCTURES_DU_TRAVAILLEUR = calculDuTravailleur(
  'structuresEffectives',
  lignesDuTravailleur('SELECT * FROM structures_prix'),
  lignesDuTravailleur('SELECT * FROM structures_prix_abonne'),
);

/** Every destination with the company's own tariff and name over it. */
const DESTINATIONS_DU_TRAVAILLEUR = calculDuTravailleur(
  'destinationsEffectives',
  lignesDuTravailleur('SELECT * FROM destinations'),
  lignesDuTravailleur('SELECT * FROM destinations_abonne'),
);

const bonsDeLArgent = (abonne: string | null) =>
  calculDuTravailleur(lignesDesBonsVus, lignesDuTravailleur(BONS_DE_L_ARGENT), lignesDuTravailleur(REGLAGES, [abonne]));

/** The numbered notes that count in the money, the latest first, each with its operation; never a taken-over one. */
export function lectureDesBonsChiffres(abonne: string | null) {
  return calculDuTravailleur(bonsChiffres, bonsDeLArgent(abonne), STRUCTURES_DU_TRAVAILLEUR);
}

/** The notes the equalisation counts: those that count in the money and the taken-over ones not cancelled. */
export function lectureDesBonsDeLaPerequation(abonne: string | null) {
  return calculDuTravailleur(bonsDeLaPerequation, bonsDeLArgent(abonne), STRUCTURES_DU_TRAVAILLEUR);
}

export function lectureDuSoldeDeLaPerequation(abonne: string | null, jour: string): LectureDuTravailleur<SoldeDeLaPerequation> {
  return calculDuTravailleur(
    soldeDeLaPerequation,
    lectureDesBonsDeLaPerequation(abonne),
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
    lignesDuTravailleur('SELECT id, nom FROM clients'),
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

// The delivery notes with their full numbers, the numbered ones, and the purchase orders with their
// state and notes.
import {
  type BonAvancement,
  type BonDeLaListeDesBons,
  type BonVu,
  etatsDesCommandes,
  bonsVus,
  type CommandeVue,
  commandesVues,
  estNumerote,
  type LigneBonsCommande,
  type LigneBonsLivraison,
  type ChoixDeListe,
  type OngletListeBons,
  type PageDeLaListeDesBons,
  lignesDesBonsVus,
  pageDeLaListeDesBons,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import {
  calcul,
  calculDuTravailleur,
  type Lecture,
  type LectureDuTravailleur,
  lignesDuTravailleur,
  requete,
} from '../../donnees/lecturesPartagees';
import { PRODUITS } from './referentiels';
import { lectureDesReglages, REGLAGES, useAbonne } from './reglages';
import { LECTURE_DES_SOMMIERS } from './sommiers';

const BONS = 'SELECT * FROM bons_livraison';
const COMMANDES = 'SELECT * FROM bons_commande';

const AUCUN: never[] = [];

/**
 * Every note with its full number, the latest year and number first, notes without number last.
 * Ready once the notes and the settings row are read (a company without settings row reads its
 * numbers with an empty prefix).
 */
export function lectureDesBons(abonne: string | null): Lecture<BonVu[]> {
  return calcul('bonsVus', [requete<LigneBonsLivraison>(BONS), lectureDesReglages(abonne)], (lignes, [reglages]) =>
    bonsVus(lignes, reglages ?? null),
  );
}

export function useBons(): { bons: BonVu[]; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDesBons(useAbonne()));
  return { bons: valeur ?? AUCUN, pret };
}

/**
 * The numbered notes only: what money, situations and statements count. A note prepared off the
 * issuing desk is not issued yet, though it already reserves its litres (balances read `useBons`).
 */
export function useBonsNumerotes(): { bons: BonVu[]; pret: boolean } {
  const lecture = calcul('bonsNumerotes', [lectureDesBons(useAbonne())], (bons) => {
    const numerote = estNumerote(bons);
    return bons.filter((_, rang) => numerote[rang]);
  });
  const { valeur, pret } = useLecture(lecture);
  return { bons: valeur ?? AUCUN, pret };
}

/** What the lists, the alerts and the credits read of the notes: their state, parties, litres, price, sommier and step columns. */
const BONS_DE_LA_LISTE = `SELECT id, prefixe, annee, numero, date_bon, client_id, client_nom, station_nom, transporteur_id,
  transporteur_nom, produit_id, destination_id, destination_nom, quantite_litres, contre_plein_litres, imprime_le,
  edite_signe_le, douane_le, declaration_sgp_le, liquidation_le, sortie_ecor_le, charge_le, livre_signe_le,
  retour_recu_le, annule_le, repris_le, sommier_id, tarif_destination, bon_commande_id, prix_vente FROM bons_livraison`;

/** The notes as the lists read them, with their full numbers, in reading order; kept in the worker. */
export function bonsDeLaListe(abonne: string | null): LectureDuTravailleur<BonDeLaListeDesBons[]> {
  return calculDuTravailleur(lignesDesBonsVus, lignesDuTravailleur(BONS_DE_LA_LISTE), lignesDuTravailleur(REGLAGES, [abonne]));
}

/** One page of the note list for these choices, computed in the worker. */
export function lectureDeLaPageDesBons(
  abonne: string | null,
  choix: ChoixDeListe<OngletListeBons>,
  jour: string,
  page: number,
): LectureDuTravailleur<PageDeLaListeDesBons> {
  return calculDuTravailleur(
    pageDeLaListeDesBons,
    bonsDeLaListe(abonne),
    lignesDuTravailleur(PRODUITS),
    LECTURE_DES_SOMMIERS,
    choix,
    jour,
    page,
  );
}

/**
 * What the counters and the orders' states read of every note: its progress, its order and its litres (one
 * statement, so that the worker reads it once for all of them).
 */
export const BONS_DE_SUIVI = lignesDuTravailleur<BonDeSuivi>(`SELECT id, bon_commande_id, quantite_litres, produit_id, imprime_le,
  annule_le, edite_signe_le, douane_le, declaration_sgp_le, liquidation_le, sortie_ecor_le, charge_le, livre_signe_le,
  retour_recu_le, repris_le FROM bons_livraison`);
export type BonDeSuivi = BonAvancement & Pick<LigneBonsLivraison, 'id' | 'bon_commande_id' | 'quantite_litres'>;

/** Each order's id, number and state, the highest number first; computed in the worker. */
export const ETATS_DES_COMMANDES: LectureDuTravailleur<Pick<CommandeVue, 'id' | 'numero' | 'etat'>[]> = calculDuTravailleur(
  etatsDesCommandes,
  lignesDuTravailleur('SELECT id, numero, quantite_litres, annule_le, clos_le FROM bons_commande'),
  BONS_DE_SUIVI,
);

/** Every order with its notes and state, the highest number first, orders not yet numbered last. */
export function lectureDesCommandes(abonne: string | null): Lecture<CommandeVue[]> {
  return calcul('commandesVues', [requete<LigneBonsCommande>(COMMANDES), lectureDesBons(abonne)], (commandes, bons) =>
    commandesVues(commandes, bons),
  );
}

export function useCommandes(): { commandes: CommandeVue[]; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDesCommandes(useAbonne()));
  return { commandes: valeur ?? AUCUN, pret };
}

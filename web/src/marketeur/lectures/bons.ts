// The delivery notes as the lists and cards read them, and the purchase orders with their state and notes.
import {
  bonsTerminesAuTelephone,
  type BonsTerminesAuTelephone,
  commandesATraiterAuTelephone,
  type CommandesATraiterAuTelephone,
  type BonDeLaListeDesBons,
  type BonVu,
  etatsDesCommandes,
  type CommandeVue,
  commandesAServirEnLignes,
  commandesVuesEnLignes,
  type LigneBonsLivraison,
  type ChoixDeListe,
  type OngletListeBons,
  type PageDeLaListeDesBons,
  lignesDesBonsVus,
  listeDesBons,
  pageDeLaListeDesBons,
  textesDeRechercheDesBons,
} from '../../domaine';
import { useLecture, useRequete } from '../../donnees/lectures';
import {
  calculDuTravailleur,
  type LectureDuTravailleur,
  lignesDuTravailleur,
} from '../../donnees/lecturesPartagees';
import { PRODUITS } from './referentiels';
import { REGLAGES, useAbonne } from './reglages';
import { LIGNES_DE_LA_DERNIERE_SITUATION } from './sgp';
import { lectureDesSommiers } from './sommiers';

const CLIENTS = 'SELECT id, nom FROM clients';
const COMMANDES = 'SELECT * FROM bons_commande';
// SQLite gives the bare column of a max() group from the row holding that max: the last note's own prefix.
const DERNIERS_NUMEROS =
  'SELECT prefixe, annee, max(numero) AS numero FROM bons_livraison WHERE numero IS NOT NULL GROUP BY annee';

const AUCUN: never[] = [];

/**
 * What the lists, the alerts, the credits, the search and the money read of the notes: their state, parties,
 * truck, litres, prices, sommier, step and driver columns, and what the withheld counter-fills read. One read for
 * all: the worker holds the notes once.
 */
const BONS_DE_LA_LISTE = `SELECT id, prefixe, annee, numero, date_bon, client_id, client_nom, station_nom, transporteur_id,
  transporteur_nom, immatriculation, chauffeur_nom, produit_id, regime_id, destination_id, destination_nom, quantite_litres,
  contre_plein_litres, imprime_le, edite_signe_le, douane_le, declaration_sgp_le, liquidation_le, sortie_ecor_le, charge_le,
  livre_signe_le, retour_recu_le, annule_le, repris_le, sommier_id, tarif_destination, perequation, bon_commande_id,
  prix_vente, chauffeur_telephone, contre_plein_regle_sur_place FROM bons_livraison`;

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
  const bons = bonsDeLaListe(abonne);
  const produits = lignesDuTravailleur(PRODUITS);
  // The notes' search texts are made at the first keystroke, then kept for the next ones.
  const textes = choix.recherche.trim() === '' ? AUCUN : calculDuTravailleur(textesDeRechercheDesBons, bons);
  return calculDuTravailleur(
    pageDeLaListeDesBons,
    calculDuTravailleur(listeDesBons, bons, textes, produits, choix, jour),
    bons,
    produits,
    lectureDesSommiers(abonne),
    lignesDuTravailleur(REGLAGES, [abonne]),
    jour,
    page,
  );
}

/** The orders to serve as the phone lists them, computed in the worker. */
export function lectureDesCommandesATraiterAuTelephone(abonne: string | null): LectureDuTravailleur<CommandesATraiterAuTelephone> {
  return calculDuTravailleur(
    commandesATraiterAuTelephone,
    lectureDesCommandesAServir(abonne),
    lignesDuTravailleur(CLIENTS),
    lectureDesSommiers(abonne),
    LIGNES_DE_LA_DERNIERE_SITUATION,
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(PRODUITS),
  );
}

/** One page of the finished notes by month as the phone lists them, computed in the worker. */
export function lectureDesBonsTerminesAuTelephone(
  abonne: string | null,
  jour: string,
  page: number,
): LectureDuTravailleur<BonsTerminesAuTelephone> {
  return calculDuTravailleur(bonsTerminesAuTelephone, bonsDeLaListe(abonne), jour, page);
}

/**
 * Each order's id, number and state, the highest number first; computed in the worker over the notes as the
 * lists keep them (never read again for a change of the orders alone).
 */
export function lectureDesEtatsDesCommandes(abonne: string | null): LectureDuTravailleur<Pick<CommandeVue, 'id' | 'numero' | 'etat'>[]> {
  return calculDuTravailleur(
    etatsDesCommandes,
    lignesDuTravailleur('SELECT id, numero, quantite_litres, annule_le, clos_le FROM bons_commande'),
    bonsDeLaListe(abonne),
  );
}

/** One note with its full number: undefined while it is read, null when this device does not hold it. */
export function useBon(id: string | null): BonVu | null | undefined {
  const lecture = calculDuTravailleur<BonVu[]>(
    lignesDesBonsVus,
    lignesDuTravailleur('SELECT * FROM bons_livraison WHERE id = ?', [id]),
    lignesDuTravailleur(REGLAGES, [useAbonne()]),
  );
  const { valeur } = useLecture(lecture);
  return valeur === undefined ? undefined : (valeur[0] ?? null);
}

/** The notes of one order with their full numbers, in reading order. */
export function bonsDeLaCommande(abonne: string | null, commandeId: string | null): LectureDuTravailleur<BonVu[]> {
  return calculDuTravailleur(
    lignesDesBonsVus,
    lignesDuTravailleur('SELECT * FROM bons_livraison WHERE bon_commande_id = ?', [commandeId]),
    lignesDuTravailleur(REGLAGES, [abonne]),
  );
}

/**
 * One order with its state, remainder and notes: undefined while it is read, null when this device does not
 * hold it (or without id). Read by its id, never through the whole note table.
 */
export function useCommande(id: string | null): CommandeVue | null | undefined {
  const lecture = calculDuTravailleur<CommandeVue[]>(
    commandesVuesEnLignes,
    lignesDuTravailleur('SELECT * FROM bons_commande WHERE id = ?', [id]),
    bonsDeLaCommande(useAbonne(), id),
  );
  const { valeur } = useLecture(lecture);
  return valeur === undefined ? undefined : (valeur[0] ?? null);
}

/** The notes drawn from the sommiers one order's notes drew from, with their full numbers; kept in the worker. */
export function bonsDesSommiersDeLaCommande(abonne: string | null, commandeId: string): LectureDuTravailleur<BonVu[]> {
  return calculDuTravailleur(
    lignesDesBonsVus,
    lignesDuTravailleur(
      'SELECT * FROM bons_livraison WHERE sommier_id IN (SELECT sommier_id FROM bons_livraison WHERE bon_commande_id = ?)',
      [commandeId],
    ),
    lignesDuTravailleur(REGLAGES, [abonne]),
  );
}

/** An order a new note can serve, with its state and remainder (its notes are not read). */
export type CommandeAServir = Omit<CommandeVue, 'bons'>;

/** The orders a new note can serve, in the orders' list order; computed in the worker over every note. */
export function lectureDesCommandesAServir(abonne: string | null): LectureDuTravailleur<CommandeAServir[]> {
  return calculDuTravailleur(commandesAServirEnLignes, lignesDuTravailleur(COMMANDES), bonsDeLaListe(abonne));
}

export function useCommandesAServirLues(): { commandes: CommandeAServir[]; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDesCommandesAServir(useAbonne()));
  return { commandes: valeur ?? AUCUN, pret };
}

export type DernierNumero = Pick<LigneBonsLivraison, 'prefixe' | 'annee' | 'numero'>;

/** The last numbered note of each year with its prefix: what the next number is taken from. */
export function useDerniersNumeros(): { numeros: DernierNumero[]; pret: boolean } {
  const { lignes, pret } = useRequete<DernierNumero>(DERNIERS_NUMEROS);
  return { numeros: lignes, pret };
}

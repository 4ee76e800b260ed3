// The charges as typed, with or without the cancelled ones, and what the result reads, computed in the
// worker beside the notes: every charge of the result (the notes' commissions, the received invoices
// other than SONAP's and the typed charges, each with its month), the charges screen for the user's
// choices, and the notes a charge can attach to.
import {
  type BonARattacher,
  bonsARattacher,
  type ChargeVue,
  type ChoixDesCharges,
  ecranDesCharges,
  type EcranDesCharges,
  type LigneCharges,
  listeDesCharges,
  type ListeDesCharges,
} from '../../domaine';
import { useLecture, useRequete } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { bonsDeLaListe } from '../lectures/bons';
import { PRODUITS } from '../lectures/referentiels';
import { lectureDesSommiers } from '../lectures/sommiers';

const TOUTES_LES_CHARGES = 'SELECT * FROM charges ORDER BY date_charge DESC, cree_le DESC';
const CHARGES_EN_COURS = 'SELECT * FROM charges WHERE annule_le IS NULL ORDER BY date_charge DESC, cree_le DESC';

/**
 * What the result reads of the notes, the bringers, the received invoices and the typed charges. Of the notes,
 * only those that may count a commission (brought and delivered) and those a charge attaches to: the result
 * never holds every note's row beside the notes the lists keep.
 */
const BONS_DES_COMMISSIONS = `SELECT id, date_bon, apporteur_id, apporteur_par_litre, quantite_litres, livre_signe_le, annule_le
  FROM bons_livraison WHERE apporteur_id IS NOT NULL AND livre_signe_le IS NOT NULL
  OR id IN (SELECT bon_livraison_id FROM charges)`;
const NOMS_DES_APPORTEURS = 'SELECT id, nom FROM apporteurs';
const FACTURES_EN_CHARGES = 'SELECT id, emetteur, numero, objet, datee_du, montant FROM factures_recues ORDER BY datee_du';
const CHARGES_DU_REGISTRE = `SELECT id, genre, libelle, montant, rattachement, bon_livraison_id, mois, sommier_id, date_charge,
  annule_le, annule_motif, chaque_mois FROM charges ORDER BY date_charge DESC, cree_le DESC`;

const AUCUNE: never[] = [];

/** Every typed charge, cancelled ones included, the latest day first, then the latest entered. */
export function useToutesLesCharges(): { charges: LigneCharges[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneCharges>(TOUTES_LES_CHARGES);
  return { charges: lignes, pret };
}

/** The typed charges not cancelled, in the same order. */
export function useCharges(): { charges: LigneCharges[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneCharges>(CHARGES_EN_COURS);
  return { charges: lignes, pret };
}

/** The result's charges: commissions, then received invoices, then typed charges (cancelled included). */
export const CHARGES_DU_RESULTAT: LectureDuTravailleur<ChargeVue[]> = calculDuTravailleur(
  'chargesDuResultat',
  lignesDuTravailleur(BONS_DES_COMMISSIONS),
  lignesDuTravailleur(NOMS_DES_APPORTEURS),
  lignesDuTravailleur(FACTURES_EN_CHARGES),
  lignesDuTravailleur(CHARGES_DU_REGISTRE),
);

/** The same on the page, for a screen that shows each charge; ready once the worker answered. */
export function useChargesDuResultat(): { charges: ChargeVue[]; pret: boolean } {
  const { valeur, pret } = useLecture(CHARGES_DU_RESULTAT);
  return { charges: valeur ?? AUCUNE, pret };
}

/** What the charges screen shows on that day whatever the user chooses, computed in the worker. */
export function lectureDesCharges(abonne: string | null, jour: string): LectureDuTravailleur<EcranDesCharges> {
  return calculDuTravailleur(ecranDesCharges, CHARGES_DU_RESULTAT, lectureDesSommiers(abonne), lignesDuTravailleur(PRODUITS), jour);
}

/** The page of charges for these choices, computed in the worker. */
export function lectureDeLaListeDesCharges(
  abonne: string | null,
  choix: ChoixDesCharges,
  page: number,
): LectureDuTravailleur<ListeDesCharges> {
  return calculDuTravailleur(
    listeDesCharges,
    CHARGES_DU_RESULTAT,
    bonsDeLaListe(abonne),
    lectureDesSommiers(abonne),
    lignesDuTravailleur(PRODUITS),
    choix,
    page,
  );
}

/** The numbered notes not cancelled a charge can attach to, in the note list's order. */
export function lectureDesBonsARattacher(abonne: string | null): LectureDuTravailleur<BonARattacher[]> {
  return calculDuTravailleur(bonsARattacher, bonsDeLaListe(abonne));
}

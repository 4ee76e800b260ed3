// The sommier zone's reads, computed in the worker beside the notes: the sommier view (each sommier with its
// state, its pill, its line in the latest position of the depot operator and its notes), the list and the
// comparison as their screens show them. The page receives what it shows.
import {
  type BonQuiAPuise,
  bonsQuiOntPuise,
  type EcranDesSommiers,
  ecranDesSommiers,
  type EtatDesSommiers,
  type LigneProduits,
  type SommiersALaDate,
  sommiersALaDate,
  sommiersAuTelephone,
  type SommiersAuTelephone,
  type VueDesSommiers,
  vueDesSommiersDuTravailleur,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { bonsDeLaListe } from '../lectures/bons';
import { REGLAGES } from '../lectures/reglages';
import { LIGNES_DE_LA_DERNIERE_SITUATION } from '../lectures/sgp';
import { lectureDesSommiers } from '../lectures/sommiers';

const PRODUITS = 'SELECT * FROM produits ORDER BY ordre';
const BONS_QUI_PUISENT = `SELECT id, sommier_id, numero, annee, date_bon, quantite_litres, annule_le FROM bons_livraison
  WHERE sommier_id IS NOT NULL`;
const BONS_DU_SOMMIER = `SELECT id, numero, annee, prefixe, date_bon, quantite_litres, annule_le, station_nom, client_nom
  FROM bons_livraison WHERE sommier_id = ?`;
const CORRECTIONS_DATEES = 'SELECT sommier_id, litres, corrige_le FROM corrections_sommier';
const DERNIERE_SITUATION = 'SELECT * FROM situations_sgp ORDER BY date_situation DESC, cree_le DESC LIMIT 1';

/** The sommier view, computed in the worker beside the notes. */
export function lectureDeLaVue(abonne: string | null, jour: string) {
  return calculDuTravailleur<VueDesSommiers>(
    vueDesSommiersDuTravailleur,
    lectureDesSommiers(abonne),
    lignesDuTravailleur(BONS_QUI_PUISENT),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(DERNIERE_SITUATION),
    LIGNES_DE_LA_DERNIERE_SITUATION,
    lignesDuTravailleur(PRODUITS),
    jour,
  );
}

/** The sommier list as it shows for a product ("" for all), a state and the sommier in the address ("" for none). */
export function lectureDeLEcranDesSommiers(
  abonne: string | null,
  produit: string,
  etat: EtatDesSommiers,
  sommier: string,
  jour: string,
): LectureDuTravailleur<EcranDesSommiers> {
  return calculDuTravailleur(ecranDesSommiers, lectureDeLaVue(abonne, jour), produit, etat, sommier, jour);
}

/** The sommiers as the phone lists them, for a product ("" for all). */
export function lectureDesSommiersAuTelephone(abonne: string | null, produit: string, jour: string): LectureDuTravailleur<SommiersAuTelephone> {
  return calculDuTravailleur(sommiersAuTelephone, lectureDeLaVue(abonne, jour), produit);
}

/** The notes that drew on one sommier, oldest first. */
export function lectureDesBonsQuiOntPuise(abonne: string | null, sommierId: string): LectureDuTravailleur<BonQuiAPuise[]> {
  return calculDuTravailleur(bonsQuiOntPuise, lignesDuTravailleur(BONS_DU_SOMMIER, [sommierId]), lignesDuTravailleur(REGLAGES, [abonne]));
}

/** The sommiers as the depot operator counts them at the end of `jour`, with the gap threshold. */
export function lectureDesSommiersALaDate(abonne: string | null, jour: string): LectureDuTravailleur<SommiersALaDate> {
  return calculDuTravailleur(
    sommiersALaDate,
    lectureDesSommiers(abonne),
    bonsDeLaListe(abonne),
    lignesDuTravailleur(CORRECTIONS_DATEES),
    lignesDuTravailleur(PRODUITS),
    lignesDuTravailleur(REGLAGES, [abonne]),
    jour,
  );
}

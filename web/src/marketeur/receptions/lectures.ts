// The supply files (`DossierVu`) and the reception list, computed in the worker beside the rows: the notes
// drawing on the sommiers are read there and never sent to the page, which receives the list it shows.
import {
  type DossierDeLArrivee,
  dossiersDeLArrivee,
  type DossierVu,
  dossiersVus,
  type FicheDuDossier,
  ficheDuDossier,
  type ListeDesReceptions,
  listeDesReceptions,
  type OngletReceptions,
  type PrixDuReseau,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { calculDuTravailleur, enchainer, type Lecture, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { aujourdhui } from '../../socle/horloge';
import { lectureDuPrixDuReseau } from '../lectures/referentiels';
import { REGLAGES, useAbonne } from '../lectures/reglages';
import { lectureDesSommiers } from '../lectures/sommiers';

const BONS_DES_SOMMIERS = `SELECT id, numero, annee, sommier_id, quantite_litres, date_bon, annule_le FROM bons_livraison
  WHERE sommier_id IS NOT NULL ORDER BY annee, numero`;
const LIGNES_DE_LA_DERNIERE_SITUATION = `SELECT * FROM lignes_situation_sgp WHERE situation_id =
  (SELECT id FROM situations_sgp ORDER BY date_situation DESC, cree_le DESC LIMIT 1)`;

const PAIEMENTS_DU_DOSSIER = `SELECT * FROM paiements_factures WHERE facture_recue_id IN
  (SELECT id FROM factures_recues WHERE dossier_id = ?) ORDER BY date_paiement, cree_le`;

const AUCUN: never[] = [];
const SANS_PRIX: PrixDuReseau = { essence: null, gasoil: null };

/** The files over the rows and the depot exit prices in force on the day; null until the settings row is there. */
function lectureDesDossiers(abonne: string | null, jour: string): Lecture<DossierVu[] | null> {
  // the chain's name carries what the next read depends on besides the prices
  return enchainer(`dossiersVus${JSON.stringify([abonne, jour])}`, lectureDuPrixDuReseau(jour), ({ sortie }) =>
    dossiersDuTravailleur(abonne, sortie, jour),
  );
}

/** The files as the worker keeps them, for the other computations over them. */
export function dossiersDuTravailleur(abonne: string | null, prix: PrixDuReseau, jour: string) {
  return calculDuTravailleur<DossierVu[] | null>(
    dossiersVus,
    lignesDuTravailleur('SELECT * FROM dossiers_reception ORDER BY cree_le'),
    lignesDuTravailleur('SELECT * FROM receptions'),
    lignesDuTravailleur('SELECT * FROM produits ORDER BY ordre'),
    lignesDuTravailleur('SELECT * FROM proformas'),
    lignesDuTravailleur('SELECT * FROM garanties'),
    lignesDuTravailleur(BONS_DES_SOMMIERS),
    lectureDesSommiers(abonne),
    lignesDuTravailleur('SELECT * FROM factures_recues ORDER BY datee_du'),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(LIGNES_DE_LA_DERNIERE_SITUATION),
    prix,
    jour,
  );
}

/** The reception list for a tab; null until the files are ready. */
export function lectureDeLaListeDesReceptions(
  abonne: string | null,
  onglet: OngletReceptions,
  jour: string,
): Lecture<ListeDesReceptions | null> {
  return enchainer(`listeDesReceptions${JSON.stringify([abonne, onglet, jour])}`, lectureDuPrixDuReseau(jour), ({ sortie }) =>
    calculDuTravailleur<ListeDesReceptions | null>(listeDesReceptions, dossiersDuTravailleur(abonne, sortie, jour), onglet, jour),
  );
}

/** The files as the arrival form reads them: their sommiers without the notes, only marked when one draws. */
export function useDossiersDeLArrivee(): { dossiers: DossierDeLArrivee[]; pret: boolean } {
  const jour = aujourdhui();
  const abonne = useAbonne();
  const { valeur } = useLecture(
    enchainer(`dossiersDeLArrivee${JSON.stringify([abonne, jour])}`, lectureDuPrixDuReseau(jour), ({ sortie }) =>
      calculDuTravailleur<DossierDeLArrivee[] | null>(dossiersDeLArrivee, dossiersDuTravailleur(abonne, sortie, jour)),
    ),
  );
  return { dossiers: valeur ?? AUCUN, pret: Boolean(valeur) };
}

/** One file's card with its panel, computed in the worker: the page never receives the other files' notes. */
export function useFicheDuDossier(id: string): { fiche: FicheDuDossier | null; pret: boolean } {
  const jour = aujourdhui();
  const abonne = useAbonne();
  const { valeur } = useLecture(
    enchainer(`ficheDuDossier${JSON.stringify([abonne, jour, id])}`, lectureDuPrixDuReseau(jour), ({ sortie }) =>
      calculDuTravailleur<FicheDuDossier | null>(
        ficheDuDossier,
        dossiersDuTravailleur(abonne, sortie, jour),
        id,
        sortie,
        lignesDuTravailleur(PAIEMENTS_DU_DOSSIER, [id]),
        lignesDuTravailleur(REGLAGES, [abonne]),
        jour,
      ),
    ),
  );
  return { fiche: valeur ?? null, pret: Boolean(valeur) };
}

export interface Dossiers {
  dossiers: DossierVu[];
  /** Every read is answered and the company's settings row is there. */
  pret: boolean;
  prix: PrixDuReseau;
}

/** Every supply file in the list's order, with the depot exit prices; none while not ready. */
export function useDossiers(): Dossiers {
  const jour = aujourdhui();
  const abonne = useAbonne();
  const { valeur: dossiers } = useLecture(lectureDesDossiers(abonne, jour));
  const { valeur: prix } = useLecture(lectureDuPrixDuReseau(jour));
  return { dossiers: dossiers ?? AUCUN, pret: Boolean(dossiers), prix: prix?.sortie ?? SANS_PRIX };
}

/** The file of that id among `useDossiers`' (null when absent), with all of them. */
export function useDossier(id: string): { dossier: DossierVu | null; tous: DossierVu[]; pret: boolean; prix: PrixDuReseau } {
  const { dossiers, pret, prix } = useDossiers();
  return { dossier: dossiers.find((d) => d.dossier.id === id) ?? null, tous: dossiers, pret, prix };
}

// What the home, the alert list and the search read, computed in the worker beside the trips and invoices:
// the home's tiles and lines, the alerts less those the person set aside, and one query's results over the
// records made searchable once per change of their tables. The page never holds the trip or invoice tables.
import {
  accueilTransport,
  type AccueilTransport,
  ecranDesAlertes,
  type EcranDesAlertes,
  indexDeLaRecherche,
  papiersEtEntretiens,
  type PapiersEtEntretiens,
  rechercheTransport,
  type RechercheTransport,
} from '../../domaine/transport';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { RAPPELS_DE_LA_PERSONNE } from '../../socle/journal';
import { lectureDesAlertesTransport } from '../alertes';
import { facturesDuTravailleur } from '../factures/lectures';
import { CAMIONS, CHAUFFEURS, MARKETEURS, REGLAGES, STATIONS } from '../lectures';
import { voyagesDeLaListeDuTravailleur } from '../voyages/lectures';

export function lectureDeLAccueil(abonne: string | null, jour: string): LectureDuTravailleur<AccueilTransport> {
  return calculDuTravailleur(accueilTransport, voyagesDeLaListeDuTravailleur(abonne, jour), facturesDuTravailleur(abonne, jour), jour);
}

/** The home's "Papiers et entretiens": null until the day's alerts are computed. */
export function lectureDesPapiersEtEntretiens(
  abonne: string | null,
  personne: string | null,
  jour: string,
): LectureDuTravailleur<PapiersEtEntretiens | null> {
  return calculDuTravailleur(
    papiersEtEntretiens,
    lectureDesAlertesTransport(abonne, jour),
    lignesDuTravailleur(RAPPELS_DE_LA_PERSONNE, [personne]),
    jour,
  );
}

/** The alert list: null until the day's alerts are computed. */
export function lectureDeLEcranDesAlertes(abonne: string | null, personne: string | null, jour: string): LectureDuTravailleur<EcranDesAlertes | null> {
  return calculDuTravailleur(
    ecranDesAlertes,
    lectureDesAlertesTransport(abonne, jour),
    lignesDuTravailleur(RAPPELS_DE_LA_PERSONNE, [personne]),
    lignesDuTravailleur(REGLAGES, [abonne]),
    jour,
  );
}

/** The results of `q`, over every record the search reads (the cancelled trips left out). */
export function lectureDeLaRecherche(abonne: string | null, jour: string, q: string): LectureDuTravailleur<RechercheTransport> {
  const index = calculDuTravailleur(
    indexDeLaRecherche,
    voyagesDeLaListeDuTravailleur(abonne, jour),
    facturesDuTravailleur(abonne, jour),
    lignesDuTravailleur(CAMIONS),
    lignesDuTravailleur(CHAUFFEURS),
    lignesDuTravailleur(MARKETEURS),
    lignesDuTravailleur(STATIONS),
  );
  return calculDuTravailleur(rechercheTransport, index, q);
}

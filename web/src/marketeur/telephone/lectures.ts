// What the marketer's phone screens read, each computed in the worker over the reads the office screens
// share (the same notes, sommier view, equalisation balance, received and carrier invoices and client list),
// so that the phone's figures are the desktop's: the page receives the phone's lines and tiles only.
import {
  bonsEnCoursAuTelephone,
  type BonsEnCoursAuTelephone,
  facturesDesTransporteursAuTelephone,
  type FacturesDesTransporteursAuTelephone,
  facturesProchesAuTelephone,
  type FacturesProchesAuTelephone,
  perequationDuMoisAuTelephone,
  type PerequationDuMoisAuTelephone,
  produitsAuTelephone,
  type ProduitsAuTelephone,
  soldesDusAuTelephone,
  type SoldesDusAuTelephone,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import {
  calculDuTravailleur,
  constante,
  type Lecture,
  type LectureDuTravailleur,
  lignesDuTravailleur,
} from '../../donnees/lecturesPartagees';
import { aujourdhui } from '../../socle/horloge';
import { clientsDeLaListeDuTravailleur, useReferentielDeLaListeDesClients } from '../clients/lectures';
import { lectureDesFacturesVues } from '../factures-transport/lectures';
import { bonsDeLaListe } from '../lectures/bons';
import { FACTURES_RECUES_DU_TRAVAILLEUR, PAIEMENTS_RECUS_DU_TRAVAILLEUR } from '../lectures/factures';
import { REGLAGES, useAbonne } from '../lectures/reglages';
import { lectureDuSoldeDeLaPerequation } from '../perequation/lectures';
import { lectureDeLaVue } from '../sommiers/lectures';

const EN_ATTENTE_DU_REFERENTIEL: Lecture<SoldesDusAuTelephone | null> = constante(null);

/** The notes in progress as phone lines, in the lists' order. */
export function lectureDesBonsEnCours(abonne: string | null, jour: string): LectureDuTravailleur<BonsEnCoursAuTelephone> {
  return calculDuTravailleur(bonsEnCoursAuTelephone, bonsDeLaListe(abonne), jour);
}

export function useBonsEnCours(): BonsEnCoursAuTelephone | null {
  return useLecture(lectureDesBonsEnCours(useAbonne(), aujourdhui())).valeur ?? null;
}

/** Each product's open litres in the sommiers and whether it is low; null until read. */
export function useProduitsEnSommiers(): ProduitsAuTelephone | null {
  const jour = aujourdhui();
  return useLecture(calculDuTravailleur<ProduitsAuTelephone>(produitsAuTelephone, lectureDeLaVue(useAbonne(), jour))).valeur ?? null;
}

/** The month's equalisation tile and what stays with the State since January; null until read. */
export function usePerequationDuMois(): PerequationDuMoisAuTelephone | null {
  const jour = aujourdhui();
  const lecture = calculDuTravailleur<PerequationDuMoisAuTelephone>(
    perequationDuMoisAuTelephone,
    lectureDuSoldeDeLaPerequation(useAbonne(), jour),
    jour,
  );
  return useLecture(lecture).valeur ?? null;
}

/** What is due by today plus the reminder days, and what is late; null until the settings are read. */
export function useFacturesProches(): FacturesProchesAuTelephone | null {
  const jour = aujourdhui();
  const lecture = calculDuTravailleur<FacturesProchesAuTelephone>(
    facturesProchesAuTelephone,
    FACTURES_RECUES_DU_TRAVAILLEUR,
    PAIEMENTS_RECUS_DU_TRAVAILLEUR,
    lignesDuTravailleur(REGLAGES, [useAbonne()]),
    jour,
  );
  return useLecture(lecture).valeur ?? null;
}

/** The carrier invoices not paid as phone lines; null until read. */
export function useFacturesDesTransporteurs(): FacturesDesTransporteursAuTelephone | null {
  const lecture = calculDuTravailleur<FacturesDesTransporteursAuTelephone>(
    facturesDesTransporteursAuTelephone,
    lectureDesFacturesVues(useAbonne()),
  );
  return useLecture(lecture).valeur ?? null;
}

/** What the clients owe, over the client list's own computation; null until read. */
export function useSoldesDus(): SoldesDusAuTelephone | null {
  const abonne = useAbonne();
  const referentiel = useReferentielDeLaListeDesClients();
  const jour = aujourdhui();
  const lecture = referentiel
    ? calculDuTravailleur<SoldesDusAuTelephone>(soldesDusAuTelephone, clientsDeLaListeDuTravailleur(abonne, referentiel, jour))
    : EN_ATTENTE_DU_REFERENTIEL;
  return useLecture(lecture).valeur ?? null;
}

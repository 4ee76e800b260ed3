// The haulier's alerts of the day, computed once in the worker from the local rows by the domain (papers and
// licences, maintenances, late return slips) for the menu, the bell, the home and the alert list alike; and the
// same as the lists say them, less those the person set aside. Nothing while a read is missing or the settings
// have not arrived: a list shown early would miss an alert.
import { useMemo } from 'react';
import { type AlerteDeLaListe, type AlerteTransport } from '../domaine';
import { alertesTransportDuJour, type AlertesTransportDuJour } from '../domaine/transport';
import { useEtatDeLecture } from '../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../donnees/lecturesPartagees';
import { sansLesRappelees, useRappels } from '../socle/journal';
import { useSession } from '../socle/session';
import { aujourdhui } from '../socle/horloge';
import { CAMIONS, CHAUFFEURS, PAPIERS, REGLAGES } from './lectures';
import { lectureDesVoyagesDesAlertes } from './voyages/lectures';

const AUCUNE: never[] = [];

/** The day's alerts, null while the settings row is missing; only the trips whose return slip is awaited are read. */
export function lectureDesAlertesTransport(abonne: string | null, jour: string): LectureDuTravailleur<AlertesTransportDuJour | null> {
  return calculDuTravailleur(
    alertesTransportDuJour,
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(CAMIONS),
    lignesDuTravailleur(PAPIERS),
    lignesDuTravailleur(CHAUFFEURS),
    lectureDesVoyagesDesAlertes(abonne, jour),
    jour,
  );
}

export function useAlertesTransportLues(): { alertes: AlerteTransport[]; liste: AlerteDeLaListe[]; pret: boolean } {
  // The shell counts the alerts too: a failed read shows no count there rather than failing the page.
  const lues = useEtatDeLecture(lectureDesAlertesTransport(useSession().session?.abonne.id ?? null, aujourdhui()));
  const valeur = lues.pret ? lues.valeur : null;
  return { alertes: valeur?.alertes ?? AUCUNE, liste: valeur?.liste ?? AUCUNE, pret: valeur !== null };
}

/** The day's alerts; none until every read is done. */
export function useAlertesTransport(): AlerteTransport[] {
  return useAlertesTransportLues().alertes;
}

/** The day's alerts as the lists say them, less those the person set aside; `pret` once all is read. */
export function useAlertesDeLaListe(): { alertes: AlerteDeLaListe[]; pret: boolean } {
  const { liste, pret } = useAlertesTransportLues();
  const { rappelees, pret: rappelsLus } = useRappels();
  return useMemo(() => ({ alertes: sansLesRappelees(liste, rappelees), pret: pret && rappelsLus }), [liste, rappelees, pret, rappelsLus]);
}

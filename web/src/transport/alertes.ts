// The haulier's alerts of the day, computed on the device from the local rows by the domain: papers and
// licences, maintenances, late return slips; and the same as the lists say them, less those the person set
// aside. Nothing while a read is missing or the settings have not arrived: a list shown early would miss an
// alert.
import { useMemo } from 'react';
import {
  type AlerteDeLaListe,
  type AlerteTransport,
  alertesDeLaListe,
  alertesTransport,
  type CamionVu,
  type DonneesAlertesTransport,
} from '../domaine';
import { useEtatDeLecture } from '../donnees/lectures';
import { sansLesRappelees, useRappels } from '../socle/journal';
import { useSession } from '../socle/session';
import { aujourdhui } from '../socle/horloge';
import { useCamionsTransport, useChauffeursTransport, useReglagesTransportLus } from './lectures';
import { lectureDesVoyagesDesAlertes } from './voyages/lectures';

const AUCUNE: never[] = [];

/** The alerts, and the trucks and trips they were computed from, which the lists name. */
interface LesAlertes {
  alertes: AlerteTransport[];
  pret: boolean;
  camions: CamionVu[];
  voyages: DonneesAlertesTransport['voyages'];
}

function useLesAlertes(): LesAlertes {
  const jour = aujourdhui();
  // The trips are read in the worker: only those whose return slip is awaited reach the page. The shell
  // counts the alerts too: a failed read shows no count there rather than failing the page.
  const lus = useEtatDeLecture(lectureDesVoyagesDesAlertes(useSession().session?.abonne.id ?? null, jour));
  const voyages = lus.pret ? lus.valeur : null;
  const voyagesLus = lus.pret;
  const { reglages, pret: reglagesLus } = useReglagesTransportLus();
  const { camions, pret: camionsLus } = useCamionsTransport();
  const { chauffeurs, pret: chauffeursLus } = useChauffeursTransport();
  const pret = reglagesLus && reglages !== null && camionsLus && voyagesLus && chauffeursLus;
  const alertes = useMemo(
    () =>
      pret && reglages && voyages
        ? alertesTransport({ aujourdhui: jour, seuils: reglages, camions, papiers: camions.flatMap((camion) => camion.papiers), chauffeurs, voyages })
        : AUCUNE,
    [pret, jour, reglages, camions, chauffeurs, voyages],
  );
  return { alertes, pret, camions, voyages: voyages ?? AUCUNE };
}

export function useAlertesTransportLues(): { alertes: AlerteTransport[]; pret: boolean } {
  const { alertes, pret } = useLesAlertes();
  return { alertes, pret };
}

/** The day's alerts as the lists say them, less those the person set aside; `pret` once all is read. */
export function useAlertesDeLaListe(): { alertes: AlerteDeLaListe[]; pret: boolean } {
  const { alertes, camions, voyages, pret } = useLesAlertes();
  const { rappelees, pret: rappelsLus } = useRappels();
  const dites = useMemo(() => alertesDeLaListe(alertes, { camions, voyages }), [alertes, camions, voyages]);
  return useMemo(() => ({ alertes: sansLesRappelees(dites, rappelees), pret: pret && rappelsLus }), [dites, rappelees, pret, rappelsLus]);
}

/** The day's alerts; none until every read is done. */
export function useAlertesTransport(): AlerteTransport[] {
  return useAlertesTransportLues().alertes;
}

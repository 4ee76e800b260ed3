// The haulier's alerts of the day, computed on the device from the local rows by the domain: papers and
// licences, maintenances, late return slips. Nothing while a read is missing or the settings have not
// arrived: a list shown early would miss an alert.
import { useMemo } from 'react';
import { type AlerteTransport, alertesTransport, type VoyageVu } from '../domaine';
import { aujourdhui } from '../socle/horloge';
import { useCamionsTransport, useChauffeursTransport, useReglagesTransportLus } from './lectures';
import { useVoyages } from './voyagesEtFactures';

const AUCUNE: never[] = [];

export function useAlertesTransportLues(): { alertes: AlerteTransport[]; pret: boolean } {
  return useAlertesTransportDe(useVoyages());
}

/** The same, over the trips a caller has already read (the menu reads them for its counters too). */
export function useAlertesTransportDe({ voyages, pret: voyagesLus }: { voyages: VoyageVu[]; pret: boolean }): {
  alertes: AlerteTransport[];
  pret: boolean;
} {
  const { reglages, pret: reglagesLus } = useReglagesTransportLus();
  const { camions, pret: camionsLus } = useCamionsTransport();
  const { chauffeurs, pret: chauffeursLus } = useChauffeursTransport();
  const pret = reglagesLus && reglages !== null && camionsLus && voyagesLus && chauffeursLus;
  const jour = aujourdhui();
  const alertes = useMemo(
    () =>
      pret && reglages
        ? alertesTransport({
            aujourdhui: jour,
            seuils: reglages,
            camions,
            papiers: camions.flatMap((camion) => camion.papiers),
            chauffeurs,
            voyages: voyages.map((v) => ({
              id: v.id,
              numero_bon: v.numero_bon,
              date_bon: v.date_bon,
              charge_litres: v.charge_litres,
              charge_le: v.charge_le,
              depote_litres: v.depote_litres,
              depote_le: v.depote_le,
              bon_signe: v.bon_signe,
              retour_remis_le: v.retour_remis_le,
              annule_le: v.annule_le,
              facture: v.facture?.numero ?? null,
            })),
          })
        : AUCUNE,
    [pret, jour, reglages, camions, chauffeurs, voyages],
  );
  return { alertes, pret };
}

/** The day's alerts; none until every read is done. */
export function useAlertesTransport(): AlerteTransport[] {
  return useAlertesTransportLues().alertes;
}

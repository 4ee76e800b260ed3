// The entry of one station of a client, new or changed, shared by the station form and the dialog the
// order form opens: the fields as typed, the message of each field (the station's problems against the
// network prices of the day and, for a change, against the discounts as they were before it, as the
// server judges them), the general error, and the save, one at a time.
import { useMemo, useRef, useState } from 'react';
import { problemesDeLaStation, type PrixDuReseau, saisieDeLaStation, type SaisieStation, stationComplete } from '../../domaine';
import { useEnregistrement } from '../../socle/formulaires';
import { usePrixDuReseau } from '../lectures/referentiels';
import type { ErreursDesChamps } from './ChampsDeLaStation';
import { useActionsClients } from './gestes';
import { useRemisesDAvant } from './lectures';
import { echecDeLEnregistrement, type RefusSousUnChamp } from '../../socle/formulaires/echec';
import { messagesDesChamps, problemeMontre } from './messages';
import type { ValeurStation } from './station';
import { STATION_PAS_ENREGISTREE } from './textes';

/** The station's columns a refusal can be shown under. */
export const CHAMPS_DE_LA_STATION = [
  'nom',
  'destination_id',
  'telephone_gerant',
  'remise_essence',
  'remise_gasoil',
  'apporteur_id',
  'apporteur_par_litre',
] as const;

export interface SaisieDUneStation {
  valeur: ValeurStation;
  changer(valeur: ValeurStation): void;
  messages: ErreursDesChamps;
  /** A refusal naming no field of the form, or the failure sentence. */
  erreurGenerale: string | null;
  enCours: boolean;
  /** Writes nothing while a save runs, a field has a problem, or the station is incomplete. */
  enregistrer(): void;
  /** The day's network and depot exit prices per product, for the discounts' help. */
  reseau: PrixDuReseau;
  sortie: PrixDuReseau;
}

/** `apres`: what follows an accepted save, given the station's id and what was written. */
export function useSaisieStation(
  clientId: string,
  stationId: string | null,
  depart: ValeurStation,
  apres: (stationId: string, station: SaisieStation) => void,
): SaisieDUneStation {
  const { creerStation, modifierStation } = useActionsClients();
  const { essence, gasoil, sortie } = usePrixDuReseau();
  const remisesDAvant = useRemisesDAvant(stationId);
  const [valeur, changer] = useState(depart);
  const [tente, poserTente] = useState(false);
  const [refus, poserRefus] = useState<RefusSousUnChamp | null>(null);
  const [erreurGenerale, poserErreurGenerale] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const suite = useRef(apres);
  suite.current = apres;

  const saisie = useMemo(() => saisieDeLaStation(valeur, ''), [valeur]);
  const problemes = useMemo(
    () =>
      problemesDeLaStation({
        ...saisie,
        prix_du_reseau: { essence, gasoil, sortie },
        ...(remisesDAvant && { remises_d_avant: remisesDAvant }),
      }),
    [saisie, essence, gasoil, sortie, remisesDAvant],
  );
  const montre = problemeMontre(tente, {
    nom: valeur.nom,
    telephone_gerant: valeur.telephoneGerant,
    remise_essence: valeur.remiseEssence,
    remise_gasoil: valeur.remiseGasoil,
    apporteur_par_litre: valeur.parLitre,
  });

  const enregistrerLaStation = () =>
    void enregistrer(async () => {
      poserTente(true);
      poserRefus(null);
      poserErreurGenerale(null);
      const station = problemes.length === 0 ? stationComplete(saisie) : null;
      if (!station) return;
      let id: string;
      try {
        id = stationId ?? (await creerStation(clientId, station));
        if (stationId) await modifierStation(stationId, station);
      } catch (echec) {
        const { refus: sousUnChamp, generale } = echecDeLEnregistrement(echec, CHAMPS_DE_LA_STATION, STATION_PAS_ENREGISTREE);
        poserRefus(sousUnChamp);
        poserErreurGenerale(generale);
        return;
      }
      suite.current(id, station);
    });

  return {
    valeur,
    changer,
    messages: messagesDesChamps(problemes, montre, refus),
    erreurGenerale,
    enCours,
    enregistrer: enregistrerLaStation,
    reseau: useMemo(() => ({ essence, gasoil }), [essence, gasoil]),
    sortie,
  };
}

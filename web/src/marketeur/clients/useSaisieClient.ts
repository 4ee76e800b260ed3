// The entry of a client, new with its first station or changed alone: the fields as typed, the message
// of each field (the fiche's problems and, for a new client, its first station's against the day's
// network prices, that station's name left out: it is the client's when none is typed), the general
// error, and the save, one at a time: a new client and its station in one lot.
import { useMemo, useRef, useState } from 'react';
import {
  problemesDeLaFiche,
  problemesDeLaStation,
  type PrixDuReseau,
  saisieDeLaFiche,
  saisieDeLaStation,
  type SaisieStation,
  stationComplete,
  type ValeurClient,
} from '../../domaine';
import { useEnregistrement } from '../../socle/formulaires';
import { usePrixDuReseau } from '../lectures/referentiels';
import type { ErreursDesChamps } from './ChampsDeLaStation';
import { type SaisieClient, useActionsClients } from './gestes';
import { echecDeLEnregistrement, type RefusSousUnChamp } from '../../socle/formulaires/echec';
import { messagesDesChamps, problemeMontre } from './messages';
import type { ValeurStation } from './station';
import { CLIENT_PAS_ENREGISTRE } from './textes';
import { CHAMPS_DE_LA_STATION } from './useSaisieStation';

/** The client's own columns a refusal can be shown under. */
const CHAMPS_DE_LA_FICHE = ['nom', 'genre', 'telephone', 'transporteur_id', 'plafond_credit'];

/** The columns a refusal can be shown under: with the first station's when the client is new. */
export const champsDuFormulaireClient = (nouveau: boolean): readonly string[] =>
  nouveau ? [...CHAMPS_DE_LA_FICHE, ...CHAMPS_DE_LA_STATION.filter((champ) => champ !== 'nom')] : CHAMPS_DE_LA_FICHE;

export interface DepartDuClient {
  client: ValeurClient;
  /** The first station of a new client; null when changing a client. */
  station: ValeurStation | null;
  /** A refusal being corrected, under the field it names. */
  refus: RefusSousUnChamp | null;
}

export interface SaisieDuClient {
  client: ValeurClient;
  changerClient(client: ValeurClient): void;
  station: ValeurStation | null;
  changerStation(station: ValeurStation): void;
  messages: ErreursDesChamps;
  erreurGenerale: string | null;
  enCours: boolean;
  enregistrer(): void;
  reseau: PrixDuReseau;
  sortie: PrixDuReseau;
}

/** `apres`: what follows an accepted save, given the client's id, its fiche and its first station when new. */
export function useSaisieClient(
  clientId: string | null,
  depart: DepartDuClient,
  apres: (clientId: string, fiche: SaisieClient, station: SaisieStation | null) => Promise<void> | void,
): SaisieDuClient {
  const { creerClient, modifierClient } = useActionsClients();
  const { essence, gasoil, sortie } = usePrixDuReseau();
  const [client, changerClient] = useState(depart.client);
  const [station, changerStation] = useState(depart.station);
  const [tente, poserTente] = useState(false);
  const [refus, poserRefus] = useState(depart.refus);
  const [erreurGenerale, poserErreurGenerale] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const suite = useRef(apres);
  suite.current = apres;

  const fiche = useMemo(() => saisieDeLaFiche(client), [client]);
  const saisieStation = useMemo(() => station && saisieDeLaStation(station, fiche.nom), [station, fiche.nom]);
  const problemes = useMemo(() => {
    const deLaFiche = problemesDeLaFiche(fiche);
    if (!saisieStation) return deLaFiche;
    const deLaStation = problemesDeLaStation({ ...saisieStation, prix_du_reseau: { essence, gasoil, sortie } });
    return [...deLaFiche, ...deLaStation.filter((probleme) => probleme.champ !== 'nom')];
  }, [fiche, saisieStation, essence, gasoil, sortie]);
  const montre = problemeMontre(tente, {
    nom: client.nom,
    telephone: client.telephone,
    plafond_credit: client.plafond,
    telephone_gerant: station?.telephoneGerant,
    remise_essence: station?.remiseEssence,
    remise_gasoil: station?.remiseGasoil,
    apporteur_par_litre: station?.parLitre,
  });

  const enregistrerLeClient = () =>
    void enregistrer(async () => {
      poserTente(true);
      poserRefus(null);
      poserErreurGenerale(null);
      if (problemes.length > 0 || typeof fiche.plafond_credit === 'string') return;
      const ecrite: SaisieClient = { ...fiche, plafond_credit: fiche.plafond_credit };
      const premiere = saisieStation && stationComplete(saisieStation);
      if (saisieStation && !premiere) return;
      let id: string;
      try {
        id = clientId ?? (await creerClient(ecrite, premiere!));
        if (clientId) await modifierClient(clientId, ecrite);
      } catch (echec) {
        const { refus: sousUnChamp, generale } = echecDeLEnregistrement(echec, champsDuFormulaireClient(!clientId), CLIENT_PAS_ENREGISTRE);
        poserRefus(sousUnChamp);
        poserErreurGenerale(generale);
        return;
      }
      await suite.current(id, ecrite, premiere ?? null);
    });

  return {
    client,
    changerClient,
    station,
    changerStation,
    messages: messagesDesChamps(problemes, montre, refus),
    erreurGenerale,
    enCours,
    enregistrer: enregistrerLeClient,
    reseau: useMemo(() => ({ essence, gasoil }), [essence, gasoil]),
    sortie,
  };
}

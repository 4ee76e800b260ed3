// The note being prepared on step 1 and shown by every step: a saved note as the local database holds it,
// or the note its order would give, built on screen only (nothing is written, no number is taken: on the
// issuing desk the number shown is the one the first save would take).
import { useMemo } from 'react';
import {
  type CommandeVue,
  formaterNumeroBon,
  type LigneBonsLivraison,
  type LigneClients,
  type LigneStationsClient,
  type LigneTransporteurs,
  numeroDuBonACreer,
  preparerBon,
} from '../../domaine';
import { useLigne } from '../../donnees/lectures';
import { useDestination } from '../../donnees/referentiels';
import { aujourdhui, maintenant } from '../../socle/horloge';
import { useSessionOuverte } from '../../socle/session';
import { reglagesDuNumero } from '../gestes/lectures';
import { useBon, useCommande, useDerniersNumeros, useReglages, useStructure } from '../lectures';

export interface Brouillon {
  /** The note is in the local database (its number, if any, is taken). */
  existe: boolean;
  /** The note's row; a prepared note has an empty id. */
  bon: LigneBonsLivraison;
  /** As displayed: "KVR/26/037", or "numéro à venir". */
  numeroComplet: string;
  commande: CommandeVue;
}

export interface BrouillonLu {
  pret: boolean;
  brouillon: Brouillon | null;
}

const RIEN: BrouillonLu = { pret: false, brouillon: null };

/** With a note id, that note and its order; without, the note prepared for the order `commandeId`. */
export function useBrouillon(bonId: string | null, commandeId: string | null): BrouillonLu {
  const bonLu = useBon(bonId);
  const bonVu = bonLu ?? null;
  const idDeLaCommande = bonId === null ? commandeId : (bonVu?.bon_commande_id ?? null);
  const commandeLue = useCommande(idDeLaCommande);
  const commande = commandeLue ?? null;
  const { numeros, pret: numerosLus } = useDerniersNumeros();
  const { reglages, pret: reglagesLus } = useReglages();
  const lus = (bonId === null || bonLu !== undefined) && commandeLue !== undefined && numerosLus && reglagesLus;
  const prepare = usePrepare(bonId === null && lus ? commande : null);

  return useMemo((): BrouillonLu => {
    if (!lus) return RIEN;
    if (bonId !== null) {
      if (bonVu === null || commande === null) return { pret: true, brouillon: null };
      const { numeroComplet, ...bon } = bonVu;
      return { pret: true, brouillon: { existe: true, bon, numeroComplet, commande } };
    }
    if (commande === null) return { pret: true, brouillon: null };
    if (prepare === undefined) return RIEN;
    const numero = numeroDuBonACreer(prepare.emetteur, numeros, prepare.jour, reglagesDuNumero(reglages));
    const ligne = preparerBon(
      { ...prepare.sources, commande, depotId: reglages?.depot_defaut_id ?? prepare.sources.destination.depot_id },
      {
        abonneId: prepare.abonneId,
        ...numero,
        dateBon: prepare.jour,
        quantiteLitres: commande.reste,
        sommierId: null,
        creePar: prepare.utilisateurId,
        creeLe: prepare.instant,
      },
    );
    if (ligne === null) return RIEN;
    const [numeroComplet] = formaterNumeroBon([{ ...numero, prefixe: reglages?.prefixe_bons ?? '' }]);
    return { pret: true, brouillon: { existe: false, bon: { ...ligne, id: '' }, numeroComplet: numeroComplet!, commande } };
  }, [lus, bonId, bonVu, commande, prepare, numeros, reglages]);
}

/** The records a prepared note is built from; undefined while one is read or missing. */
function usePrepare(commande: CommandeVue | null) {
  const { abonne, utilisateur, appareil } = useSessionOuverte();
  const jour = aujourdhui();
  const client = useLigne<LigneClients>('clients', commande?.client_id);
  const station = useLigne<LigneStationsClient>('stations_client', commande?.station_id);
  const transporteur = useLigne<LigneTransporteurs>('transporteurs', commande?.transporteur_id);
  const destination = useDestination(commande?.destination_id);
  const { structure, pret: structureLue } = useStructure(commande?.produit_id ?? null, jour);
  return useMemo(() => {
    if (commande === null || !client || !station || !destination || !structure || !structureLue) return undefined;
    if (transporteur === undefined) return undefined;
    return {
      sources: { client, station, transporteur, destination, structure },
      abonneId: abonne.id,
      utilisateurId: utilisateur.id,
      emetteur: appareil.emetteur,
      jour,
      // Only shown: the row written at the first save takes its own instant.
      instant: maintenant(),
    };
  }, [commande, client, station, transporteur, destination, structure, structureLue, abonne.id, utilisateur.id, appareil.emetteur, jour]);
}

// The delivery-note screens' reads beside the shared ones: what waits above the list;
// the orders to serve with the one a new note serves by default (step 1); the
// note with its full number, the sentence about its client invoice, the first carrier invoice that carries
// it, and the trip that carries its number (the card).
import { useMemo } from 'react';
import {
  aTraiterDesBons,
  type BonVu,
  choixDeLaCommande,
  type FactureDuCompte,
  facturesNiControleesNiPayees,
  type Phrase,
  type PuceATraiter,
} from '../../domaine';
import { useLecture, useRequete } from '../../donnees/lectures';
import { calculDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { aujourdhui } from '../../socle/horloge';
import { lectureDeLaNoteDeLaFacture } from '../clients/lectures';
import { useAlertes, useCommandesAServirLues, useEcartsSgp, useSommiers } from '../lectures';
import { bonsDeLaListe, lectureDesEtatsDesCommandes } from '../lectures/bons';
import { useAbonne } from '../lectures/reglages';

const AUCUNE_PUCE: PuceATraiter[] = [];
const AUCUNE_NOTE: NoteDeLaFacture = { phrase: null, facture: null };

/**
 * What waits above the note list, over all time (orders to serve, returns awaited, sommier gaps, carrier
 * invoices neither checked nor paid), computed in the worker; none while it is read.
 */
export function usePucesATraiter(): PuceATraiter[] {
  const alertes = useAlertes();
  const abonne = useAbonne();
  const natures = useMemo(() => alertes.map((a) => ({ nature: a.nature })), [alertes]);
  const aControler = calculDuTravailleur<number>(
    facturesNiControleesNiPayees,
    lignesDuTravailleur('SELECT id, controlee_le FROM factures_transporteur'),
    lignesDuTravailleur('SELECT facture_transporteur_id, annule_le FROM paiements_factures WHERE facture_transporteur_id IS NOT NULL'),
  );
  const lecture = calculDuTravailleur<PuceATraiter[]>(aTraiterDesBons, lectureDesEtatsDesCommandes(abonne), bonsDeLaListe(abonne), natures, aControler);
  return useLecture(lecture).valeur ?? AUCUNE_PUCE;
}

/** The ids of the orders to serve, by number, and the one proposed by default; ready once all are read. */
export function useCommandesAServir(): { aServir: string[]; proposee: string | null; pret: boolean } {
  const { commandes, pret: commandesLues } = useCommandesAServirLues();
  const { sommiers, pret: sommiersLus } = useSommiers();
  const { ecartDuSommier, pret: ecartsLus } = useEcartsSgp();
  const pret = commandesLues && sommiersLus && ecartsLus;
  return useMemo(() => {
    if (!pret) return { aServir: [], proposee: null, pret };
    return { ...choixDeLaCommande(commandes, sommiers, (s) => ecartDuSommier(s.id) !== null), pret };
  }, [pret, commandes, sommiers, ecartDuSommier]);
}

const FACTURE_DU_BON = `SELECT f.id, f.numero FROM lignes_facture_transporteur l
  JOIN factures_transporteur f ON f.id = l.facture_id
  WHERE l.bon_livraison_id = ? ORDER BY f.datee_du, f.cree_le LIMIT 1`;
const VOYAGE_DU_BON = 'SELECT id FROM voyages WHERE numero_bon = ? LIMIT 1';

export interface NoteDeLaFacture {
  /** Null while it is read. */
  phrase: Phrase | null;
  /** The client invoice in force that carries the note, or null. */
  facture: FactureDuCompte | null;
}

/**
 * The note's client invoice (from its client's account) with its state in words, else the cheque
 * deposited with its order and set against no invoice; a cancelled note has nothing to invoice.
 */
export function useNoteDeLaFacture(bon: BonVu): NoteDeLaFacture {
  const lecture = lectureDeLaNoteDeLaFacture(useAbonne(), bon.id, bon.client_id, aujourdhui());
  return useLecture(lecture).valeur ?? AUCUNE_NOTE;
}

export interface FactureDuBon {
  id: string;
  numero: string;
}

/** The first carrier invoice with a line for the note, or null (also while reading). */
export function useFactureDuBon(bonId: string): FactureDuBon | null {
  const { lignes } = useRequete<FactureDuBon>(FACTURE_DU_BON, [bonId]);
  return lignes[0] ?? null;
}

/** The id of the trip whose note number is this full number (null when none), and whether it is read. */
export function useVoyageDuBon(numeroComplet: string): { voyage: string | null; lu: boolean } {
  const { lignes, pret } = useRequete<{ id: string }>(VOYAGE_DU_BON, [numeroComplet]);
  return { voyage: lignes[0]?.id ?? null, lu: pret };
}

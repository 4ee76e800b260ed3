// The delivery-note screens' reads beside the shared ones: the carrier invoices still to check (the list);
// the orders to serve with the one a new note serves by default (step 1); the note with its full number,
// the sentence about its client invoice, the first carrier invoice that carries it, and the trip that
// carries its number (the card).
import { useMemo } from 'react';
import {
  type BonVu,
  choixDeLaCommande,
  type FactureDuCompte,
  facturesNiControleesNiPayees,
  noteDeLaFacture,
  type Phrase,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { useClientsVus } from '../clients/lectures';
import { useCommandes, useEcartsSgp, useSommiers } from '../lectures';
import { useBons } from '../lectures/bons';

const FACTURES = 'SELECT id, controlee_le FROM factures_transporteur';
const PAIEMENTS = 'SELECT facture_transporteur_id, annule_le FROM paiements_factures WHERE facture_transporteur_id IS NOT NULL';

/** The number of carrier invoices neither checked nor paid; 0 until both reads answer. */
export function useFacturesAControler(): number {
  const factures = useRequete<{ id: string; controlee_le: string | null }>(FACTURES);
  const paiements = useRequete<{ facture_transporteur_id: string | null; annule_le: string | null }>(PAIEMENTS);
  const pret = factures.pret && paiements.pret;
  return useMemo(
    () => (pret ? facturesNiControleesNiPayees(factures.lignes, paiements.lignes) : 0),
    [pret, factures.lignes, paiements.lignes],
  );
}

/** The ids of the orders to serve, by number, and the one proposed by default; ready once all are read. */
export function useCommandesAServir(): { aServir: string[]; proposee: string | null; pret: boolean } {
  const { commandes, pret: commandesLues } = useCommandes();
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

/** The note: undefined until the notes are read, null when this device does not hold it. */
export function useBonDeLaFiche(id: string): BonVu | null | undefined {
  const { bons, pret } = useBons();
  return useMemo(() => (pret ? (bons.find((b) => b.id === id) ?? null) : undefined), [pret, bons, id]);
}

export interface NoteDeLaFacture {
  /** Null until the client's situation is read. */
  phrase: Phrase | null;
  /** The client invoice in force that carries the note, or null. */
  facture: FactureDuCompte | null;
}

/**
 * The note's client invoice (from its client's account) with its state in words, else the cheque
 * deposited with its order and set against no invoice; a cancelled note has nothing to invoice.
 */
export function useNoteDeLaFacture(bon: BonVu): NoteDeLaFacture {
  const { clients, pret } = useClientsVus();
  const { id, client_id: clientId, bon_commande_id: commandeId, annule_le: annuleLe } = bon;
  return useMemo(() => {
    if (!pret) return { phrase: null, facture: null };
    const client = clients.find((c) => c.client.id === clientId);
    const facture = client?.situation.compte.factures.find((f) => f.facture.bons.some((b) => b.id === id)) ?? null;
    const cheque =
      commandeId === null
        ? undefined
        : client?.reglements.find((r) => r.genre === 'cheque' && r.bon_commande_id === commandeId && r.facture_id === null);
    return { phrase: noteDeLaFacture(facture, cheque ?? null, aujourdhui(), annuleLe !== null), facture };
  }, [pret, clients, id, clientId, commandeId, annuleLe]);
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

// The delivery-note list's reads beside the shared ones: the carrier invoices still to check.
import { useMemo } from 'react';
import { facturesNiControleesNiPayees } from '../../domaine';
import { useRequete } from '../../donnees/lectures';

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

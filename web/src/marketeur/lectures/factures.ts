// The received invoices, each with its payments.
import { useMemo } from 'react';
import { type FactureRecueVue, type LigneFacturesRecues, type LignePaiementsFactures } from '../../domaine';
import { parCle, useRequete } from '../../donnees/lectures';

const FACTURES = 'SELECT * FROM factures_recues ORDER BY datee_du';
const PAIEMENTS = 'SELECT * FROM paiements_factures WHERE facture_recue_id IS NOT NULL ORDER BY date_paiement, cree_le';

const AUCUNE: never[] = [];

/** By `datee_du`, each with its payments by `date_paiement` then entry, cancelled ones included. */
export function useFacturesRecuesLues(): { factures: FactureRecueVue[]; pret: boolean } {
  const factures = useRequete<LigneFacturesRecues>(FACTURES);
  const paiements = useRequete<LignePaiementsFactures>(PAIEMENTS);
  const pret = factures.pret && paiements.pret;
  const vues = useMemo(() => {
    if (!pret) return AUCUNE;
    const parFacture = parCle(paiements.lignes, (p) => p.facture_recue_id ?? '');
    return factures.lignes.map((facture) => ({ ...facture, paiements: parFacture.get(facture.id) ?? [] }));
  }, [pret, factures.lignes, paiements.lignes]);
  return { factures: vues, pret };
}

export function useFacturesRecues(): FactureRecueVue[] {
  return useFacturesRecuesLues().factures;
}

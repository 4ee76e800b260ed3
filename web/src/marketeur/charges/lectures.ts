// The charges as typed, with or without the cancelled ones, and the list the result reads: the notes'
// commissions, the received invoices other than SONAP's and the typed charges, each with its month.
import { useMemo } from 'react';
import { type ChargeDuRegistre, type ChargeVue, chargesDuResultat, type LigneCharges } from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { useApporteurs } from '../clients/lectures';
import { useBons, useFacturesRecuesLues } from '../lectures';

const TOUTES_LES_CHARGES = 'SELECT * FROM charges ORDER BY date_charge DESC, cree_le DESC';
const CHARGES_EN_COURS = 'SELECT * FROM charges WHERE annule_le IS NULL ORDER BY date_charge DESC, cree_le DESC';

const AUCUNE: never[] = [];

/** Every typed charge, cancelled ones included, the latest day first, then the latest entered. */
export function useToutesLesCharges(): { charges: LigneCharges[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneCharges>(TOUTES_LES_CHARGES);
  return { charges: lignes, pret };
}

/** The typed charges not cancelled, in the same order. */
export function useCharges(): { charges: LigneCharges[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneCharges>(CHARGES_EN_COURS);
  return { charges: lignes, pret };
}

/**
 * The result's charges: commissions, then received invoices, then typed charges (cancelled included).
 * Ready once the charges, the notes and the received invoices are read; a bringer not read yet is named
 * by an empty text.
 */
export function useChargesDuResultat(): { charges: ChargeVue[]; pret: boolean } {
  const { charges, pret: chargesLues } = useToutesLesCharges();
  const { bons, pret: bonsLus } = useBons();
  const { factures, pret: facturesLues } = useFacturesRecuesLues();
  const { apporteurs } = useApporteurs();
  const pret = chargesLues && bonsLus && facturesLues;
  const vues = useMemo(
    () => (pret ? chargesDuResultat(bons, apporteurs, factures, charges as ChargeDuRegistre[]) : AUCUNE),
    [pret, bons, apporteurs, factures, charges],
  );
  return { charges: vues, pret };
}

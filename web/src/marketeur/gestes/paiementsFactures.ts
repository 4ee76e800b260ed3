// The payments of an invoice the company received, a carrier's or one of the register: one payment noted as
// the payment dialog hands it over, and a payment cancelled with its reason. The domain builds each lot; a
// refusal (EcritureRefusee) or another failure reaches the calling screen.
import { useMemo } from 'react';
import { type FactureAPayerPar, lotAnnulerPaiementDeFacture, lotPayer, type PaiementSaisiDansLaFenetre } from '../../domaine';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';

/** The invoice paid: a carrier invoice's id, or a received invoice's. */
export type FacturePayee = { transporteur: string } | { recue: string };

export interface ActionsPaiementsFactures {
  /** Answers the new payment's id. */
  payer(facture: FacturePayee, paiement: PaiementSaisiDansLaFenetre): Promise<string>;
  annulerPaiement(id: string, motif: string): Promise<void>;
}

const parColonne = (facture: FacturePayee): FactureAPayerPar =>
  'transporteur' in facture ? { facture_transporteur_id: facture.transporteur } : { facture_recue_id: facture.recue };

export function useActionsPaiementsFactures(): ActionsPaiementsFactures {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      payer: (facture, paiement) => creerLaLigne(ecrireLeLot, (contexte, id) => lotPayer(parColonne(facture), paiement, contexte, id)),
      annulerPaiement: (id, motif) => ecrireLeLot((contexte) => lotAnnulerPaiementDeFacture(id, motif, contexte)),
    }),
    [ecrireLeLot],
  );
}

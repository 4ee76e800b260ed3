// The received invoices, each with its payments.
import { type FactureRecueVue, type LigneFacturesRecues, type LignePaiementsFactures } from '../../domaine';
import { parCle, useLecture } from '../../donnees/lectures';
import { calcul, type Lecture, lignesDuTravailleur, requete } from '../../donnees/lecturesPartagees';

const FACTURES = 'SELECT * FROM factures_recues ORDER BY datee_du';
const PAIEMENTS = 'SELECT * FROM paiements_factures WHERE facture_recue_id IS NOT NULL ORDER BY date_paiement, cree_le';

const AUCUNE: never[] = [];

/** By `datee_du`, each with its payments by `date_paiement` then entry, cancelled ones included. */
export const LECTURE_DES_FACTURES_RECUES: Lecture<FactureRecueVue[]> = calcul(
  'facturesRecuesVues',
  [requete<LigneFacturesRecues>(FACTURES), requete<LignePaiementsFactures>(PAIEMENTS)],
  (factures, paiements) => {
    const parFacture = parCle(paiements, (p) => p.facture_recue_id ?? '');
    return factures.map((facture) => ({ ...facture, paiements: parFacture.get(facture.id) ?? [] }));
  },
);

/** The received invoices' rows and their payments' rows, in those orders, for the worker's computations. */
export const FACTURES_RECUES_DU_TRAVAILLEUR = lignesDuTravailleur<LigneFacturesRecues>(FACTURES);
export const PAIEMENTS_RECUS_DU_TRAVAILLEUR = lignesDuTravailleur<LignePaiementsFactures>(PAIEMENTS);

export function useFacturesRecuesLues(): { factures: FactureRecueVue[]; pret: boolean } {
  const { valeur, pret } = useLecture(LECTURE_DES_FACTURES_RECUES);
  return { factures: valeur ?? AUCUNE, pret };
}

export function useFacturesRecues(): FactureRecueVue[] {
  return useFacturesRecuesLues().factures;
}

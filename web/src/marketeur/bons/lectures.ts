// The delivery-note screens' reads beside the shared ones: the carrier invoices still to check (the list),
// the orders to serve with the one a new note serves by default and the depots in their order (step 1).
import { useMemo } from 'react';
import { choixDeLaCommande, facturesNiControleesNiPayees, type LigneDepots } from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { useCommandes, useEcartsSgp, useSommiers } from '../lectures';

const FACTURES = 'SELECT id, controlee_le FROM factures_transporteur';
const PAIEMENTS = 'SELECT facture_transporteur_id, annule_le FROM paiements_factures WHERE facture_transporteur_id IS NOT NULL';
const DEPOTS = 'SELECT * FROM depots ORDER BY ordre';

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

/** Every depot, in its order. */
export function useDepotsDansLOrdre(): LigneDepots[] {
  return useRequete<LigneDepots>(DEPOTS).lignes;
}

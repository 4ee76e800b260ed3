// The reads of step 1 beyond the shared ones: the orders to serve with the one a new note serves by
// default, the depots in their order and the products by id.
import { useMemo } from 'react';
import { choixDeLaCommande, type LigneDepots, type LigneProduits } from '../../domaine';
import { useParId, useRequete } from '../../donnees/lectures';
import { useCommandes, useEcartsSgp, useSommiers } from '../lectures';

const DEPOTS = 'SELECT * FROM depots ORDER BY ordre';
const PRODUITS = 'SELECT * FROM produits';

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

export function useProduits(): Map<string, LigneProduits> {
  return useParId(useRequete<LigneProduits>(PRODUITS).lignes);
}

// The orders step 1 can serve, as the order list shows them: "N° 119 du 06/11/2026 · Station · 25 000 L
// d'essence", the client (when it differs from the station) and the destination as detail, found by
// number, client, station and destination.
import { useMemo } from 'react';
import type { OptionDeListe } from '../../design/choix/options';
import { duProduit, formaterDate, formaterEntier, numeroDeCommande } from '../../domaine';
import { useParId } from '../../donnees/lectures';
import { useDestinationsEffectives } from '../../donnees/referentiels';
import { type CommandeAServir, useClients, useCommandesAServirLues, useProduits, useStations } from '../lectures';

const SEPARATEUR = ' · ';

export function useOptionsDesCommandes(ids: readonly string[]): OptionDeListe[] {
  const { commandes } = useCommandesAServirLues();
  const clients = useClients();
  const stations = useStations();
  const { parId: destinations } = useDestinationsEffectives(null);
  const produits = useParId(useProduits().produits);
  return useMemo(() => {
    const parId = new Map(commandes.map((c) => [c.id, c]));
    const retenues = ids.map((id) => parId.get(id)).filter((c): c is CommandeAServir => c !== undefined);
    const enTete = numeroDeCommande(retenues.map((c) => c.numero), true);
    const dansLaPhrase = numeroDeCommande(retenues.map((c) => c.numero));
    const du = duProduit(retenues.map((c) => ({ produitId: c.produit_id, nom: produits.get(c.produit_id)?.nom ?? null })));
    return retenues.map((commande, rang) => {
      const station = stations.get(commande.station_id)?.nom ?? '';
      const client = clients.get(commande.client_id)?.nom ?? '';
      const destination = destinations.get(commande.destination_id)?.nom ?? '';
      const detail = [client !== station ? client : '', destination].filter((t) => t !== '').join(SEPARATEUR);
      return {
        valeur: commande.id,
        libelle: [`${enTete[rang]} du ${formaterDate(commande.recu_le_client)}`, station, `${formaterEntier(commande.reste)} L ${du[rang]}`]
          .filter((t) => t !== '')
          .join(SEPARATEUR),
        ...(detail === '' ? {} : { detail }),
        motsCles: [commande.numero ?? '', dansLaPhrase[rang], client, station, destination].join(' '),
      };
    });
  }, [ids, commandes, clients, stations, destinations, produits]);
}

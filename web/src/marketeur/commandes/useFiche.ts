// What the order card reads: the order with its notes and the card's layout, its records, the sommiers
// with their balances, the notes drawn from the sommiers its notes drew from, and the gap of a sommier with the depot operator's last
// statement. Ready once the order, the sommiers and that statement are read; the records may come later.
import { useMemo } from 'react';
import {
  type BonVu,
  type CommandeVue,
  type DestinationEffective,
  type GabaritCommande,
  gabaritDeLaCommande,
  type LigneClients,
  type LigneProduits,
  type LigneStationsClient,
  type LigneTransporteurs,
  type SommierVu,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { useDestination } from '../../donnees/referentiels';
import {
  useBonsDesSommiersDeLaCommande,
  useClients,
  useCommande,
  useEcartsSgp,
  useSommiers,
  useStations,
  useStructure,
  useTransporteurs,
} from '../lectures';

export interface Fiche {
  commande: CommandeVue;
  gabarit: GabaritCommande;
  client: LigneClients | null;
  /** The client's station where the order is delivered. */
  station: LigneStationsClient | null;
  /** The order's destination, with the company's overrides. */
  destination: DestinationEffective | null;
  transporteur: LigneTransporteurs | null;
  produit: LigneProduits | null;
  /** The name of the user who entered the order. */
  saisiPar: string | null;
  /** The equalisation of the product's price structure in force, per litre. */
  perequation: number | null;
  sommiers: SommierVu[];
  bons: BonVu[];
  /** The sommier's gap with the last statement when unexplained and beyond the threshold, else null. */
  ecartDe: (sommierId: string) => number | null;
}

const PRODUIT = 'SELECT * FROM produits WHERE id = ?';
const UTILISATEUR = 'SELECT nom FROM utilisateurs WHERE id = ?';

/** `fiche` is null while reading (`pret` false) and when the order is not found (`pret` true). */
export function useFiche(commandeId: string): { fiche: Fiche | null; pret: boolean } {
  const commandeLue = useCommande(commandeId);
  const { bons, pret: bonsLus } = useBonsDesSommiersDeLaCommande(commandeId);
  const { sommiers, pret: sommiersLus } = useSommiers();
  const { ecartDuSommier, pret: ecartsLus } = useEcartsSgp();
  const clients = useClients();
  const stations = useStations();
  const transporteurs = useTransporteurs();
  const commande = commandeLue ?? null;
  const produit = useRequete<LigneProduits>(PRODUIT, [commande?.produit_id ?? null]).lignes[0] ?? null;
  const saisiPar = useRequete<{ nom: string }>(UTILISATEUR, [commande?.saisi_par ?? null]).lignes[0]?.nom ?? null;
  const destination = useDestination(commande?.destination_id) ?? null;
  const { structure } = useStructure(commande?.produit_id ?? null);
  const pret = commandeLue !== undefined && bonsLus && sommiersLus && ecartsLus;

  const fiche = useMemo((): Fiche | null => {
    if (!pret || !commande) return null;
    return {
      commande,
      gabarit: gabaritDeLaCommande(commande, commande.bons, sommiers),
      client: clients.get(commande.client_id) ?? null,
      station: stations.get(commande.station_id) ?? null,
      destination,
      transporteur: transporteurs.find((t) => t.id === commande.transporteur_id) ?? null,
      produit,
      saisiPar,
      perequation: structure?.perequation_transport ?? null,
      sommiers,
      bons,
      ecartDe: ecartDuSommier,
    };
  }, [pret, commande, sommiers, clients, stations, destination, transporteurs, produit, saisiPar, structure, bons, ecartDuSommier]);
  return { fiche, pret };
}

// What the order form reads: the client's orders, the clients, their stations (deactivated ones
// included, for an order that keeps one), the carriers, the products, the default depot's grid, the
// sommiers with their gap to the depot operator, and the day's price structure of the chosen product.
import { useMemo } from 'react';
import {
  bonsDesCommandes,
  type ChoixDeListe,
  type LigneBonsCommande,
  type DestinationEffective,
  type LigneClients,
  type LigneProduits,
  type LigneStationsClient,
  type LigneTransporteurs,
  commandesDeLaListe,
  type ListeDesCommandes,
  listeDesCommandesDesRangees,
  type OngletListeCommandes,
  type SommierVu,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { useRequete } from '../../donnees/lectures';
import {
  DEPOT_PAR_DEFAUT,
  useClientsLus,
  useDepots,
  useDestinations,
  useEcartsSgp,
  useReglages,
  useSommiers,
  useStationsParClientLues,
  useStructure,
  useTransporteursLus,
} from '../lectures';
import { bonsDeLaListe } from '../lectures/bons';
import { PRODUITS as PRODUITS_DES_LISTES } from '../lectures/referentiels';
import { REGLAGES } from '../lectures/reglages';
import { LIGNES_DE_LA_DERNIERE_SITUATION } from '../lectures/sgp';
import { lectureDesSommiers } from '../lectures/sommiers';

const PRODUITS = 'SELECT id, nom, ordre FROM produits ORDER BY ordre';
/** The products offered when the reference table is empty. */
const PRODUITS_PAR_DEFAUT: ProduitDuChoix[] = [
  { id: 'essence', nom: 'Essence' },
  { id: 'gasoil', nom: 'Gasoil' },
];

export type ProduitDuChoix = Pick<LigneProduits, 'id' | 'nom'>;

export interface ListesDuFormulaire {
  clients: Map<string, LigneClients>;
  /** Client id → its stations, deactivated ones included. */
  stationsParClient: Map<string, LigneStationsClient[]>;
  transporteurs: LigneTransporteurs[];
  produits: ProduitDuChoix[];
  /** What the form waits for: the clients, stations and carriers. */
  pret: boolean;
}

/**
 * The order list for these choices, computed in the worker beside the orders and notes; `destinations`: the
 * default depot's grid (`id`, `nom`), which the page reads.
 */
export function lectureDeLaListeDesCommandes(
  abonne: string | null,
  choix: ChoixDeListe<OngletListeCommandes>,
  jour: string,
  destinations: readonly { id: string; nom: string }[],
): LectureDuTravailleur<ListeDesCommandes> {
  // The notes are grouped by order once per change of the notes: a write to the orders alone does not group them again.
  const notes = bonsDeLaListe(abonne);
  const bons = calculDuTravailleur(bonsDesCommandes, notes);
  return calculDuTravailleur(
    listeDesCommandesDesRangees,
    calculDuTravailleur(commandesDeLaListe, lignesDuTravailleur('SELECT * FROM bons_commande'), bons),
    bons,
    notes,
    lignesDuTravailleur('SELECT id, nom, genre FROM clients'),
    lignesDuTravailleur('SELECT id, client_id, nom FROM stations_client'),
    lignesDuTravailleur('SELECT id, nom FROM transporteurs'),
    destinations,
    lignesDuTravailleur(PRODUITS_DES_LISTES),
    lectureDesSommiers(abonne),
    LIGNES_DE_LA_DERNIERE_SITUATION,
    lignesDuTravailleur(REGLAGES, [abonne]),
    choix,
    jour,
  );
}

/** One client's orders: where "the same as the last one" looks. */
export function useCommandesDuClient(clientId: string | null): LigneBonsCommande[] {
  return useRequete<LigneBonsCommande>('SELECT * FROM bons_commande WHERE client_id = ?', [clientId]).lignes;
}

export function useListesDuFormulaire(): ListesDuFormulaire {
  const { clients, pret: clientsLus } = useClientsLus();
  const { stationsParClient, pret: stationsLues } = useStationsParClientLues(true);
  const { transporteurs, pret: transporteursLus } = useTransporteursLus();
  const { lignes } = useRequete<ProduitDuChoix>(PRODUITS);
  const produits = useMemo(() => (lignes.length > 0 ? lignes : PRODUITS_PAR_DEFAUT), [lignes]);
  return {
    clients,
    stationsParClient,
    transporteurs,
    produits,
    pret: clientsLus && stationsLues && transporteursLus,
  };
}

export interface GrilleDuFormulaire {
  /** The name of the depot whose grid names destinations. */
  depot: string;
  destinations: Map<string, DestinationEffective>;
  /** The chosen product's equalisation and network price today, null when unknown. */
  perequation: number | null;
  prixDuReseau: number | null;
  sommiers: SommierVu[];
  enEcart(sommier: Pick<SommierVu, 'id'>): boolean;
}

/** The company's default depot, else the Conakry one; the chosen product's structure in force today. */
export function useGrilleDuFormulaire(produitId: string): GrilleDuFormulaire {
  const { reglages } = useReglages();
  const depotId = reglages?.depot_defaut_id || DEPOT_PAR_DEFAUT;
  const depots = useDepots();
  const { destinations } = useDestinations(depotId);
  const { structure } = useStructure(produitId);
  const { sommiers } = useSommiers();
  const { ecartDuSommier } = useEcartsSgp();
  return {
    depot: depots.find((d) => d.id === depotId)?.nom ?? depotId,
    destinations,
    perequation: structure?.perequation_transport ?? null,
    prixDuReseau: structure?.prix_vente_detaillant ?? null,
    sommiers,
    enEcart: (sommier) => ecartDuSommier(sommier.id) !== null,
  };
}

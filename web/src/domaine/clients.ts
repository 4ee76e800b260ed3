// The clients' reads and the station's fields, typed: every client as the screens see it, the client
// invoices as the account reads them, the short name of a station and the reading of a station's and a
// client's typed fields. Each is the C++ function of the same name; large lists cross the bridge as the columns the
// computation reads, and the page keeps its own rows.
import type {
  LigneBonsCommande,
  LigneBonsLivraison,
  LigneClients,
  LigneFacturesClients,
  LigneLignesFactureClient,
  LigneReglementsClients,
  LigneStationsClient,
} from './catalogue';
import type {
  CommandeATraiter,
  CreditDeContrePlein,
  CreditImpaye,
  FactureDuClientEntree,
  PrixDuReseau,
  SituationClient,
  SommierAvecSolde,
} from './marketeur';
import { appeler } from './module';
import type { BonVu } from './vuesMarketeur';

/** A client as the screens see it. */
export interface ClientVu {
  client: LigneClients;
  /** Active, the oldest first. */
  stations: LigneStationsClient[];
  /** Deactivated ones included, the oldest first. */
  toutesLesStations: LigneStationsClient[];
  /** The first active station, else the first of all: the one whose manager and phone the client shows. */
  station: LigneStationsClient | null;
  situation: SituationClient;
  /** Its numbered notes only. */
  bons: BonVu[];
  /** Not cancelled, the most recent first. */
  reglements: LigneReglementsClients[];
  tousLesReglements: LigneReglementsClients[];
  /** Cancelled ones included. */
  factures: FactureDuClientEntree[];
  commandes: LigneBonsCommande[];
  aTraiter: CommandeATraiter[];
}

/** The company's rows the clients are seen from, each list as read. */
export interface SocieteDesClients {
  clients: readonly LigneClients[];
  stations: readonly LigneStationsClient[];
  /** Every note, numbered or not. */
  bons: readonly BonVu[];
  /** With their notes known here; an invoice not cancelled is the current invoice of its notes. */
  factures: readonly FactureDuClientEntree[];
  /** The most recent first. */
  reglements: readonly LigneReglementsClients[];
  commandes: readonly LigneBonsCommande[];
  /** Empty while they are read. */
  sommiers: readonly SommierAvecSolde[];
  /** Client id → its shortage credits. */
  contrePleins: Record<string, CreditDeContrePlein[]>;
  reseau: PrixDuReseau;
  aujourdhui: string;
}

interface ClientEnRangs {
  rang: number;
  stations: number[];
  toutesLesStations: number[];
  station: number | null;
  bons: number[];
  reglements: number[];
  tousLesReglements: number[];
  factures: number[];
  commandes: number[];
  situation: SituationClient;
  aTraiter: CommandeATraiter[];
}

const COLONNES_DE_LA_SITUATION = [
  'id', 'client_id', 'numero', 'annee', 'prefixe', 'numeroComplet', 'date_bon', 'quantite_litres', 'prix_vente',
  'bon_commande_id', 'destination_nom', 'station_nom', 'transporteur_nom', 'contre_plein_litres', 'produit_id',
  'imprime_le', 'annule_le', 'edite_signe_le', 'douane_le', 'declaration_sgp_le', 'liquidation_le', 'sortie_ecor_le',
  'charge_le', 'livre_signe_le', 'retour_recu_le', 'repris_le',
] as const satisfies readonly (keyof BonVu)[];

const COLONNES_DES_COMMANDES = [
  'id', 'client_id', 'numero', 'recu_le_client', 'station_id', 'produit_id', 'quantite_litres', 'annule_le', 'clos_le',
] as const satisfies readonly (keyof LigneBonsCommande)[];

const colonnes = <L extends object, K extends keyof L>(ligne: L, noms: readonly K[]): Pick<L, K> =>
  Object.fromEntries(noms.map((nom) => [nom, ligne[nom]])) as Pick<L, K>;

const choisies = <L>(lignes: readonly L[], rangs: readonly number[]): L[] => rangs.map((rang) => lignes[rang]!);

/**
 * Every client with its stations, notes, settlements, invoices, orders, situation and orders to handle:
 * station companies first, then the others, each by name in French order. `credits`: every unpaid sale
 * on credit, as the alerts of the day read them.
 */
export function clientsVus(societe: SocieteDesClients): { clients: ClientVu[]; credits: CreditImpaye[] } {
  const { clients, credits } = appeler<{ clients: ClientEnRangs[]; credits: CreditImpaye[] }>('clientsVus', {
    ...societe,
    clients: societe.clients.map((c) => colonnes(c, ['id', 'nom', 'genre'])),
    stations: societe.stations.map((s) => colonnes(s, ['id', 'client_id', 'nom', 'actif', 'cree_le', 'remise_essence', 'remise_gasoil'])),
    bons: societe.bons.map((b) => colonnes(b, COLONNES_DE_LA_SITUATION)),
    commandes: societe.commandes.map((c) => colonnes(c, COLONNES_DES_COMMANDES)),
  });
  return {
    clients: clients.map((vu) => ({
      client: societe.clients[vu.rang]!,
      stations: choisies(societe.stations, vu.stations),
      toutesLesStations: choisies(societe.stations, vu.toutesLesStations),
      station: vu.station === null ? null : societe.stations[vu.station]!,
      situation: vu.situation,
      bons: choisies(societe.bons, vu.bons),
      reglements: choisies(societe.reglements, vu.reglements),
      tousLesReglements: choisies(societe.reglements, vu.tousLesReglements),
      factures: choisies(societe.factures, vu.factures),
      commandes: choisies(societe.commandes, vu.commandes),
      aTraiter: vu.aTraiter,
    })),
    credits,
  };
}

/** The invoices with their full numbers under the current prefix, each with its notes known here, by year then number. */
export const facturesDuClientEntree = (
  factures: readonly LigneFacturesClients[],
  lignes: readonly Pick<LigneLignesFactureClient, 'facture_id' | 'bon_livraison_id'>[],
  bons: readonly BonVu<Pick<LigneBonsLivraison, 'id' | 'numero' | 'annee' | 'prefixe' | 'date_bon' | 'quantite_litres' | 'prix_vente' | 'bon_commande_id' | 'produit_id' | 'station_nom' | 'destination_nom'>>[],
  prefixe: string,
): FactureDuClientEntree[] => appeler('facturesDuClientEntree', factures, lignes, bons, prefixe);

/** "Kaloum" for "Station de Kaloum": the short name tiles show. */
export const nomCourt = (nom: string): string => appeler('nomCourt', nom);

/** The station fields as typed: all texts but `gerante`. */
export interface ValeurStation {
  nom: string;
  destinationId: string;
  adresse: string;
  gerant: string;
  gerante: boolean;
  telephoneGerant: string;
  /** Francs per litre as typed; empty means the network price. */
  remiseEssence: string;
  remiseGasoil: string;
  /** Empty: nobody brought the business. */
  apporteurId: string;
  parLitre: string;
}

/** What the station fields write. */
export interface SaisieStation {
  nom: string;
  destination_id: string;
  adresse: string | null;
  gerant: string | null;
  /** 1 for a woman manager, 0 for a man, null without manager. */
  gerante: 0 | 1 | null;
  telephone_gerant: string | null;
  /** Centimes per litre. */
  remise_essence: number;
  remise_gasoil: number;
  apporteur_id: string | null;
  apporteur_par_litre: number | null;
}

/** A station entry whose destination may be missing and whose amounts may be unreadable (null). */
export type SaisieDeLaStation = Omit<SaisieStation, 'destination_id' | 'remise_essence' | 'remise_gasoil'> & {
  destination_id: string | null;
  remise_essence: number | null;
  remise_gasoil: number | null;
};

export const saisieDeLaStation = (valeur: ValeurStation, nomParDefaut: string): SaisieDeLaStation =>
  appeler('saisieDeLaStation', valeur, nomParDefaut);
/** The station to write, or null while the destination is missing or an amount cannot be read. */
export const stationComplete = (saisie: SaisieDeLaStation): SaisieStation | null => appeler('stationComplete', saisie);
/** The help under a typed discount, with its warning when the day's price falls under the depot exit price; null without one. */
export const aideDeLaRemise = (
  remise: string,
  reseau: number | null,
  sortie: number | null,
): { prix: string; sousLaSortie: string | null } | null => appeler('aideDeLaRemise', remise, reseau, sortie);

/** The client fields as typed: all texts. */
export interface ValeurClient {
  nom: string;
  genre: LigneClients['genre'];
  telephone: string;
  proprietaire: string;
  /** Empty: not a carrier. */
  transporteurId: string;
  /** Francs as typed; empty: no ceiling. */
  plafond: string;
}

/** What the client form writes, whose ceiling may be the typed text when it is no amount (the check refuses it). */
export type SaisieDeLaFiche = Pick<LigneClients, 'nom' | 'genre' | 'telephone' | 'proprietaire' | 'transporteur_id'> & {
  plafond_credit: number | string | null;
};

export const saisieDeLaFiche = (valeur: ValeurClient): SaisieDeLaFiche => appeler('saisieDeLaFiche', valeur);

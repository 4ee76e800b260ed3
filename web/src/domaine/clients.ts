// The clients, typed: every client as the screens see it, its form and its stations, its situation, history
// and the people behind it, the client invoices as the account reads them, the short name of a station and
// the reading of a station's and a client's typed fields. Each is the C++ function of the same name; large
// lists cross the bridge as the columns the computation reads, and the page keeps its own rows.
import type { BonAvancement, IconePastille, Pastille, TonPastille } from './bons';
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
  CompteDuClient,
  CreditDeContrePlein,
  CreditImpaye,
  FactureDuClientEntree,
  ReglementDuCompte,
} from './facturesClients';
import type { ChiffreDeListe } from './listes';
import { appeler, quandCharge } from './module';
import type { Phrase, Refus } from './socle';
import type { SommierAvecSolde } from './sommiers';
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

// Stations.

export type StationSaisie = Pick<LigneStationsClient, 'nom' | 'telephone_gerant'> & {
  /** Null while none is chosen (the check says so). */
  destination_id: string | null;
  /** Centimes per litre; null when the text is no amount; absent: not judged. */
  remise_essence?: number | null;
  remise_gasoil?: number | null;
  apporteur_id?: string | null;
  apporteur_par_litre?: number | null;
  prix_du_reseau?: {
    essence: number | null;
    gasoil: number | null;
    sortie?: { essence: number | null; gasoil: number | null };
  };
  remises_d_avant?: { remise_essence: number | null; remise_gasoil: number | null };
};

export interface PrixDuJour {
  produitId: string;
  prix: number;
  remise: number;
  /** "réseau − 100", or "réseau". */
  libelle: string;
}

/** The day's network prices per product, each null when unknown. */
export interface PrixDuReseau {
  essence: number | null;
  gasoil: number | null;
}

export let MONTANT_PAR_LITRE_D_AVANCE = 0;
quandCharge(() => {
  MONTANT_PAR_LITRE_D_AVANCE = appeler('MONTANT_PAR_LITRE_D_AVANCE');
});

export const stationActive = (stations: readonly Pick<LigneStationsClient, 'actif'>[]): boolean[] =>
  appeler('stationActive', stations);
/** Active only unless asked, the oldest first, then by name. */
export const stationsDuClient = <S extends LigneStationsClient>(
  stations: readonly S[],
  clientId: string,
  avecDesactivees = false,
): S[] => appeler('stationsDuClient', stations, clientId, avecDesactivees);
export const premiereStation = <S extends LigneStationsClient>(stations: readonly S[], clientId: string): S | null =>
  appeler('premiereStation', stations, clientId);
/** Absent, null, true, false, 0 or 1. */
export const gerantePossible = (valeurs: readonly unknown[]): boolean[] =>
  appeler('gerantePossible', valeurs.map((v) => v ?? null));
/** Every problem of a station form, in field order. */
export const problemesDeLaStation = (saisie: StationSaisie): Refus[] => appeler('problemesDeLaStation', saisie);
export const prixDeLaStation = (prixDuReseau: number, station: LigneStationsClient, produitId: string): number =>
  appeler('prixDeLaStation', prixDuReseau, station, produitId);
export const libelleDeLaRemise = (remises: readonly number[]): string[] => appeler('libelleDeLaRemise', remises);
export const prixDuJourDeLaStation = (
  station: LigneStationsClient,
  prix: PrixDuReseau,
): { lignes: PrixDuJour[]; pourLesDeux: boolean } => appeler('prixDuJourDeLaStation', station, prix);
/**
 * Computed in the worker: the stations (`destination_id`, `actif`), the notes (`destination_id`, `annule_le`) and
 * the destinations' names by id → the destinations' ids, the most delivered first (string[]).
 */
export const destinationsFrequentes = 'destinationsFrequentes';

// Clients.

export type GenreClient = 'station' | 'industriel';

export type FicheClientSaisie = Pick<LigneClients, 'nom' | 'genre' | 'telephone'> & {
  /** Francs; null when there is no ceiling; a text typed that is no amount (refused). */
  plafond_credit?: number | string | null;
};

/** A numbered note as the client card reads it. */
export type BonDeLaSituation = BonAvancement &
  Pick<
    LigneBonsLivraison,
    | 'id'
    | 'numero'
    | 'annee'
    | 'prefixe'
    | 'date_bon'
    | 'quantite_litres'
    | 'prix_vente'
    | 'bon_commande_id'
    | 'destination_nom'
    | 'station_nom'
    | 'transporteur_nom'
    | 'contre_plein_litres'
    | 'client_id'
  > & { numeroComplet?: string };

/** One client's rows, read once by its card. */
export interface DonneesDuClient {
  bons: readonly BonDeLaSituation[];
  factures: readonly LigneFacturesClients[];
  lignes: readonly Pick<LigneLignesFactureClient, 'facture_id' | 'bon_livraison_id'>[];
  reglements: readonly ReglementDuCompte[];
  contrePleins: readonly CreditDeContrePlein[];
  commandes?: readonly Pick<
    LigneBonsCommande,
    'id' | 'numero' | 'recu_le_client' | 'station_id' | 'produit_id' | 'quantite_litres' | 'annule_le' | 'clos_le'
  >[];
  sommiers?: readonly SommierAvecSolde[];
  /** Order id → the day's price per litre at its station, centimes. */
  prixDuJour?: Record<string, number>;
  prefixe: string;
  aujourdhui: string;
}

export interface SituationClient {
  bons: (BonDeLaSituation & { numeroComplet: string })[];
  litres: number;
  compte: CompteDuClient;
  facture: number;
  recu: number;
  du: number;
  enAttente: number;
  chequesAEncaisser: ReglementDuCompte[];
  aFacturer: (BonDeLaSituation & { numeroComplet: string })[];
  montantAFacturer: number;
}

export interface TuileClient {
  titre: string;
  valeur: number;
  phrase: string;
  /** The settlements' tile only. */
  ton?: 'ok' | 'alerte';
}

export interface CommandeATraiter {
  commande: NonNullable<DonneesDuClient['commandes']>[number];
  reste: number;
  unSeulBon: boolean;
  prix: number;
  prevu: number;
}

export interface EncartDuSolde {
  ton: TonPastille | null;
  icone: IconePastille;
  phrase: Phrase;
}

export interface EvenementClient {
  jour: string;
  titre: string;
  detail: string;
  rang: number;
}

export interface EtatSurLaFiche extends Pastille {
  petit: string | null;
}

export interface CommandeAvecSesLivraisons {
  commande: { id: string; numero: number | null; annule_le: string | null };
  livraisons: { bon: BonDeLaSituation & { numeroComplet: string }; montant: number; facture: string | null }[];
  montant: number;
  litres: number;
  deposes: ReglementDuCompte[];
}

/** The company's rows, read once by the client list. */
export interface DonneesDesClients {
  clients: readonly Pick<LigneClients, 'id'>[];
  bons: readonly BonDeLaSituation[];
  factures: readonly LigneFacturesClients[];
  lignes: readonly Pick<LigneLignesFactureClient, 'facture_id' | 'bon_livraison_id'>[];
  reglements: readonly ReglementDuCompte[];
  /** Client id → its shortage credits (`contrePleinsRetenus`). */
  contrePleins: Record<string, CreditDeContrePlein[]>;
  prefixe: string;
  aujourdhui: string;
}

export let GENRES_CLIENT: GenreClient[] = [];
export let LIBELLE_GENRE_CLIENT = {} as Record<GenreClient, string>;
quandCharge(() => {
  GENRES_CLIENT = appeler('GENRES_CLIENT');
  LIBELLE_GENRE_CLIENT = appeler('LIBELLE_GENRE_CLIENT');
});

/** Every problem of a client form, in field order. */
export const problemesDeLaFiche = (saisie: FicheClientSaisie): Refus[] => appeler('problemesDeLaFiche', saisie);
export const montantDuBon = (bons: readonly Pick<LigneBonsLivraison, 'quantite_litres' | 'prix_vente'>[]): number[] =>
  appeler('montantDuBon', bons);
export const situationDuClient = (donnees: DonneesDuClient): SituationClient => appeler('situationDuClient', donnees);
/** Every client's situation and pill, one per client of `clients`, in order. */
export const situationsDesClients = (
  donnees: DonneesDesClients,
): { situation: SituationClient; pastille: Pastille }[] => appeler('situationsDesClients', donnees);
export const pastilleDuSolde = (donnees: DonneesDuClient): Pastille => appeler('pastilleDuSolde', donnees);
export const tuileDesReglements = (donnees: DonneesDuClient): TuileClient => appeler('tuileDesReglements', donnees);
export const commandesATraiter = (donnees: DonneesDuClient): CommandeATraiter[] =>
  appeler('commandesATraiter', donnees);
export const tuileEnCours = (donnees: DonneesDuClient): TuileClient => appeler('tuileEnCours', donnees);
export const encartDuSolde = (donnees: DonneesDuClient): EncartDuSolde | null => appeler('encartDuSolde', donnees);
export const historiqueDuClient = (donnees: DonneesDuClient): EvenementClient[] =>
  appeler('historiqueDuClient', donnees);
export const arbreDuClient = (donnees: DonneesDuClient): CommandeAvecSesLivraisons[] =>
  appeler('arbreDuClient', donnees);
export const etatDuBonSurLaFiche = (bons: readonly BonAvancement[], aujourdhui: string, seuil?: number): EtatSurLaFiche[] =>
  appeler('etatDuBonSurLaFiche', bons, aujourdhui, seuil ?? null);
export const proprietaireDeLaFiche = (
  proprietaires: readonly (string | null)[],
): ({ societe: string; personne: string | null } | null)[] => appeler('proprietaireDeLaFiche', proprietaires);
/** "Gérante" or "Gérant". */
export const libelleDuGerant = (stations: readonly Pick<LigneStationsClient, 'gerante'>[]): string[] =>
  appeler('libelleDuGerant', stations);
export const autresDuProprietaire = (
  proprietaire: string | null,
  idDuClient: string,
  clients: readonly Pick<LigneClients, 'id' | 'nom' | 'proprietaire'>[],
): string[] => appeler('autresDuProprietaire', proprietaire, idDuClient, clients);
export const quiRepond = (
  client: Pick<LigneClients, 'telephone' | 'proprietaire'>,
  station: Pick<LigneStationsClient, 'gerant' | 'gerante' | 'telephone_gerant'> | null,
): string | null => appeler('quiRepond', client, station);
export const periodeDesBonsDuClient = (jours: readonly string[]): { en: string; de: string; depuis: string } | null =>
  appeler('periodeDesBonsDuClient', jours);

/**
 * Computed in the worker: the clients, stations, notes of `lignesDesBonsVus`, client invoices' rows and lines,
 * settings' rows, settlements (most recent first), orders, sommiers with their balance, what the withheld
 * counter-fills read (as `creditsDuJour`), the day's network prices, the destinations' names by id and the day →
 * every client as the client list reads it (`ClientsDeLaListe`, which only `listeDesClients` reads).
 */
export const clientsDeLaListe = 'clientsDeLaListe';
/** What the worker keeps of the clients between two keystrokes of the client list. */
export type ClientsDeLaListe = { readonly __clientsDeLaListe: unique symbol };

/** The client list's search and filters, as its address keeps them. */
export interface ChoixDeLaListeDesClients {
  recherche: string;
  type: 'tous' | 'station' | 'industriel';
  station: string | null;
  destination: string | null;
}

/** What the client list reads of the reference data: network prices, destinations, equalisation, depot. */
export interface ReferentielDeLaListeDesClients {
  reseau: PrixDuReseau;
  destinations: Record<string, { nom: string; tarif: number }>;
  perequation: number | null;
  depot: string | null;
}

export interface LigneDeLaListeDesClients {
  id: string;
  nom: string;
  /** "Station-service · 3 bons de livraison". */
  sous: string;
  stations: { nom: string; sous: string[]; aucune: boolean };
  prix: { texte: string; sous: string } | null;
  proprietaire: string;
  /** The first station's manager, and the label naming them ("Gérante"). */
  gerant: string | null;
  libelleDuGerant: string;
  telephone: string;
  du: string;
  pastille: Pastille;
}

/** An order to serve under the list: one note can serve it (`seul`) or it needs several. */
export interface CommandeATraiterDeLaListe {
  id: string;
  seul: boolean;
  titre: string;
  phrase: string;
}

export interface ListeDesClients {
  /** The third figure's `client`: the only debtor's id, else null. */
  chiffres: (ChiffreDeListe & { client?: string | null })[];
  choix: Record<'type' | 'station' | 'destination', { valeur: string; libelle: string; detail?: string }[]>;
  lignes: LigneDeLaListeDesClients[];
  vide: { phrase: string; effacer: boolean } | null;
  pied: { gauche: string; droite: string };
  aTraiter: CommandeATraiterDeLaListe[];
  desactives: { id: string; nom: string }[];
  grille: { sousTitre: string; lignes: { nom: string; tarif: string; bonneZone: boolean }[] } | null;
}

/**
 * Computed in the worker over `clientsDeLaListe`: the choices, the reference data, the day and the present hour →
 * the client list as its screen shows it.
 */
export const listeDesClients = 'listeDesClients';

/** A figure of the client card; `alerte`: in the alert colour. */
export interface ChiffreDeLaFiche extends ChiffreDeListe {
  alerte?: boolean;
}

/** An order of the client card with its notes, each with its invoice. */
export interface CommandeDeLaFiche {
  id: string;
  /** "Bon de commande N° 118", or "Bon de commande, numéro à venir". */
  titre: string;
  sous: string;
  etat: { cle: 'a_traiter' | 'en_partie_servie' | 'servie' | 'annulee'; libelle: string };
  /** What serves it next: one note, or its card to prepare several; null once it is served. */
  suite: 'nouveauBon' | 'preparer' | null;
  droite: string;
  bons: {
    id: string;
    numero: string;
    date: string;
    etat: EtatSurLaFiche;
    litres: string;
    produit: string;
    montant: string;
    facture: { id: string; numero: string; pastille: Pastille; mots: string } | null;
    /** Without invoice: "Pas encore facturé" (printed) or "Pas encore imprimé". */
    sansFacture: string;
  }[];
}

export interface StationDeLaFiche {
  id: string;
  nom: string;
  actif: boolean;
  sous: string;
  destination: string;
  sousDestination: string;
  prix: string[];
  apporteur: { nom: string; sous: string } | null;
  gerant: { nom: string; sous: string | null };
}

/** The client card as its screen shows it. */
export interface FicheDuClient {
  entete: { nom: string; genre: string; libelleDuGenre: string; actif: boolean; phrase: string };
  gestes: { aFacturer: boolean; doit: boolean };
  chiffres: ChiffreDeLaFiche[];
  fiche: {
    client: { nom: string; genre: string };
    proprietaire: { nom: string; sous: string } | null;
    telephone: { valeur: string; sous: string | null };
    plafond: { valeur: string; sous: string } | null;
    transporteur: { id: string; nom: string } | null;
  };
  solde: {
    lignes: { libelle: string; petit: string; valeur: string }[];
    du: string;
    encart: EncartDuSolde | null;
  };
  historique: { jour: string; titre: string; detail: string }[];
  stations: StationDeLaFiche[];
  stationsActives: number;
  commandes: CommandeDeLaFiche[];
  /** What can be given back: its amount and the dialog's sentence; null when nothing. */
  rendre: { montant: number; phrase: string } | null;
}

/**
 * Computed in the worker: the rows `clientsDeLaListe` reads but only this client's (every client for the
 * owner's others), the bringers' and carriers' `id` and `nom`, the reference data as `listeDesClients` reads
 * it, the client's id and the day → its card, or null when no client has that id.
 */
export const ficheDuClient = 'ficheDuClient';

// The marketer's management situations, typed: the month and overall columns, the months a period
// shows, money cashed and owed, sales by client and by destination, the open sommiers, the return slips
// of the history and the months in words. Each is the C++ function of the same name; a note's figures
// are attached once by bonsChiffresDeSituation and read back from its `operation`.
import type { BonPourLArgent, OperationArgent, PaiementDeLEtat } from './argent';
import type { Pastille, TonPastille } from './bons';
import type { LigneBonsLivraison, LigneReglementsClients, LigneSommiers } from './catalogue';
import type { EtatFactureClient } from './facturesClients';
import { appeler, quandCharge } from './module';
import type { Periode } from './socle';

export type EtatDeLArgentDuBon = EtatFactureClient | 'a_facturer';

export type BonDeSituation = BonPourLArgent &
  Pick<LigneBonsLivraison, 'client_id' | 'charge_le' | 'livre_signe_le' | 'retour_recu_le'> & {
    sommier_code: string | null;
    reglement: EtatDeLArgentDuBon;
    /** The purchase price per litre in force on the note's day, centimes. */
    prixDAchat: number;
  };
/** A note that counts, with its figures; whatever else the caller gave it is kept. */
export type BonChiffreDeSituation<B extends BonDeSituation = BonDeSituation> = B & { operation: OperationArgent };

export interface LitresDUnProduit {
  produit_id: string;
  litres: number;
}
/** Whole francs; `achat` and `charges` negative. */
export interface ColonneDeSituation {
  /** Year-month; null for the overall column. */
  mois: string | null;
  titre: string;
  bons: number;
  /** "029 à 031 et 033". */
  numeros: string;
  litres: number;
  litresParProduit: LitresDUnProduit[];
  ventes: number;
  achat: number;
  perequation: number;
  resultatDesBons: number;
  charges: number;
  resultat: number;
}
export interface SituationDeLaPeriode {
  colonnes: ColonneDeSituation[];
  globale: ColonneDeSituation | null;
}
export interface ChargeDuMois {
  mois: string;
  montant: number;
}
export type ReglementDeSituation = Pick<
  LigneReglementsClients,
  'genre' | 'sens' | 'montant' | 'date_reglement' | 'encaisse_le' | 'annule_le'
>;
/** A client's account as it stands today. */
export interface CompteDeSituation {
  du: number;
  enAttente: number;
  montantAFacturer: number;
  avance: number;
  contrePlein: number;
}
export interface ArgentDeLaPeriode {
  encaisse: number;
  cheques: number;
  virements: number;
  especes: number;
  du: number;
  enAttente: number;
  aFacturer: number;
  avances: number;
  contrePleins: number;
}
export interface TableauDExport {
  entetes: string[];
  /** Each a label, the overall value, then each column's. */
  lignes: [string, ...number[]][];
}
export interface VenteDUnClient {
  client_id: string;
  client_nom: string;
  /** Its destinations, the most delivered first, joined by ", ". */
  destination: string;
  bons: number;
  litres: number;
  ventes: number;
}
export interface VenteDUneDestination {
  destination: string;
  /** Centimes per litre. */
  tarif: number;
  bons: number;
  litres: number;
  ventes: number;
  perequation: number;
  bonneZone: boolean;
}
export interface ZoneDeVentes {
  bonneZone: boolean;
  bons: number;
  litres: number;
  perequation: number;
  destinations: VenteDUneDestination[];
}
export type EtatDuSommier = 'ecart_sgp' | 'bas' | 'ouvert';
export type SommierDeSituation = Pick<LigneSommiers, 'id' | 'code' | 'produit_id' | 'ferme_le'> & {
  solde: number;
  bateau: string | null;
  arrivee_le: string | null;
};
export type LigneDeSommier = SommierDeSituation & {
  etat: EtatDuSommier;
  /** "{bateau}, {jj/mm}", or the ship alone. */
  reception: string;
};
export interface GroupeDeSommiersOuverts {
  produit_id: string;
  total: number;
  basSousLeSeuil: boolean;
  sommiers: LigneDeSommier[];
}
export interface GroupeDeBonsDUnClient<B extends BonChiffreDeSituation = BonChiffreDeSituation> {
  client_id: string;
  client_nom: string;
  bons: number;
  litres: number;
  ventes: number;
  /** The most recent first. */
  lignes: B[];
}
export interface ResteDuClient {
  libelle: string;
  montant: number;
  /** Something is due: the amount shows in the alert colour. */
  signale: boolean;
}
export interface MoisDuCumul {
  /** "Novembre". */
  nom: string;
  /** "au 09/11" for the current month. */
  au: string | null;
}

export let LIBELLE_ETAT_DU_SOMMIER: Record<EtatDuSommier, string> = { ecart_sgp: '', bas: '', ouvert: '' };
quandCharge(() => {
  LIBELLE_ETAT_DU_SOMMIER = appeler('LIBELLE_ETAT_DU_SOMMIER');
});

/** The notes that count (printed, not cancelled) with their figures, by date then number. */
export const bonsChiffresDeSituation = <B extends BonDeSituation>(bons: readonly B[]): BonChiffreDeSituation<B>[] =>
  appeler('bonsChiffresDeSituation', bons);
/** Essence, gasoil, then the others by id. */
export const litresParProduit = (
  bons: readonly Pick<BonDeSituation, 'produit_id' | 'quantite_litres'>[],
): LitresDUnProduit[] => appeler('litresParProduit', bons);
export const phraseDesNumeros = (numeros: readonly number[]): string => appeler('phraseDesNumeros', numeros);
/** One column per month asked, then the overall column "Situation globale". */
export const situationDesMois = (
  bons: readonly BonChiffreDeSituation[],
  charges: readonly ChargeDuMois[],
  mois: readonly string[],
  aujourdhui: string,
): ColonneDeSituation[] => appeler('situationDesMois', bons, charges, mois, aujourdhui);
/** Oldest first. */
export const moisDeLaPeriode = (periode: Periode, moisAvecDonnees: readonly string[], aujourdhui: string): string[] =>
  appeler('moisDeLaPeriode', periode, moisAvecDonnees, aujourdhui);
/** Four digits. */
export const anneeDeLaPeriode = (periode: Periode, aujourdhui: string): string =>
  appeler('anneeDeLaPeriode', periode, aujourdhui);
export const situationDeLaPeriode = (
  bons: readonly BonChiffreDeSituation[],
  charges: readonly ChargeDuMois[],
  periode: Periode,
  mois: readonly string[],
  aujourdhui: string,
): SituationDeLaPeriode => appeler('situationDeLaPeriode', bons, charges, periode, mois, aujourdhui);
export const argentDeLaPeriode = (
  reglements: readonly ReglementDeSituation[],
  comptes: readonly CompteDeSituation[],
  periode: Periode,
): ArgentDeLaPeriode => appeler('argentDeLaPeriode', reglements, comptes, periode);
export const tableauDeLExport = (
  globale: ColonneDeSituation,
  colonnes: readonly ColonneDeSituation[],
): TableauDExport => appeler('tableauDeLExport', globale, colonnes);
export const ventesParClient = (bons: readonly BonChiffreDeSituation[]): VenteDUnClient[] =>
  appeler('ventesParClient', bons);
/** The good zone first; a zone without destinations is left out. */
export const ventesParDestination = (bons: readonly BonChiffreDeSituation[]): ZoneDeVentes[] =>
  appeler('ventesParDestination', bons);
/** `seuils`: product id → litres; a product without one is never low. */
export const soldeDesSommiers = (
  sommiers: readonly SommierDeSituation[],
  sommiersEnEcart: readonly string[],
  seuils: Readonly<Record<string, number | null>>,
): GroupeDeSommiersOuverts[] => appeler('soldeDesSommiers', sommiers, sommiersEnEcart, seuils);
/** One pill per note, in order; `seuilDuRetour` defaults to 7 days. */
export const retourDansLHistorique = (
  bons: readonly Pick<BonDeSituation, 'charge_le' | 'livre_signe_le' | 'retour_recu_le'>[],
  aujourdhui: string,
  seuilDuRetour: number | null = null,
): Pastille[] => appeler('retourDansLHistorique', bons, aujourdhui, seuilDuRetour);
export const historiqueParClient = <B extends BonChiffreDeSituation>(bons: readonly B[]): GroupeDeBonsDUnClient<B>[] =>
  appeler('historiqueParClient', bons);
/** One answer per client, in order. */
export const resteDuClient = (clients: readonly Pick<CompteDeSituation, 'du' | 'enAttente'>[]): ResteDuClient[] =>
  appeler('resteDuClient', clients);
/** "en novembre", "de septembre à novembre"; null for none. */
export const periodeDesPaiements = (paiements: readonly Pick<PaiementDeLEtat, 'date_paiement'>[]): string | null =>
  appeler('periodeDesPaiements', paiements);
/** One answer per month, in order. */
export const moisDuCumul = (mois: readonly string[], aujourdhui: string): MoisDuCumul[] =>
  appeler('moisDuCumul', mois, aujourdhui);
/** "novembre", "octobre et novembre", "septembre à novembre"; none: "". */
export const phraseDesMois = (mois: readonly string[]): string => appeler('phraseDesMois', mois);

// The situations screen, computed in the worker.

/**
 * Over the effective price structures, then every client's account's rows as `reglementsVus` takes them (the
 * orders unread), and the day: the notes of `bonsChiffres` with their client and invoice, and each client's
 * account.
 * Kept in the worker.
 */
export const donneesDesSituations = 'donneesDesSituations';
/**
 * Over `donneesDesSituations` and the notes it was computed over, the charges of `chargesDuResultat`, the
 * sommiers with their balance, the alerts of the day, the settings rows, the settlements with the State, the
 * clients' settlements, the choices, the day and the hour: what the situations screen shows.
 */
export const ecranDesSituations = 'ecranDesSituations';

export interface ChoixDesSituations {
  periode: Periode;
  /** Of the history, from 1. */
  page: number;
}
/** A written figure, negative ones shown in the error colour. */
export interface ChiffreDeSituation {
  texte: string;
  negatif: boolean;
}
export interface TuileDeSituation {
  titre: string;
  valeur: ChiffreDeSituation;
  unite: string;
  sous: string;
  lien: 'charges' | 'perequation' | 'sommiers' | null;
  /** The alert icon before `sous`. */
  alerte: boolean;
}
export interface ColonneDeLaSituationVue {
  titre: string;
  bons: string;
  numeros: string;
  litres: string;
  /** "essence 149 000, gasoil 55 000". */
  produits: string;
  ventes: ChiffreDeSituation;
  achat: ChiffreDeSituation;
  perequation: ChiffreDeSituation;
  resultatDesBons: ChiffreDeSituation;
  charges: ChiffreDeSituation;
  resultat: ChiffreDeSituation;
}
export interface FactureDeLHistorique {
  id: string;
  numero: string;
  pastille: Pastille;
  /** The invoice's state in words. */
  etat: string;
}
export interface BonDeLHistorique {
  id: string;
  numero: string;
  date: string;
  produit: string;
  litres: string;
  sommier: string | null;
  montant: string;
  facture: FactureDeLHistorique | null;
  /** "À facturer" when the note is on no invoice. */
  aFacturer: Pastille | null;
  retour: Pastille;
}
export interface EcranDesSituations {
  impression: { entete: string; titre: string; imprimee: string };
  tuiles: [TuileDeSituation, TuileDeSituation, TuileDeSituation, TuileDeSituation];
  ventesParClient: {
    sousTitre: string;
    lignes: { id: string; nom: string; sous: string; litres: string; ventes: string }[];
    pied: { libelle: string; litres: string; ventes: string };
  };
  ventesParDestination: {
    sousTitre: string;
    zones: {
      bonneZone: boolean;
      titre: string;
      bons: string;
      litres: string;
      perequation: ChiffreDeSituation;
      lignes: { destination: string; tarif: string; litres: string; ventes: string; perequation: ChiffreDeSituation }[];
    }[];
    pied: { libelle: string; litres: string; ventes: string; perequation: ChiffreDeSituation };
  };
  situation: { titre: string; sousTitre: string; colonnes: ColonneDeLaSituationVue[]; pied: string };
  encaisse: { sousTitre: string; lignes: { libelle: string; sous: string; montant: string; alerte: boolean }[] };
  historique: {
    nombre: number;
    page: number;
    pages: number;
    sousTitre: string;
    groupes: { id: string; nom: string; resume: string; reste: string; signale: boolean; lignes: BonDeLHistorique[] }[];
  };
  sommiers: {
    sousTitre: string;
    groupes: {
      titre: string;
      total: string;
      lignes: { id: string; code: string; reception: string; solde: string; etat: { libelle: string; ton: TonPastille } }[];
    }[];
  };
  perequation: {
    mois: { mois: string; sous: string; solde: ChiffreDeSituation; regle: string; reste: ChiffreDeSituation }[];
    annee: { libelle: string; solde: ChiffreDeSituation };
    regle: { libelle: string; sous: string | null; montant: string };
    reste: { libelle: string; montant: string; ton: string | null };
  };
  export: { fichier: string; feuille: { nom: string; lignes: (string | number | null)[][] } };
}

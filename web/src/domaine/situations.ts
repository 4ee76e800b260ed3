// The marketer's management situations, typed: the month and overall columns, the months a period
// shows, money cashed and owed, sales by client and by destination, the open sommiers, the return slips
// of the history and the months in words. Each is the C++ function of the same name; a note's figures
// are attached once by bonsChiffresDeSituation and read back from its `operation`.
import type { BonPourLArgent, OperationArgent, PaiementDeLEtat } from './argent';
import type { Pastille } from './bons';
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

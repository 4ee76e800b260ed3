// The money of a note, the equalisation with the State and the business bringers, typed. Each is the C++
// function of the same name.
import type {
  LigneBonsLivraison,
  LignePaiementsApporteur,
  LignePaiementsPerequation,
  LigneStationsClient,
  LigneStructuresPrix,
} from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';
import type { Refus } from './socle';
import type { ChiffreDeListe } from './listes';

// Received invoices by their due date.

export type EtatFactureRecue = 'payee' | 'en_retard' | 'echeance_proche' | 'a_payer';
export const echeance = (factures: readonly { jour: string; delai: number }[]): (string | null)[] =>
  appeler('echeance', factures);
export const etatFactureRecue = (
  factures: readonly { jour: string; delai: number; reste: number }[],
  aujourdhui: string,
  rappelJours: number,
): EtatFactureRecue[] => appeler('etatFactureRecue', factures, aujourdhui, rappelJours);

// The money of a note, the equalisation with the State and the business bringers.

/** What the money screens read of a delivery note. */
export type BonPourLArgent = Pick<
  LigneBonsLivraison,
  | 'id'
  | 'annee'
  | 'numero'
  | 'date_bon'
  | 'client_nom'
  | 'destination_nom'
  | 'produit_id'
  | 'quantite_litres'
  | 'prix_vente'
  | 'tarif_destination'
  | 'perequation'
  | 'regime_id'
  | 'imprime_le'
  | 'annule_le'
>;
/** Per litre, centimes. */
export interface PrixDeLOperation {
  prixVente: number;
  prixDAchat: number;
  tarifDestination: number;
  perequation: number;
}
/** Whole francs. */
export interface OperationArgent {
  litres: number;
  vente: number;
  achat: number;
  due: number;
  transport: number;
  /** The equalisation balance, positive in the good zone. */
  perequation: number;
  resultat: number;
  bonneZone: boolean;
}
export interface SimulationDeLivraison {
  litres: number;
  etatPaiera: number;
  transport: number;
  resultat: number;
  bonneZone: boolean;
}
export type SensPaiementEtat = 'recu' | 'verse';
export type PaiementDeLEtat = Pick<
  LignePaiementsPerequation,
  'date_paiement' | 'montant' | 'objet' | 'sens' | 'annule_le'
>;
export interface ColonneDuCumul {
  mois: string;
  nom: string;
  bons: number;
  litres: number;
  due: number;
  transport: number;
  solde: number;
  regle: number;
  reste: number;
}
export interface CumulDeLaPerequation {
  colonnes: ColonneDuCumul[];
  annee: { annee: string; solde: number; regle: number; reste: number };
}
export interface SensDuReste {
  phrase: string;
  /** Positive. */
  montant: number;
  ton: 'ok' | 'al' | null;
}
export interface SaisieReglementDeLEtat {
  sens: SensPaiementEtat;
  date_paiement: string;
  montant: number;
  objet: string;
}
export type ModePaiementApporteur = 'especes' | 'cheque' | 'virement';
export type BonDeCommission = Pick<
  LigneBonsLivraison,
  'id' | 'date_bon' | 'quantite_litres' | 'apporteur_id' | 'apporteur_par_litre' | 'livre_signe_le' | 'annule_le'
>;
export type PaiementDuReleve = Pick<
  LignePaiementsApporteur,
  'id' | 'apporteur_id' | 'mois' | 'date_paiement' | 'mode' | 'cheque_numero' | 'montant' | 'annule_le'
>;
export interface PaiementSaisi {
  mois: string | null;
  date_paiement: string | null;
  mode: string | null;
  montant: number | null;
}
export interface ApporteurDuReleve {
  id: string;
  nom: string;
}
export interface LigneDuReleve<B extends BonDeCommission> {
  bon: B;
  litres: number;
  parLitre: number;
  montant: number;
  livre: boolean;
}
export interface ReleveDePersonne<B extends BonDeCommission, P extends PaiementDuReleve> {
  apporteur: ApporteurDuReleve;
  lignes: LigneDuReleve<B>[];
  litres: number;
  montant: number;
  aLivrer: number;
  paiements: P[];
  paye: number;
  reste: number;
}
export interface ReleveDuMois<B extends BonDeCommission, P extends PaiementDuReleve> {
  personnes: ReleveDePersonne<B, P>[];
  bons: number;
  aLivrer: number;
  litres: number;
  montant: number;
  paye: number;
  reste: number;
}
export interface AffaireDePersonne<S> {
  station: S;
  parLitre: number;
}
export interface MoisDeReleve {
  debut: string;
  fin: string;
  nom: string;
  nomAvecAnnee: string;
  enCours: boolean;
}
export interface SaisieApporteur {
  nom: string;
  telephone: string | null;
  stations: { id: string; parLitre: number }[];
}
export interface SaisiePaiement {
  apporteur_id: string;
  mois: string;
  date_paiement: string;
  mode: ModePaiementApporteur;
  cheque_numero: string | null;
  montant: number;
}

export let MONTANTS_HABITUELS: number[] = [];
export let MODES_PAIEMENT_APPORTEUR: ModePaiementApporteur[] = [];
export let LIBELLE_MODE_PAIEMENT_APPORTEUR = {} as Record<ModePaiementApporteur, string>;
quandCharge(() => {
  MONTANTS_HABITUELS = appeler('MONTANTS_HABITUELS');
  MODES_PAIEMENT_APPORTEUR = appeler('MODES_PAIEMENT_APPORTEUR');
  LIBELLE_MODE_PAIEMENT_APPORTEUR = appeler('LIBELLE_MODE_PAIEMENT_APPORTEUR');
});

/** One per note: printed and not cancelled. */
export const bonCompteDansLArgent = (bons: readonly Pick<LigneBonsLivraison, 'imprime_le' | 'annule_le'>[]): boolean[] =>
  appeler('bonCompteDansLArgent', bons);
export const prixDAchatDeLaStructure = (
  structure: Pick<LigneStructuresPrix, 'prix_vente_detaillant' | 'marge_distributeur'> | null,
): number => appeler('prixDAchatDeLaStructure', structure);
/** Over the effective structures (company overrides included). */
export const structureDePrixEnVigueur = <
  S extends Pick<LigneStructuresPrix, 'regime_id' | 'produit_id' | 'en_vigueur_le'>,
>(
  structures: readonly S[],
  regime: string,
  produit: string,
  jour: string,
): S | null => appeler('structureDePrixEnVigueur', structures, regime, produit, jour);
export const operationDeLivraison = (litres: number, prix: PrixDeLOperation): OperationArgent =>
  appeler('operationDeLivraison', litres, prix);
/** One per note, with the purchase price per litre of each. */
export const operationDuBon = (
  bons: readonly {
    bon: Pick<LigneBonsLivraison, 'quantite_litres' | 'prix_vente' | 'tarif_destination' | 'perequation'>;
    prixDAchat: number;
  }[],
): OperationArgent[] => appeler('operationDuBon', bons);
/** 2026-11-09 → 2026-11. */
export const moisDuJour = (jour: string): string => appeler('moisDuJour', jour);
/** 2026-11 → Novembre. */
export const nomDuMoisCapitale = (mois: string): string => appeler('nomDuMoisCapitale', mois);
/** 2026-11 → Novembre 2026. */
export const moisAvecAnnee = (mois: string): string => appeler('moisAvecAnnee', mois);
/** "de novembre", "d'octobre". */
export const deLeMois = (mois: string): string => appeler('deLeMois', mois);
export const moisPrecedent = (mois: string): string => appeler('moisPrecedent', mois);
export const moisDecroissants = (mois: readonly string[]): string[] => appeler('moisDecroissants', mois);
/** "Octobre et novembre 2026", "Août à novembre 2026", "Décembre 2025 et janvier 2026". */
export const libellePeriode = (mois: readonly string[]): string => appeler('libellePeriode', mois);
export const simulerLivraison = (litres: number, tarif: number, perequation: number): SimulationDeLivraison =>
  appeler('simulerLivraison', litres, tarif, perequation);
export const destinationsDeLaSimulation = (
  bons: readonly Pick<LigneBonsLivraison, 'destination_id' | 'date_bon' | 'numero'>[],
  frequentes: readonly string[],
): string[] => appeler('destinationsDeLaSimulation', bons, frequentes);
export const volumeSimule = (saisi: string): number | null => appeler('volumeSimule', saisi);
export const cumulDeLaPerequation = (
  operations: readonly { date_bon: string; operation: OperationArgent }[],
  paiements: readonly PaiementDeLEtat[],
  mois: readonly string[],
  annee: string,
): CumulDeLaPerequation => appeler('cumulDeLaPerequation', operations, paiements, mois, annee);
export const sensDuReste = (reste: number): SensDuReste => appeler('sensDuReste', reste);
export const noteDuCumul = (
  cumul: CumulDeLaPerequation,
  paiements: readonly PaiementDeLEtat[],
  destinationsHorsZone: readonly string[],
): string => appeler('noteDuCumul', cumul, paiements, destinationsHorsZone);
/** "+1 200", "−1 200", "0". */
export const signe = (montant: number): string => appeler('signe', montant);
/** One per note: the station's name, else the client's. */
export const clientDuBon = (bons: readonly Pick<LigneBonsLivraison, 'client_nom' | 'station_nom'>[]): string[] =>
  appeler('clientDuBon', bons);
export const noterReglementDeLEtat = (
  saisie: SaisieReglementDeLEtat,
  contexte: ContexteEcriture,
  id: string,
): Ecriture[] => appeler('noterReglementDeLEtat', saisie, contexte, id);
export const annulerReglementDeLEtat = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('annulerReglementDeLEtat', id, motif, contexte);
export const montantDeCommission = (litres: number, parLitre: number): number =>
  appeler('montantDeCommission', litres, parLitre);
export const aUneCommission = (bons: readonly BonDeCommission[]): boolean[] => appeler('aUneCommission', bons);
export const commissionComptee = (bons: readonly BonDeCommission[]): boolean[] => appeler('commissionComptee', bons);
export const commissionDuBon = (bons: readonly BonDeCommission[]): number[] => appeler('commissionDuBon', bons);
export const problemesDuPaiement = (paiement: PaiementSaisi): Refus[] => appeler('problemesDuPaiement', paiement);
export const releveDuMois = <B extends BonDeCommission, P extends PaiementDuReleve>(
  personnes: readonly ApporteurDuReleve[],
  bons: readonly B[],
  debut: string,
  fin: string,
  paiements: readonly P[],
): ReleveDuMois<B, P> => appeler('releveDuMois', personnes, bons, debut, fin, paiements);
export const affairesDeLaPersonne = <
  S extends Pick<LigneStationsClient, 'nom' | 'apporteur_id' | 'apporteur_par_litre' | 'actif'>,
>(
  apporteurId: string,
  stations: readonly S[],
): AffaireDePersonne<S>[] => appeler('affairesDeLaPersonne', apporteurId, stations);
export const moisDesReleves = (aujourdhui: string): { courant: MoisDeReleve; precedent: MoisDeReleve } =>
  appeler('moisDesReleves', aujourdhui);
export const moisDeReleve = (mois: string, aujourdhui: string): MoisDeReleve => appeler('moisDeReleve', mois, aujourdhui);
export const phraseDuReleve = (mois: MoisDeReleve): string => appeler('phraseDuReleve', mois);
/** The person, then one write per chosen station. */
export const creerApporteur = (saisie: SaisieApporteur, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('creerApporteur', saisie, contexte, id);
export const modifierApporteur = (id: string, nom: string, telephone: string | null): Ecriture[] =>
  appeler('modifierApporteur', id, nom, telephone);
export const noterPaiement = (saisie: SaisiePaiement, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('noterPaiement', saisie, contexte, id);
export const annulerPaiement = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('annulerPaiement', id, motif, contexte);

// The business bringers' list, computed in the worker.

/** A deal as the list's table writes it: the station, and under it client, destination, "industriel". */
export interface AffaireDuTableau {
  id: string;
  station: string;
  detail: string;
  actif: boolean;
}
/** A person's row: the deals, "25 et 50 GNF", and the current then the previous month's commission. */
export interface PersonneDeLaListe {
  id: string;
  nom: string;
  affaires: AffaireDuTableau[];
  parLitre: string;
  mois: { commission: string; detail: string }[];
}
export interface LigneDuReleveAffiche {
  /** Null for the line of a person without notes, whose `numero` says so. */
  bon_id: string | null;
  numero: string;
  jour: string;
  station: string;
  detail: string;
  litres: string;
  /** Null while the note is not delivered and signed. */
  commission: string | null;
  livre: boolean;
}
export interface TotalDuReleve {
  libelle: string;
  litres: string;
  commission: string;
}
export interface ReleveAffiche {
  /** "Relevé d'octobre 2026". */
  titre: string;
  phrase: string;
  enCours: boolean;
  groupes: { id: string; nom: string; suite: string; lignes: LigneDuReleveAffiche[]; total: TotalDuReleve | null }[];
  pied: TotalDuReleve;
  /** The notes awaiting delivery: the sentence around its link to the charges. */
  note: { avant: string; lien: string; apres: string } | null;
}
export interface EcranDesApporteurs {
  chiffres: ChiffreDeListe[];
  /** The two month columns' headings: "Novembre, au 09/11", "Octobre". */
  mois: string[];
  releves: ReleveAffiche[];
  desactivees: { id: string; nom: string }[];
}
/**
 * Over every person, the stations naming one, every payment, the clients (`id`, `nom`, `genre`), the
 * destinations and products (`id`, `nom`), the notes naming a person with their number columns, the
 * settings rows and the day.
 */
export const ecranDesApporteurs = 'ecranDesApporteurs';
export interface ListeDesApporteurs {
  personnes: PersonneDeLaListe[];
  vide: string | null;
}
/** Over `ecranDesApporteurs` and the search. */
export const listeDesApporteurs = 'listeDesApporteurs';

// One business bringer's card, computed in the worker.

/** A figure of the chosen month; `ton` marks "Reste à payer": amber while something remains, else green. */
export interface ChiffreDeLApporteur {
  libelle: string;
  valeur: string;
  detail: string;
  ton: 'al' | 'ok' | null;
}
export interface MoisDeLaFiche {
  /** 2026-10. */
  valeur: string;
  /** "Octobre 2026". */
  libelle: string;
  /** The month's remainder as the payment's amount takes it; "" when nothing remains. */
  reste: string;
}
export interface AffaireDeLaFiche {
  id: string;
  clientId: string;
  station: string;
  client: string;
  destination: string;
  /** "50 GNF". */
  parLitre: string;
  actif: boolean;
}
export interface LigneDeLaFiche {
  bon_id: string;
  numero: string;
  date: string;
  station: string;
  /** Under the station; "" for a note without a station. */
  client: string;
  litres: string;
  parLitre: string;
  /** Null while the note is not delivered and signed. */
  commission: string | null;
}
export interface PaiementDeLaFiche {
  id: string;
  /** "Payé le 03/11/2026 · Chèque n° 0012345". */
  libelle: string;
  /** Negative: "−1 500 000". */
  montant: string;
  /** "Annulé le {date} : {motif}" for a cancelled payment, else null. */
  annule: string | null;
  /** The cancel question's title. */
  annulation: string;
}
export interface FicheDeLApporteur {
  id: string;
  nom: string;
  actif: boolean;
  phrase: string;
  /** The month shown. */
  mois: string;
  moisOfferts: MoisDeLaFiche[];
  chiffres: ChiffreDeLApporteur[];
  affaires: AffaireDeLaFiche[];
  releve: {
    titre: string;
    phrase: string;
    lignes: LigneDeLaFiche[];
    sousTotal: TotalDuReleve;
    paiements: PaiementDeLaFiche[];
    reste: string;
    /** The note on commissions awaiting delivery, null when none awaits. */
    note: string | null;
  };
}
/**
 * Over the person's rows (`apporteurs`, then the person's stations, payments by day and creation, the
 * clients, the effective destinations, the person's notes with their number columns, the settings rows),
 * the person's id, the month chosen ("" for the previous one) and the day; null for an id no one has.
 */
export const ficheDeLApporteur = 'ficheDeLApporteur';

// The business bringer's form.

/** A station a new person may be given; one a known person brought cannot be ticked. */
export interface StationAOffrir {
  id: string;
  /** "{station}, {client}", the station alone when both names are the same. */
  libelle: string;
  /** " · déjà {personne}", null for a free station. */
  deja: string | null;
}
export const stationsAOffrir = (
  stations: readonly Pick<LigneStationsClient, 'id' | 'client_id' | 'nom' | 'apporteur_id'>[],
  clients: readonly { id: string; nom: string }[],
  apporteurs: readonly { id: string; nom: string }[],
): StationAOffrir[] =>
  appeler(
    'stationsAOffrir',
    stations.map((s) => ({ id: s.id, client_id: s.client_id, nom: s.nom, apporteur_id: s.apporteur_id })),
    clients.map((c) => ({ id: c.id, nom: c.nom })),
    apporteurs.map((a) => ({ id: a.id, nom: a.nom })),
  );
/** The amounts per litre offered: the usual ones ("50 GNF", "25 GNF"), then "Autre" (`valeur` "autre"). */
export const montantsAOffrir = (): { valeur: string; libelle: string }[] => appeler('montantsAOffrir');
export interface ValeurApporteur {
  creation: boolean;
  nom: string;
  telephone: string;
  /** A choice's `valeur`. */
  montant: string;
  /** The amount typed for "autre", in francs. */
  autre: string;
  stations: string[];
}
export interface SaisieDeLApporteur {
  erreurs: Record<'nom' | 'telephone' | 'montant', string | null>;
  /** What to write; null while an error stands. */
  apporteur: SaisieApporteur | null;
  confirmation: string;
}
export const saisieDeLApporteur = (valeur: ValeurApporteur): SaisieDeLApporteur => appeler('saisieDeLApporteur', valeur);

// Received invoices and the payments of every invoice, typed: the payments' sums and wording, the
// payment dialog's checks, the money of a carrier invoice, and the register (issuers, checks, due
// state, order, tabs, tiles, list). Each is the C++ function of the same name; what a screen computes
// for each row of a list takes the list and answers one value per row, and where the domain sorts or
// keeps rows the wrapper gives back the screen's own rows.
import type { EtatFactureRecue } from './argent';
import type { LigneFacturesRecues, LignePaiementsFactures } from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler, quandCharge } from './module';
import type { Periode, Refus } from './socle';
import type { BonDeLaFacture } from './transporteurs';

export type ModePaiementFacture = 'cheque' | 'virement' | 'carburant';

/** A payment as read. */
export type PaiementDeFacture = Omit<LignePaiementsFactures, 'abonne_id' | 'annule_par' | 'cree_par' | 'mode'> & {
  mode: ModePaiementFacture;
};
/** What the payment dialog checks; `prixDuLitre` in centimes. */
export interface PaiementDeFactureSaisi {
  mode: ModePaiementFacture | null;
  date: string | null;
  montant: number | null;
  banque: string | null;
  chequeNumero: string | null;
  litres: number | null;
  prixDuLitre: number | null;
  bonId: string | null;
}
export interface ArgentDeLaFactureTransporteur {
  net: number;
  /** The net of the notes whose return slip came back. */
  netDesBonsRevenus: number;
  paye: number;
  reste: number;
  /** What "Payer" proposes. */
  propose: number;
}
/** One carrier invoice: its notes, its kept VAT key, its payments. */
export interface FactureAPayer {
  bons: readonly (BonDeLaFacture & { retour_recu_le: string | null })[];
  cle_tva: number | boolean;
  paiements: readonly Pick<PaiementDeFacture, 'montant' | 'annule_le'>[];
}
/** A payment with the full number of its fuel note, when known. */
export interface PaiementEtSonBon {
  paiement: Pick<
    PaiementDeFacture,
    'mode' | 'date_paiement' | 'banque' | 'cheque_numero' | 'carburant_litres' | 'carburant_prix_litre'
  >;
  bon: string | null;
}

export type FactureDuRegistre = Pick<
  LigneFacturesRecues,
  'id' | 'emetteur' | 'numero' | 'objet' | 'datee_du' | 'montant' | 'delai_jours' | 'dossier_id'
> & {
  /** All of its payments, cancelled ones included. */
  paiements: readonly PaiementDeFacture[];
};
export interface EtatAffiche {
  etat: EtatFactureRecue;
  ton: 'ok' | 'er' | 'al' | 'at';
  icone: 'coche' | 'attention' | 'horloge';
  libelle: string;
  /** Paid only: "Payée le 09/11". */
  court: string | null;
  /** Paid by a payment: "chèque n° 0041". */
  moyen: string | null;
  /** A partly paid invoice's remainder. */
  reste: number | null;
}
export interface ArgentDeLaFactureRecue {
  paye: number;
  reste: number;
  dernier: PaiementDeFacture | null;
}
export type OngletDesFactures = 'a_payer' | 'payees' | 'toutes';
export type GroupeDeLaListe = 'emetteur';
export interface GroupeDeFactures<F> {
  /** "toutes", "echeances_proches" or the issuer. */
  cle: string;
  /** Empty for the single list. */
  titre: string;
  factures: F[];
  /** The sum of their amounts. */
  total: number;
}
export interface ResumeDesFactures {
  prochainement: { montant: number; factures: number; enRetard: number; jusquau: string };
  aPayer: { montant: number; factures: number; derniereEcheance: string | null };
  payeesCeMois: { montant: number; phrase: string };
}
export interface ChoixDeLaListe {
  jour: string;
  /** The company's reminder delay. */
  rappelJours: number;
  onglet: OngletDesFactures;
  /** A normalised issuer, or null. */
  emetteur: string | null;
  periode: Pick<Periode, 'debut' | 'fin'>;
  groupement: GroupeDeLaListe | null;
  recherche: string;
}
export interface FactureSaisie {
  emetteur: string | null;
  numero: string | null;
  datee_du: string | null;
  montant: number | null;
  delai_jours: number | null;
}
export interface EcheanceCalculee {
  echeance: string;
  /** "09/11/2026 + 60 jours". */
  formule: string;
}

export let MODES_PAIEMENT_FACTURE: ModePaiementFacture[] = [];
export let LIBELLE_MODE_PAIEMENT_FACTURE = {} as Record<ModePaiementFacture, string>;
export let EMETTEURS_PROPOSES: string[] = [];
export let TITRE_DES_ECHEANCES_PROCHES = '';
quandCharge(() => {
  MODES_PAIEMENT_FACTURE = appeler('MODES_PAIEMENT_FACTURE');
  LIBELLE_MODE_PAIEMENT_FACTURE = appeler('LIBELLE_MODE_PAIEMENT_FACTURE');
  EMETTEURS_PROPOSES = appeler('EMETTEURS_PROPOSES');
  TITRE_DES_ECHEANCES_PROCHES = appeler('TITRE_DES_ECHEANCES_PROCHES');
});

// Payments.

/** The sum of the payments not cancelled. */
export const payeSurLaFacture = (paiements: readonly Pick<PaiementDeFacture, 'montant' | 'annule_le'>[]): number =>
  appeler('payeSurLaFacture', paiements);
/** Among those not cancelled, the latest by `date_paiement`, then `cree_le`. */
export const dernierPaiement = <P extends Pick<PaiementDeFacture, 'date_paiement' | 'cree_le' | 'annule_le'>>(
  paiements: readonly P[],
): P | null => appeler('dernierPaiement', paiements);
/** One per payment: "chèque n° 0041", "en carburant, 2 000 L à 11 600, bon de livraison KVR/26/037". */
export const moyenDuPaiement = (paiements: readonly PaiementEtSonBon[]): string[] =>
  appeler('moyenDuPaiement', paiements);
/** One per payment: "Payée le 09/11, chèque n° 0041". */
export const phraseDuPaiement = (paiements: readonly PaiementEtSonBon[]): string[] =>
  appeler('phraseDuPaiement', paiements);
/** The problems in field order, each on the column the rule names. */
export const problemesDuPaiementDeFacture = (saisi: PaiementDeFactureSaisi): Refus[] =>
  appeler('problemesDuPaiementDeFacture', saisi);
/** Whole francs of the litres at the price per litre (centimes). */
export const montantDuCarburant = (litres: number, prixDuLitre: number): number =>
  appeler('montantDuCarburant', litres, prixDuLitre);
/** What the payment dialog hands to its caller: `litres`, `prixDuLitre` (centimes) and `bonId` only in fuel. */
export interface PaiementSaisiDansLaFenetre {
  mode: ModePaiementFacture;
  /** Year-month-day. */
  date: string;
  montant: number;
  banque: string;
  chequeNumero: string;
  litres: number | null;
  prixDuLitre: number | null;
  bonId: string | null;
  note: string;
}
/** The invoice a payment is for: a carrier's, or one of the register. */
export type FactureAPayerPar = { facture_transporteur_id: string } | { facture_recue_id: string };
export const lotPayer = (facture: FactureAPayerPar, paiement: PaiementSaisiDansLaFenetre, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotPayer', facture, paiement, contexte, id);
export const lotAnnulerPaiementDeFacture = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotAnnulerPaiementDeFacture', id, motif, contexte);
/** One per invoice. */
export const argentDeLaFactureTransporteur = (factures: readonly FactureAPayer[]): ArgentDeLaFactureTransporteur[] =>
  appeler('argentDeLaFactureTransporteur', factures);

// The register.

/** "sonap" → "SONAP"; any other issuer trimmed. */
export const emetteurNormal = (emetteur: string): string => appeler('emetteurNormal', emetteur);
/** One per invoice: every invoice but SONAP's is a charge of its month. */
export const estUneCharge = (factures: readonly Pick<LigneFacturesRecues, 'emetteur'>[]): boolean[] =>
  appeler('estUneCharge', factures);
export const problemesDeLaFacture = (saisie: FactureSaisie): Refus[] => appeler('problemesDeLaFacture', saisie);
/** One per invoice. */
export const argentDeLaFactureRecue = (factures: readonly FactureDuRegistre[]): ArgentDeLaFactureRecue[] =>
  appeler('argentDeLaFactureRecue', factures);
/** One per invoice: what etatFactureRecue reads. */
export const pourLEcheance = (
  factures: readonly FactureDuRegistre[],
): { datee_du: string; delai_jours: number; reste: number }[] => appeler('pourLEcheance', factures);
/** One per invoice; `numeroDuBon` gives the full number of a fuel note by its id. */
export const etatAffiche = (
  factures: readonly FactureDuRegistre[],
  jour: string,
  rappelJours: number,
  numeroDuBon: (id: string) => string | null,
): EtatAffiche[] => {
  const numeros: Record<string, string> = {};
  for (const f of factures) {
    for (const p of f.paiements) {
      const numero = p.carburant_bon_id === null ? null : numeroDuBon(p.carburant_bon_id);
      if (p.carburant_bon_id !== null && numero !== null) numeros[p.carburant_bon_id] = numero;
    }
  }
  return appeler('etatAffiche', factures, jour, rappelJours, numeros);
};
/** The unpaid by due date, then the paid ones most recently paid first: the same rows, sorted. */
export const ordreDeLEcheance = <F extends FactureDuRegistre>(factures: readonly F[]): F[] =>
  appeler<number[]>('ordreDeLEcheance', factures).map((i) => factures[i] as F);
/** One per invoice. */
export const dansLOnglet = (factures: readonly FactureDuRegistre[], onglet: OngletDesFactures): boolean[] =>
  appeler('dansLOnglet', factures, onglet);
/** SONAP, SGP, then the others in French order. */
export const emetteursDuRegistre = (factures: readonly Pick<LigneFacturesRecues, 'emetteur'>[]): string[] =>
  appeler('emetteursDuRegistre', factures);
export const resumeDesFactures = (
  factures: readonly FactureDuRegistre[],
  jour: string,
  rappelJours: number,
): ResumeDesFactures => appeler('resumeDesFactures', factures, jour, rappelJours);
/** The due date while typing, once the date and the delay read; else null. */
export const echeanceCalculee = (date: string | null, delai: number | null): EcheanceCalculee | null =>
  appeler('echeanceCalculee', date, delai);
/** The groups of the register's list, holding the screen's own rows. */
export const listeDesFacturesRecues = <F extends FactureDuRegistre>(
  factures: readonly F[],
  choix: ChoixDeLaListe,
): GroupeDeFactures<F>[] =>
  appeler<GroupeDeFactures<number>[]>('listeDesFacturesRecues', factures, {
    ...choix,
    periode: { debut: choix.periode.debut, fin: choix.periode.fin },
  }).map((g) => ({ ...g, factures: g.factures.map((i) => factures[i] as F) }));
/** The invoices of one supply file, most recent first. */
export const facturesDuDossier = <F extends FactureDuRegistre>(factures: readonly F[], dossierId: string): F[] =>
  appeler<number[]>('facturesDuDossier', factures, dossierId).map((i) => factures[i] as F);

// The register's screen, computed in the worker.

/** Over the invoices' rows and their payments' rows → the register (`RegistreDesFactures`), which the screen's two computations read. */
export const facturesDuRegistre = 'facturesDuRegistre';
/** What the worker keeps of the register between two choices of its screen. */
export type RegistreDesFactures = { readonly __registreDesFactures: unique symbol };

/** What the screen keeps in its address, with the day. */
export interface ChoixDesFacturesRecues {
  jour: string;
  onglet: OngletDesFactures;
  emetteur: string | null;
  periode: Periode;
  groupement: GroupeDeLaListe | null;
  recherche: string;
  /** The list shows that supply file's invoices only. */
  dossier: string | null;
  /** An invoice whose number the search takes. */
  facture: string | null;
}
/** A row of the list, every text written. */
export interface LigneDesFacturesRecues {
  id: string;
  emetteur: string;
  numero: string;
  /** Without its ending of sommiers. */
  objet: string | null;
  /** "sommiers 4521 et 4522", kept whole on one line. */
  sommiers: { mot: string; numeros: string[] } | null;
  echeance: string;
  /** "datée du 01/09, 60 jours". */
  datee: string;
  payee: boolean;
  montant: string;
  /** "reste 500 000" while partly paid. */
  reste: string | null;
  etat: Pick<EtatAffiche, 'libelle' | 'ton' | 'icone'>;
  moyen: string | null;
  /** The payment dialog's words while something remains. */
  payer: { titre: string; beneficiaire: string; explication: string; montant: number } | null;
  /** The last payment of a paid invoice and the question's title. */
  annuler: { id: string; titre: string } | null;
  /** Each cancelled payment, struck through. */
  annules: string[];
}
/** What the screen shows whatever the user chooses. */
export interface ChiffresDesFacturesRecues {
  rappelJours: number;
  tuiles: { libelle: string; valeur: string; detail: string; alerte: boolean }[];
  emetteurs: { valeur: string; libelle: string }[];
  pied: { detail: string; montant: string };
}
/** Over the register, the settings' rows and the day → the tiles, issuers and foot. */
export const chiffresDesFacturesRecues = 'chiffresDesFacturesRecues';
/** The list for the user's choices. */
export interface PageDesFacturesRecues {
  compteurs: Record<OngletDesFactures, number>;
  nombre: number;
  page: number;
  pages: number;
  groupes: { cle: string; titre: string | null; total: string; lignes: LigneDesFacturesRecues[] }[];
  /** `payees`: the tab is not "Payées". */
  vide: { phrase: string; toutePeriode: boolean; effacer: boolean; payees: boolean } | null;
  /** The number of the invoice asked (`facture`). */
  numeroDemande: string | null;
}
/** Over the register, the settings' rows, ChoixDesFacturesRecues and the page asked → the list's page. */
export const pageDesFacturesRecues = 'pageDesFacturesRecues';

/** A supply file the form offers, with SONAP's expected amount once the file received litres at a known price. */
export interface DossierDeLaFactureRecue {
  valeur: string;
  libelle: string;
  attendu: number | null;
}
/** Over `dossiersVus` and the depot exit prices → the form's supply files. */
export const dossiersDeLaFactureRecue = 'dossiersDeLaFactureRecue';

/** What the form "Nouvelle facture" writes. */
export interface SaisieFactureRecue {
  emetteur: string;
  numero: string;
  objet: string;
  datee_du: string;
  montant: number;
  delai_jours: number;
  dossier_id: string | null;
}
/** One lot: the new invoice, its issuer as the register reads it. */
export const lotEnregistrerFactureRecue = (saisie: SaisieFactureRecue, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotEnregistrerFactureRecue', saisie, contexte, id);

// Supply files and ship arrivals, typed: tonnes, SONAP's amounts, the steps and papers of a file and the
// sommiers an arrival creates. Each is the C++ function of the same name.
import type { LigneDossiersReception, LigneGaranties, LigneProfils, LigneSommiers } from './catalogue';
import { appeler, quandCharge } from './module';
import type { Refus, Resultat } from './socle';

// What a supply file awaits.

export type AttenteDuDossier = 'validation' | 'proforma';
export interface DossierEnAttente {
  produit_id: string;
  validee_tonnes: number | null;
  proforma_montant: number | null;
  cree_le: string;
}

export const attenteDuDossier = (dossier: DossierEnAttente | null): AttenteDuDossier | null =>
  appeler('attenteDuDossier', dossier);

// Supply files, ship arrivals and sommiers.

export type EtatEtape = 'faite' | 'a_saisir' | 'a_venir' | 'manquante';
export type EtatDossier =
  | 'validation_attendue'
  | 'proforma_attendue'
  | 'garantie_a_deposer'
  | 'garantie_a_remettre'
  | 'bateau_attendu'
  | 'sommiers_recus'
  | 'bientot_epuise'
  | 'clos';

/** What attaches a pro-forma or a guarantee: one file, or the files of one request. */
export interface PieceRattachee {
  dossier_id: string | null;
  demande_id: string | null;
  cree_le: string;
}

export interface DossierAEtapes {
  pretention_tonnes: number | null;
  validee_tonnes: number | null;
  /** The pro-forma's amount, or null. */
  proforma: number | null;
  garantie: Pick<LigneGaranties, 'obtenue_le' | 'remise_le'> | null;
  /** A ship brought sommiers to this file. */
  aDesSommiers: boolean;
}

export interface EntreeEtatDossier extends DossierAEtapes {
  sommiers: readonly { ferme_le: string | null; solde: number }[];
  /** The product's total in open sommiers is under its threshold. */
  produitBas: boolean;
}

/** A file counted in the guarantees still to obtain. */
export interface DossierAGarantir {
  proforma: { id: string; montant: number } | null;
  garantie: object | null;
  aDesSommiers: boolean;
}

/** A sommier as typed from the depot operator's paper; `ouvertLe` when the operator wrote another day. */
export interface LigneArrivee {
  code: string;
  reference: string | null;
  litres: number | null;
  ouvertLe?: string | null;
}

/** The sommiers of one product, for the file that receives them. */
export interface BlocArrivee {
  dossierId: string;
  produitId: string;
  lignes: readonly LigneArrivee[];
}

export type SommierACreer = Pick<
  LigneSommiers,
  'dossier_id' | 'produit_id' | 'code' | 'reference_sgp' | 'ouvert_le' | 'quantite_litres'
>;

/** A refusal with the block and the line (from 0) to show it at. */
export interface RefusArrivee extends Refus {
  bloc?: number;
  ligne?: number;
}

export let DECIMALES_TONNES = 0;
export let ETAPES_DOSSIER: string[] = [];
export let ETAPES_COURTES: string[] = [];
export let NOMBRE_ETAPES_DOSSIER = 0;
export let JOURS_FACTURE_SONAP = 0;
export let JOURS_SOMMIER_ANCIEN = 0;
export let LIBELLE_ETAT_DOSSIER = {} as Record<EtatDossier, string>;
quandCharge(() => {
  DECIMALES_TONNES = appeler('DECIMALES_TONNES');
  ETAPES_DOSSIER = appeler('ETAPES_DOSSIER');
  ETAPES_COURTES = appeler('ETAPES_COURTES');
  NOMBRE_ETAPES_DOSSIER = appeler('NOMBRE_ETAPES_DOSSIER');
  JOURS_FACTURE_SONAP = appeler('JOURS_FACTURE_SONAP');
  JOURS_SOMMIER_ANCIEN = appeler('JOURS_SOMMIER_ANCIEN');
  LIBELLE_ETAT_DOSSIER = appeler('LIBELLE_ETAT_DOSSIER');
});

/** Above 0 and to the kilo; NaN and null are not valid. */
export const tonnesValides = (tonnes: number | null): boolean =>
  appeler('tonnesValides', Number.isFinite(tonnes) ? tonnes : null);
/** Null for an empty text, NaN for what is not a number. */
export const lireTonnes = (texte: string): number | null => {
  const lues = appeler<number | null | 'NaN'>('lireTonnes', texte);
  return lues === 'NaN' ? NaN : lues;
};
/** "40,250", "1 200": without the unit. */
export const formaterTonnes = (tonnes: number): string => appeler('formaterTonnes', tonnes);
export const litresDesTonnes = (tonnes: number, litresParTonne: number): number =>
  appeler('litresDesTonnes', tonnes, litresParTonne);
export const tonnesDesLitres = (litres: number, litresParTonne: number): number =>
  appeler('tonnesDesLitres', litres, litresParTonne);
/** Whole francs: the validated litres at the depot exit price (centimes per litre). */
export const montantProforma = (valideeTonnes: number, litresParTonne: number, prixSortieDepot: number): number =>
  appeler('montantProforma', valideeTonnes, litresParTonne, prixSortieDepot);
export const montantFactureSonap = (litresRecus: number, prixSortieDepot: number): number =>
  appeler('montantFactureSonap', litresRecus, prixSortieDepot);
export const echeanceFactureSonap = (arriveeLe: string): string | null => appeler('echeanceFactureSonap', arriveeLe);
export const ecartAvecLeCalcul = (montantSaisi: number, montantAttendu: number): string =>
  appeler('ecartAvecLeCalcul', montantSaisi, montantAttendu);
export const phraseEcartAvecLeValide = (litresRecus: number, litresValides: number): string =>
  appeler('phraseEcartAvecLeValide', litresRecus, litresValides);
export const pieceDuDossier = <P extends PieceRattachee>(
  dossier: Pick<LigneDossiersReception, 'id' | 'demande_id'>,
  pieces: readonly P[],
): P | null => appeler('pieceDuDossier', { id: dossier.id, demande_id: dossier.demande_id }, pieces);
export const garantieADeposer = (dossiers: readonly DossierAGarantir[]): number =>
  appeler('garantieADeposer', dossiers);
export const etapesDuDossier = (dossiers: readonly DossierAEtapes[]): EtatEtape[][] =>
  appeler('etapesDuDossier', dossiers);
export const etapesFranchies = (dossiers: readonly DossierAEtapes[]): number[] => appeler('etapesFranchies', dossiers);
export const dossierIncomplet = (dossiers: readonly DossierAEtapes[]): boolean[] =>
  appeler('dossierIncomplet', dossiers);
export const sommierFerme = (sommiers: readonly { ferme_le: string | null; solde: number }[]): boolean[] =>
  appeler('sommierFerme', sommiers);
export const dossierClos = (sommiers: readonly { ferme_le: string | null; solde: number }[]): boolean =>
  appeler('dossierClos', sommiers);
export const etatDuDossier = (entrees: readonly EntreeEtatDossier[]): EtatDossier[] =>
  appeler('etatDuDossier', entrees);
export const nomDuDossier = (
  dossiers: readonly {
    dossier: Pick<LigneDossiersReception, 'pretention_le' | 'cree_le'>;
    produit: string;
    bateaux: readonly string[];
  }[],
): string[] =>
  appeler(
    'nomDuDossier',
    dossiers.map((d) => ({
      dossier: { pretention_le: d.dossier.pretention_le, cree_le: d.dossier.cree_le },
      produit: d.produit,
      bateaux: d.bateaux,
    })),
  );
export const sommierAncien = (ouvertLe: readonly string[], aujourdhui: string): boolean[] =>
  appeler('sommierAncien', ouvertLe, aujourdhui);
/** "le 09/11/2026", or null without a day. */
export const leDate = (jour: string | null): string | null => appeler('leDate', jour);
export const codeSommierValide = (code: string): boolean => appeler('codeSommierValide', code);
export const chiffresDuCode = (saisi: string): string => appeler('chiffresDuCode', saisi);
/** Unreadable quantities (NaN, null) count 0. */
export const litresRecus = (lignes: readonly Pick<LigneArrivee, 'litres'>[]): number =>
  appeler(
    'litresRecus',
    lignes.map((l) => ({ litres: l.litres })),
  );
export const controlerArrivee = (
  bateau: string,
  arriveeLe: string | null,
  blocs: readonly BlocArrivee[],
  codesDejaPris: readonly string[],
): RefusArrivee | null => appeler('controlerArrivee', bateau, arriveeLe, blocs, codesDejaPris);
/** The id of the depot named as typed (trimmed, any case, without accents), null for an empty name. */
export const depotDeLArrivee = (nom: string, depots: readonly { id: string; nom: string }[]): Resultat<string | null> =>
  appeler(
    'depotDeLArrivee',
    nom,
    depots.map((d) => ({ id: d.id, nom: d.nom })),
  );
export const sommiersDeLArrivee = (arriveeLe: string, blocs: readonly BlocArrivee[]): SommierACreer[] =>
  appeler('sommiersDeLArrivee', arriveeLe, blocs);
export const verifierFermetureDuSommier = (
  sommier: Pick<LigneSommiers, 'ouvert_le' | 'ferme_le'>,
  demandee: { ferme_le: string | null; ferme_motif: string | null },
  solde: number,
  aujourdhui: string,
): Refus | null =>
  appeler(
    'verifierFermetureDuSommier',
    { ouvert_le: sommier.ouvert_le, ferme_le: sommier.ferme_le },
    demandee,
    solde,
    aujourdhui,
  );
/** `profil`: the account's profile row, or null for an account without profile. */
export const estDeLaDirection = (role: string, profil: Pick<LigneProfils, 'fourni'> | null): boolean =>
  appeler('estDeLaDirection', role, profil ? { fourni: profil.fourni } : null);

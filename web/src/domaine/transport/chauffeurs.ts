// The drivers as their screens see them, computed in the worker over every trip, and the lots of the
// driver gestures.
import type { LigneCamions, LigneChauffeurs } from '../catalogue';
import type { ContexteEcriture, Ecriture } from '../ecriture';
import { appeler } from '../module';
import type { Echeance } from './flotte';
import type { DecompteChauffeur, ReglementDuVoyage, VoyageDuChauffeur } from './paie';
import type { VoyageVu } from './vus';

export interface PaieParDestination {
  /** Null for the single allowance. */
  destination_id: string | null;
  /** The destination's effective name, or "Tous les voyages". */
  destination: string;
  prime: number;
  frais_mission: number;
}
/** What a driver earns per trip to a destination in his pay mode. */
export interface MontantParDestination {
  destination_id: string | null;
  destination: string;
  montant: number;
}
/** A trip as the driver screens read it. */
export type VoyageChauffeur = Pick<
  VoyageVu,
  'station_id' | 'trajet_id' | 'cree_le' | 'carburant_en' | 'etape' | 'forfait_compte' | 'destination' | 'station'
> &
  VoyageDuChauffeur & { reglements: ReglementDuVoyage[] };
/** A licence's due state with its pill. */
export type EcheancePermis = Echeance & { texte: string; ton: 'er' | 'al' | 'ok' };
export type ChauffeurVu = LigneChauffeurs & {
  camion: LigneCamions | null;
  /** His trips not cancelled. */
  voyages: VoyageChauffeur[];
  paie: MontantParDestination[];
  decompte: DecompteChauffeur<VoyageChauffeur>;
  enRoute: VoyageChauffeur | null;
  prochain: VoyageChauffeur | null;
  echeancePermis: EcheancePermis | null;
};
export interface TuileDesChauffeurs {
  libelle: string;
  valeur: string;
  detail: string;
  alerte: boolean;
  ton: 'ok' | 'al' | 'er';
  /** Where it leads; null for nowhere. */
  vers: { ecran: 'chauffeur'; id: string } | { ecran: 'liste' } | null;
}
export interface LigneDeLaListeDesChauffeurs {
  id: string;
  nom: string;
  telephone: string;
  permis: string | null;
  permisJusquau: string | null;
  camion: { id: string; immatriculation: string } | null;
  paye: string | null;
  sousPaye: string | null;
  ouIlEst: { texte: string; ton: 'pe' | 'at' };
  ouIlVa: string | null;
  aVerser: string;
  phrase: string;
}
export interface ListeDesChauffeurs {
  tuiles: TuileDesChauffeurs[];
  /** The active drivers, by name. */
  lignes: LigneDeLaListeDesChauffeurs[];
  desactives: { id: string; nom: string }[];
  delaiAlerteJours: number;
}
export interface ChauffeurDesVus {
  chauffeur: ChauffeurVu | null;
  delaiAlerteJours: number;
}
/** What the driver form writes; days already `AAAA-MM-JJ`, texts as typed. */
export interface SaisieChauffeur {
  nom: string;
  telephone: string;
  camion_habituel_id: string | null;
  permis: string;
  permis_categorie: string;
  permis_valable_jusquau: string | null;
  mode_paie: 'prime' | 'salaire' | null;
  salaire_mensuel: number | null;
}
export interface ChoixDuReglement {
  /** The ticked trips' ids. */
  voyages: readonly string[];
  salaire: boolean;
  verse: number;
}

/**
 * Computed in the worker over every allowance, the settings' rows, the national destinations and their
 * overrides → PaieParDestination[].
 */
export const paieParDestination = 'paieParDestination';
/**
 * Computed in the worker over the drivers, the trips as `voyagesDeLaListe` answers them, the settlements,
 * their lines, the trucks, `paieParDestination`, the settings' rows and the day → {chauffeurs: ChauffeurVu[],
 * delaiAlerteJours}.
 */
export const chauffeursVus = 'chauffeursVus';
/** Computed in the worker over `chauffeursVus` and the day → ListeDesChauffeurs. */
export const listeDesChauffeurs = 'listeDesChauffeurs';
/** Computed in the worker over `chauffeursVus` and an id → ChauffeurDesVus. */
export const chauffeurDesVus = 'chauffeurDesVus';

/** The form's sentence under the pay mode, around its link to the travel costs. */
export const phraseDeLaPaie = (
  paie: readonly PaieParDestination[],
  modePaie: string | null,
): { debut: string; lien: string; fin: string } => appeler('phraseDeLaPaie', paie, modePaie ?? '');
export const phraseARegler = (chauffeur: ChauffeurVu): string => appeler('phraseARegler', chauffeur);

type Ton = 'at' | 'pe' | 'al' | 'er' | 'ok';
/** What a driver's card shows, written by the domain. */
export interface FicheDuChauffeur {
  pastilles: { texte: string; ton: Ton }[];
  prochain: string | null;
  lead: string;
  decompte: {
    depuis: string | null;
    lignes: { libelle: string; detail: string | null; montant: string }[];
    vide: string | null;
    total: { libelle: string; montant: string };
    alertes: string[];
    /** Something is to settle: the settling screen opens. */
    aRegler: boolean;
    /** Beside the switched-off button when nothing is to settle. */
    rien: string | null;
  };
  fiche: { libelle: string; valeur: string; detail: string | null; camion: string | null; pastille: { texte: string; ton: Ton } | null }[];
  mois: {
    sousTitre: string;
    colonneDu: string;
    groupes: {
      titre: string;
      lignes: {
        id: string;
        numero: string;
        sousNumero: string;
        remis: string;
        sousRemis: string | null;
        du: string;
        sousDu: string;
        retenu: string;
        sousRetenu: string | null;
        etat: { texte: string; ton: Ton };
      }[];
    }[];
  };
}
export const ficheDuChauffeur = (chauffeur: ChauffeurVu): FicheDuChauffeur => appeler('ficheDuChauffeur', chauffeur);
export const lotCreerChauffeur = (saisie: SaisieChauffeur, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotCreerChauffeur', saisie, contexte, id);
/** `camionAvant`: his usual truck's row before, or null. */
export const lotModifierChauffeur = (id: string, saisie: SaisieChauffeur, camionAvant: LigneCamions | null): Ecriture[] =>
  appeler('lotModifierChauffeur', id, saisie, camionAvant);
/** Empty when nothing is to settle. `ids`: the settlement's, then one per ticked trip. */
export const lotReglerLeDecompte = (
  chauffeurId: string,
  decompte: DecompteChauffeur,
  choix: ChoixDuReglement,
  jour: string,
  contexte: ContexteEcriture,
  ids: readonly string[],
): Ecriture[] => appeler('lotReglerLeDecompte', chauffeurId, decompte, choix, jour, contexte, ids);

/** One tick of the settling screen: a trip with what remains open of it. */
export interface CaseDuReglement {
  id: string;
  libelle: string;
  detail: string;
}
/** What the settling screen shows before any tick changes, written by the domain. */
export interface EcranReglerLeDecompte {
  lead: string;
  titre: string;
  /** His trips to settle, ticked at opening. */
  voyages: CaseDuReglement[];
  aucun: string | null;
  aSonRetour: string | null;
  salaire: { libelle: string; detail: string; coche: boolean } | null;
  titreDesAutres: string;
  /** His trips not loaded yet, not to tick. */
  autres: CaseDuReglement[];
}
/** The ticks and the amount as typed (null while not typed: the proposed amount). */
export interface TicksDuReglement {
  voyages: readonly string[];
  salaire: boolean;
  verse: string | null;
}
/** The panel that computes the amount alone, the balance carried and the question, for the ticks. */
export interface MontantDuReglement {
  lignes: { libelle: string; detail: string | null; montant: string }[];
  total: { libelle: string; montant: string };
  /** The proposed amount, written. */
  propose: string;
  /** The amount handed; null when the typed text is not francs, zero or more. */
  verse: number | null;
  solde: { libelle: string; montant: string; detail: string } | null;
  question: { titre: string; texte: string } | null;
  /** Nothing to settle for these ticks: the sentence asking to tick. */
  rien: string | null;
}
export const ecranReglerLeDecompte = (chauffeur: ChauffeurVu): EcranReglerLeDecompte => appeler('ecranReglerLeDecompte', chauffeur);
export const montantDuReglement = (chauffeur: ChauffeurVu, ticks: TicksDuReglement): MontantDuReglement =>
  appeler('montantDuReglement', chauffeur, ticks);

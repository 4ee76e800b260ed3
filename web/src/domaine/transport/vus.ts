// What every haulier screen reads: the trips and invoices joined, the trucks with their papers, and the
// marketers' shortage price.
import type {
  LigneCamions,
  LigneChauffeurs,
  LigneDocumentsCamion,
  LigneEtapesVoyage,
  LigneFacturesTransport,
  LigneLignesFactureTransport,
  LigneMarketeursClients,
  LigneReglagesTransport,
  LigneReglementsTransport,
  LigneStationsLivrees,
  LigneVoyages,
} from '../catalogue';
import { appeler } from '../module';
import type { DestinationEffective } from '../referentiels';
import type { CalculFacture, EtatFactureTransport } from './factures';
import type { EtapeVoyage } from './voyages';

/** A trip as the screens use it. */
export type VoyageVu = LigneVoyages & {
  etape: EtapeVoyage;
  manquant: number | null;
  transport: number;
  /** Delivered, signed, on no invoice, and not of the company's own marketer. */
  facturable: boolean;
  station: LigneStationsLivrees | null;
  destination: DestinationEffective | null;
  camion: LigneCamions | null;
  chauffeur: LigneChauffeurs | null;
  marketeur: LigneMarketeursClients | null;
  /** The invoice not cancelled that carries the note, its number NUMERO_A_VENIR while not given. */
  facture: (Omit<LigneFacturesTransport, 'numero'> & { numero: string }) | null;
  factureEtat: EtatFactureTransport | null;
  retourEnRetard: boolean;
  forfait_compte: boolean;
  /** The other trips of its run, not cancelled. */
  duTrajet: LigneVoyages[];
  /** By rang. */
  etapes: LigneEtapesVoyage[];
};
/** An invoice as the screens use it. */
export type FactureVue = Omit<LigneFacturesTransport, 'numero'> & {
  /** NUMERO_A_VENIR while the server has not given it. */
  numero: string;
  /** The server gave the number: only then can it be printed. */
  numerotee: boolean;
  marketeur: LigneMarketeursClients | null;
  /** By note number. */
  voyages: VoyageVu[];
  /** Trip id → the id of its line. */
  ligneDuVoyage: Record<string, string>;
  calcul: CalculFacture;
  etat: EtatFactureTransport;
  /** Cancelled ones included, by day then creation. */
  reglements: LigneReglementsTransport[];
  /** The payments not cancelled. */
  recu: number;
};
/** A haulier truck with its current papers, the earliest to expire first. */
export type CamionVu = LigneCamions & {
  papiers: LigneDocumentsCamion[];
  /** The id of a paper that renews another → the renewed paper. */
  renouveles: Record<string, LigneDocumentsCamion>;
};
export interface DonneesVoyagesVus {
  aujourdhui: string;
  reglages: LigneReglagesTransport | null;
  voyages: readonly LigneVoyages[];
  etapes: readonly LigneEtapesVoyage[];
  /** Not taken off. */
  lignes: readonly Pick<LigneLignesFactureTransport, 'id' | 'facture_id' | 'voyage_id'>[];
  factures: readonly LigneFacturesTransport[];
  /** The payments not cancelled. */
  reglements: readonly Pick<LigneReglementsTransport, 'facture_id' | 'montant'>[];
  stations: readonly LigneStationsLivrees[];
  destinations: readonly DestinationEffective[];
  camions: readonly LigneCamions[];
  chauffeurs: readonly LigneChauffeurs[];
  /** With their shortage price estimated. */
  marketeurs: readonly LigneMarketeursClients[];
}
export interface DonneesFacturesVues {
  factures: readonly LigneFacturesTransport[];
  lignes: readonly Pick<LigneLignesFactureTransport, 'id' | 'facture_id' | 'voyage_id'>[];
  reglements: readonly LigneReglementsTransport[];
  voyages: readonly VoyageVu[];
  reglages: LigneReglagesTransport | null;
  marketeurs: readonly LigneMarketeursClients[];
}

/** In the order of `voyages`. */
export const voyagesVus = (donnees: DonneesVoyagesVus): VoyageVu[] => appeler('voyagesVus', donnees);
/** In the order of `factures`. */
export const facturesVues = (donnees: DonneesFacturesVues): FactureVue[] => appeler('facturesVues', donnees);
/** In the order of `camions`; the papers in the order given. */
export const camionsVus = (camions: readonly LigneCamions[], papiers: readonly LigneDocumentsCamion[]): CamionVu[] =>
  appeler('camionsVus', camions, papiers);
/** The rows, those without a shortage price given the network price when there is one. */
export const avecLeContrePleinEstime = <M extends Pick<LigneMarketeursClients, 'prix_contre_plein'>>(
  marketeurs: readonly M[],
  prixDuReseau: number | null,
): M[] => appeler('avecLeContrePleinEstime', marketeurs, prixDuReseau);

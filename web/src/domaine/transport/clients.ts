// The marketers served and the stations delivered as their screens read them, computed in the worker beside
// the trips and invoices, and the lots of their four gestures.
import type { LigneMarketeursClients, LigneReglagesTransport, LigneStationsLivrees } from '../catalogue';
import type { ContexteEcriture, Ecriture } from '../ecriture';
import { appeler } from '../module';
import type { Phrase } from '../socle';
import type { RemboursementProduit, SyntheseMarketeur } from './marketeurs';
import type { EtatFactureTransport } from './factures';
import type { VoyageVu } from './vus';

/** A trip as a marketer's or a station's screens read it: its note, figures, stage, unloading and invoice. */
export type BonDuClient = Pick<
  VoyageVu,
  | 'id' | 'marketeur_client_id' | 'station_id' | 'numero_bon' | 'date_bon' | 'litres_bon' | 'tarif_destination' | 'transport'
  | 'etape' | 'facturable' | 'retourEnRetard' | 'charge_litres' | 'charge_le' | 'depote_litres' | 'depote_le' | 'bon_signe'
  | 'retour_remis_le' | 'contre_plein_litres' | 'contre_plein_regle_sur_place' | 'annule_le'
> & { station: { nom: string; localite: string | null } | null; facture: { id: string; numero: string } | null };
/** One of a marketer's invoices as its card reads it. */
export interface FactureDuClient {
  id: string;
  numero: string;
  numerotee: boolean;
  datee_du: string;
  etat: EtatFactureTransport;
  calcul: { aRecevoir: number; retenue: number };
  recu: number;
  reglements: { date_reglement: string; annule_le: string | null }[];
  voyages: { id: string; numero_bon: string; etape: string }[];
}
/** A marketer served, its shortage price estimated, with its depot, notes, invoices and what it owes. */
export type MarketeurVu = LigneMarketeursClients & {
  depot: { id: string; nom: string } | null;
  /** Not cancelled, highest note number first. */
  bons: BonDuClient[];
  /** Not cancelled, oldest first then by number. */
  factures: FactureDuClient[];
  synthese: SyntheseMarketeur;
  aFacturer: { prets: BonDuClient[]; enAttente: BonDuClient[] };
  remboursements: RemboursementProduit[];
};
/** A delivered station with its marketer, its trips, its tariff and the deductions that concern it. */
export type StationVue = LigneStationsLivrees & {
  marketeur: { id: string; nom: string } | null;
  /** Not cancelled, note number ascending. */
  voyages: BonDuClient[];
  destination: { id: string; nom: string; tarif: number } | null;
  /** Centimes per litre, null without destination. */
  tarif: number | null;
  remboursements: RemboursementProduit[];
};
export interface Clients {
  /** Every one, by name in French order. */
  marketeurs: MarketeurVu[];
  /** Every one, by short name in French order. */
  stations: StationVue[];
  reglages: LigneReglagesTransport | null;
  pret: boolean;
}

export interface PastilleDesClients {
  texte: string;
  ton: 'at' | 'pe' | 'al' | 'er' | 'ok';
}
/** What stands in a trip's invoice column: the invoice, else a grey word. */
export interface FactureDuBonVue {
  facture: { id: string; numero: string } | null;
  texte: string;
}
export interface ListeDesMarketeursEtStations {
  marketeurs: {
    nombre: number;
    lignes: {
      id: string;
      nom: string;
      bureau: string | null;
      depot: string | null;
      paie: string;
      factures: { texte: string; sous: string | null };
      bons: { nombre: string; plage: string | null };
      aRecevoir: string;
      bloque: string | null;
    }[];
  };
  stations: {
    nombre: number;
    note: string;
    lignes: {
      id: string;
      nom: string;
      sous: string;
      proprietaire: { titre: string; detail: Phrase };
      voyages: { id: string; court: string }[];
      deductions: { texte: string; sous: string }[];
      enRoute: string[];
    }[];
  };
  desactives: { marketeurs: { id: string; nom: string }[]; stations: { id: string; nom: string }[] };
}
export interface LigneDeBonDuClient {
  id: string;
  numero: string;
  date: string;
  litres: string;
  etape: PastilleDesClients;
  facture: FactureDuBonVue;
}
export interface FicheDuMarketeurTransport {
  id: string;
  nom: string;
  actif: boolean;
  pastilles: PastilleDesClients[];
  lead: string;
  retours: { texte: string; voyageId: string; lien: string }[];
  chiffres: { libelle: string; valeur: string; ligne: string; vers: { ecran: 'facture'; id: string } | { ecran: 'voyages' } | null }[];
  bons: {
    lignes: (LigneDeBonDuClient & { station: string; localite: string | null; transport: string })[];
    total: { bons: string; litres: string; transport: string };
  };
  factures: { lignes: { id: string; numero: string; sous: string; montant: string; etat: PastilleDesClients }[]; aFacturer: string };
  fiche: { mode: string; factures: { sous: string; valeur: string }; prix: string };
  contrePlein: { titre: string; sous: string; montant: string }[];
}
export interface FicheDeLaStationLivree {
  id: string;
  nom: string;
  actif: boolean;
  pastilles: PastilleDesClients[];
  /** `texte` goes before the marketer's name, a link. */
  lead: { texte: string; marketeur: { id: string; nom: string } | null };
  voyages: { titre: string; lignes: LigneDeBonDuClient[] };
  fiche: {
    cliente: { aVous: boolean; marketeur: { id: string; nom: string } | null };
    proprietaire: { titre: string; detail: Phrase };
    destination: string;
  };
}

/**
 * Computed in the worker over the trips as `voyagesDeLaListe` answers them, the invoices as `facturesDeLaListe`
 * does, the rows of the marketers, stations, depots, destinations and their overrides, the settings, the
 * network's structure of essence in force and its overrides → Clients.
 */
export const clientsDuTransport = 'clientsDuTransport';
/** Computed in the worker over `clientsDuTransport` → ListeDesMarketeursEtStations. */
export const listeDesMarketeursEtStations = 'listeDesMarketeursEtStations';
/** Computed in the worker over `clientsDuTransport`, an id and the day → FicheDuMarketeurTransport, or null. */
export const ficheDuMarketeurTransport = 'ficheDuMarketeurTransport';
/** Computed in the worker over `clientsDuTransport` and an id → FicheDeLaStationLivree, or null. */
export const ficheDeLaStationLivree = 'ficheDeLaStationLivree';

/** The stage badge of a trip. */
export const etapeDuBon = (bon: Pick<VoyageVu, 'etape' | 'retourEnRetard'>): PastilleDesClients => appeler('etapeDuBon', bon);
/** Its invoice, else "après la livraison", "après le dépotage", "à facturer" or "après la signature du bon de livraison". */
export const factureDuBon = (bon: Pick<VoyageVu, 'etape' | 'facturable' | 'facture'>): FactureDuBonVue => appeler('factureDuBon', bon);
/** "le 036 est prêt", "les 036 et 038 dès leur dépotage", "aucun pour le moment". */
export const phraseDesBonsAFacturer = (aFacturer: MarketeurVu['aFacturer']): string => appeler('phraseDesBonsAFacturer', aFacturer);

export interface SaisieMarketeur {
  nom: string;
  bureau: string | null;
  depot_id: string | null;
  mode_paiement: 'cheque' | 'carburant';
  /** Centimes per litre, or null. */
  prix_contre_plein: number | null;
}
export interface SaisieStation {
  nom: string;
  marketeur_client_id: string | null;
  genre: 'station' | 'industriel';
  localite: string | null;
  destination_id: string | null;
  proprietaire: string | null;
  gerant: string | null;
  /** 1 a woman manager, 0 a man; null without a manager. */
  gerante: number | null;
  /** As typed: its nine digits are kept. */
  telephone: string | null;
  a_nous: boolean;
}
export const lotCreerMarketeur = (saisie: SaisieMarketeur, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotCreerMarketeur', saisie, contexte, id);
export const lotModifierMarketeur = (id: string, saisie: SaisieMarketeur): Ecriture[] => appeler('lotModifierMarketeur', id, saisie);
export const lotCreerStation = (saisie: SaisieStation, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotCreerStation', saisie, contexte, id);
export const lotModifierStation = (id: string, saisie: SaisieStation): Ecriture[] => appeler('lotModifierStation', id, saisie);

// The marketers served and the stations delivered.
import type { LigneMarketeursClients, LigneStationsLivrees } from '../catalogue';
import { appeler, quandCharge } from '../module';
import type { Phrase } from '../socle';
import type { ColonnesDuVoyage } from './colonnes';
import type { CalculFacture, EtatFactureTransport } from './factures';
import type { AvancementVoyage } from './voyages';

export type ModePaiementMarketeur = 'cheque' | 'carburant';
export type GenreStation = 'station' | 'industriel';
export let MODES_PAIEMENT_MARKETEUR: ModePaiementMarketeur[] = [];
export let GENRES_STATION: GenreStation[] = [];
quandCharge(() => {
  MODES_PAIEMENT_MARKETEUR = appeler('MODES_PAIEMENT_MARKETEUR');
  GENRES_STATION = appeler('GENRES_STATION');
});

export type BonDeMarketeur = AvancementVoyage &
  ColonnesDuVoyage<
    | 'id'
    | 'numero_bon'
    | 'date_bon'
    | 'litres_bon'
    | 'tarif_destination'
    | 'station_id'
    | 'marketeur_client_id'
    | 'contre_plein_litres'
  > &
  Partial<ColonnesDuVoyage<'contre_plein_regle_sur_place'>> & { facture: { id: string; numero: string | null } | null };
export interface FactureDeMarketeur {
  id: string;
  numero: string | null;
  etat: EtatFactureTransport;
  calcul: Pick<CalculFacture, 'aRecevoir' | 'retenue'>;
  /** Cheques and fuel received. */
  recu?: number;
}
export interface SyntheseMarketeur {
  bons: number;
  litres: number;
  transport: number;
  plage: string | null;
  aRecevoir: number;
  facturesARecevoir: string[];
  bloque: number;
  facturesBloquees: string[];
  retenue: number;
  facturesRetenue: string[];
}
export interface RemboursementProduit {
  voyageId: string;
  numeroBon: string;
  stationId: string;
  /** Null while the unloading has not said the shortage. */
  litres: number | null;
  francs: number | null;
  facture: string | null;
}

/** "En carburant" or "Par chèque". */
export const libelleModePaiement = (mode: LigneMarketeursClients['mode_paiement']): string =>
  appeler('libelleModePaiement', mode);
/** "Paie en carburant" or "Paie par chèque". */
export const phraseModePaiement = (mode: LigneMarketeursClients['mode_paiement']): string =>
  appeler('phraseModePaiement', mode);
/** Not cancelled, highest note number first. */
export const bonsDuMarketeur = <V extends ColonnesDuVoyage<'numero_bon' | 'marketeur_client_id' | 'annule_le'>>(
  voyages: readonly V[],
  marketeurId: string,
): V[] => appeler('bonsDuMarketeur', voyages, marketeurId);
/** "{premier} à {dernier}", the number alone, or null. */
export const plageDesBons = (numeros: readonly string[]): string | null => appeler('plageDesBons', numeros);
export const syntheseMarketeur = (
  bons: readonly Pick<BonDeMarketeur, 'numero_bon' | 'litres_bon' | 'tarif_destination'>[],
  factures: readonly FactureDeMarketeur[],
): SyntheseMarketeur => appeler('syntheseMarketeur', bons, factures);
export const bonsAFacturer = <B extends BonDeMarketeur>(bons: readonly B[]): { prets: B[]; enAttente: B[] } =>
  appeler('bonsAFacturer', bons);
export const remboursementsProduit = (
  bons: readonly BonDeMarketeur[],
  prixContrePlein: number,
): RemboursementProduit[] => appeler('remboursementsProduit', bons, prixContrePlein);
/** The owner or manager line of a station: its title, and its detail sentence. */
export const proprietaireDeStation = (
  station: Pick<LigneStationsLivrees, 'proprietaire' | 'gerant' | 'gerante' | 'telephone' | 'genre'>,
): { titre: string; detail: Phrase } => appeler('proprietaireDeStation', station);

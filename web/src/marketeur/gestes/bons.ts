// The gestures on delivery notes before and around printing: creating a note from its order, completing
// it through the note steps, ticking its paper steps, its arrival and its cancellation. Each writes one
// lot that the note rule judges; printing is in impression.ts.
import {
  type CleEtape,
  type ContexteEcriture,
  type Ecriture,
  type LigneBonsLivraison,
  type LigneClients,
  type LigneStationsClient,
  type LigneTransporteurs,
  numeroDuBonACreer,
  preparerBon,
  quantiteProposee,
  REGIME_RESEAU,
} from '../../domaine';
import type { BaseLocale } from '../../donnees/baseLocale';
import { lireDestination, lireStructureEnVigueur } from '../../donnees/referentiels';
import { aujourdhui } from '../../socle/horloge';
import { lireLigne } from '../../donnees/lectures';
import { lireBon, lireCommande, lireReglages, reglagesDuNumero } from './lectures';
import { BON_INTROUVABLE, COMMANDE_INTROUVABLE, FICHE_OU_REFERENTIEL_MANQUANT } from './textes';

/** What the note steps may change before printing. */
export type SaisieBon = Partial<
  Pick<
    LigneBonsLivraison,
    | 'date_bon'
    | 'client_nom'
    | 'station_nom'
    | 'destination_id'
    | 'destination_nom'
    | 'tarif_destination'
    | 'quantite_litres'
    | 'transporteur_id'
    | 'transporteur_nom'
    | 'camion_id'
    | 'immatriculation'
    | 'chauffeur_id'
    | 'chauffeur_nom'
    | 'chauffeur_telephone'
    | 'depot_id'
    | 'sommier_id'
  >
>;

/** What the order card may choose for the new note; otherwise the rest of the order, no sommier. */
export interface ChoixDuBon {
  sommierId?: string | null;
  quantiteLitres?: number;
}

export const changementDuBon = (id: string, donnees: Partial<LigneBonsLivraison>): Ecriture[] => [
  { table: 'bons_livraison', operation: 'PATCH', id, donnees },
];

export async function bonLu(base: BaseLocale, id: string): Promise<LigneBonsLivraison> {
  const bon = await lireBon(base, id);
  if (!bon) throw new Error(BON_INTROUVABLE);
  return bon;
}

/** The new note's row: numbered on the issuing desk with today's year, elsewhere without number. */
export async function lotCreerBon(
  base: BaseLocale,
  id: string,
  commandeId: string,
  choix: ChoixDuBon,
  contexte: ContexteEcriture,
): Promise<Ecriture[]> {
  const commande = await lireCommande(base, commandeId);
  if (!commande) throw new Error(COMMANDE_INTROUVABLE);
  const jour = aujourdhui();
  const [client, station, transporteur, destination, structure, reglages, bons] = await Promise.all([
    lireLigne<LigneClients>(base, 'clients', commande.client_id),
    lireLigne<LigneStationsClient>(base, 'stations_client', commande.station_id),
    lireLigne<LigneTransporteurs>(base, 'transporteurs', commande.transporteur_id),
    lireDestination(base, commande.destination_id),
    lireStructureEnVigueur(base, commande.produit_id, jour, REGIME_RESEAU),
    lireReglages(base, contexte.abonneId),
    base.lire<Pick<LigneBonsLivraison, 'annee' | 'numero' | 'quantite_litres' | 'annule_le' | 'bon_commande_id'>>(
      'SELECT annee, numero, quantite_litres, annule_le, bon_commande_id FROM bons_livraison',
    ),
  ]);
  if (!client || !station || !destination || !structure) throw new Error(FICHE_OU_REFERENTIEL_MANQUANT);
  const numero = numeroDuBonACreer(contexte.emetteur, bons, jour, reglagesDuNumero(reglages));
  const deLaCommande = bons.filter((b) => b.bon_commande_id === commande.id);
  const ligne = preparerBon(
    {
      commande,
      client,
      station,
      transporteur,
      destination,
      structure,
      depotId: reglages?.depot_defaut_id ?? destination.depot_id,
    },
    {
      abonneId: contexte.abonneId,
      ...numero,
      dateBon: jour,
      quantiteLitres: choix.quantiteLitres ?? quantiteProposee(commande, deLaCommande),
      sommierId: choix.sommierId ?? null,
      creePar: contexte.utilisateurId,
      creeLe: contexte.maintenant,
    },
  );
  if (!ligne) throw new Error(FICHE_OU_REFERENTIEL_MANQUANT);
  return [{ table: 'bons_livraison', operation: 'PUT', id, donnees: ligne }];
}

/** The step's instant; loading also fixes the litres loaded, the note's quantity unless already set. */
export async function lotCocherEtape(
  base: BaseLocale,
  id: string,
  etape: `${CleEtape}_le`,
  contexte: ContexteEcriture,
): Promise<Ecriture[]> {
  const bon = await bonLu(base, id);
  const donnees: Partial<LigneBonsLivraison> = { [etape]: contexte.maintenant };
  if (etape === 'charge_le') donnees.charge_litres = bon.charge_litres ?? bon.quantite_litres;
  return changementDuBon(id, donnees);
}

export interface Arrivee {
  manquant: number;
  contrePlein: number;
  regleSurPlace: boolean;
}

export const lotEnregistrerArrivee = (id: string, arrivee: Arrivee, contexte: ContexteEcriture) =>
  changementDuBon(id, {
    manquant_litres: arrivee.manquant,
    contre_plein_litres: arrivee.contrePlein,
    contre_plein_regle_sur_place: arrivee.regleSurPlace ? 1 : 0,
    arrivee_saisie_le: contexte.maintenant,
  });

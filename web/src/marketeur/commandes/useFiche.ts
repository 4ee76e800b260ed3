// What the order card reads: the order with its notes and the card's layout, its records, the sommiers
// with their balances, what the notes drawn from the sommiers its notes drew from make of them (computed in
// the worker, beside those notes: the choice of the next sommier with its remarks, each note's remark, what
// each note took), and the gap of a sommier with the depot operator's last statement. Ready once the order,
// the sommiers, those computations and that statement are read; the records may come later. After a write,
// the computations show their last answer until the new one comes.
import { useMemo } from 'react';
import {
  type BonVu,
  type CommandeVue,
  type DestinationEffective,
  type GabaritCommande,
  gabaritDeLaCommande,
  type LigneClients,
  type LigneProduits,
  type LigneStationsClient,
  type LigneTransporteurs,
  parNumeroDeBon,
  type Phrase,
  remarqueSurLeSommier,
  remarqueSurLeSommierDuBon,
  type SommierApresLaCommande,
  sommiersApresLaCommande,
  sommiersAuChoix,
  type SommierVu,
} from '../../domaine';
import { useLectureSuivie, useRequete } from '../../donnees/lectures';
import { calculDuTravailleur } from '../../donnees/lecturesPartagees';
import { useDestination } from '../../donnees/referentiels';
import { aujourdhui } from '../../socle/horloge';
import {
  useClients,
  useCommande,
  useEcartsSgp,
  useSommiers,
  useStations,
  useStructure,
  useTransporteurs,
} from '../lectures';
import { bonsDesSommiersDeLaCommande } from '../lectures/bons';
import { useAbonne } from '../lectures/reglages';
import { lectureDesSommiers } from '../lectures/sommiers';

export interface Fiche {
  commande: CommandeVue;
  gabarit: GabaritCommande;
  client: LigneClients | null;
  /** The client's station where the order is delivered. */
  station: LigneStationsClient | null;
  /** The order's destination, with the company's overrides. */
  destination: DestinationEffective | null;
  transporteur: LigneTransporteurs | null;
  produit: LigneProduits | null;
  /** The name of the user who entered the order. */
  saisiPar: string | null;
  /** The equalisation of the product's price structure in force, per litre. */
  perequation: number | null;
  sommiers: SommierVu[];
  /** The order's notes by number, each with its sommier and the remark beside it. */
  bonsEtSommiers: BonEtSommier[];
  /** The sommiers a next note may draw on, each with its remark. */
  auChoix: { sommier: SommierVu; remarque: Phrase | null }[];
  /** What each of the order's notes took from its sommier, sommier by sommier. */
  apres: SommierApresLaCommande<SommierVu>[];
  /** The sommier's gap with the last statement when unexplained and beyond the threshold, else null. */
  ecartDe: (sommierId: string) => number | null;
}

export interface BonEtSommier {
  bon: BonVu;
  sommier: SommierVu | null;
  remarque: Phrase | null;
}

const PRODUIT = 'SELECT * FROM produits WHERE id = ?';
const UTILISATEUR = 'SELECT nom FROM utilisateurs WHERE id = ?';

/** `fiche` is null while reading (`pret` false) and when the order is not found (`pret` true). */
export function useFiche(commandeId: string): { fiche: Fiche | null; pret: boolean } {
  const commandeLue = useCommande(commandeId);
  const { sommiers, pret: sommiersLus } = useSommiers();
  const { ecartDuSommier, pret: ecartsLus } = useEcartsSgp();
  const clients = useClients();
  const stations = useStations();
  const transporteurs = useTransporteurs();
  const commande = commandeLue ?? null;
  const produit = useRequete<LigneProduits>(PRODUIT, [commande?.produit_id ?? null]).lignes[0] ?? null;
  const saisiPar = useRequete<{ nom: string }>(UTILISATEUR, [commande?.saisi_par ?? null]).lignes[0]?.nom ?? null;
  const destination = useDestination(commande?.destination_id) ?? null;
  const { structure } = useStructure(commande?.produit_id ?? null);
  const parties = usePartiesDesSommiers(commande, sommiers);
  const pret = commandeLue !== undefined && sommiersLus && ecartsLus && (commande === null || parties !== null);

  const fiche = useMemo((): Fiche | null => {
    if (!pret || !commande || !parties) return null;
    return {
      commande,
      gabarit: gabaritDeLaCommande(commande, commande.bons, sommiers),
      client: clients.get(commande.client_id) ?? null,
      station: stations.get(commande.station_id) ?? null,
      destination,
      transporteur: transporteurs.find((t) => t.id === commande.transporteur_id) ?? null,
      produit,
      saisiPar,
      perequation: structure?.perequation_transport ?? null,
      sommiers,
      ...parties,
      ecartDe: ecartDuSommier,
    };
  }, [pret, commande, sommiers, clients, stations, destination, transporteurs, produit, saisiPar, structure, parties, ecartDuSommier]);
  return { fiche, pret };
}

type PartiesDesSommiers = Pick<Fiche, 'bonsEtSommiers' | 'auChoix' | 'apres'>;

/**
 * What the notes drawn from the order's sommiers make of them, computed in the worker (thousands of notes at a
 * company's size stay there); null until first read, and without an order.
 */
function usePartiesDesSommiers(commande: CommandeVue | null, sommiers: SommierVu[]): PartiesDesSommiers | null {
  const abonne = useAbonne();
  const commandeId = commande?.id ?? '';
  const bons = bonsDesSommiersDeLaCommande(abonne, commandeId);
  const enOrdre = useMemo(() => [...(commande?.bons ?? [])].sort(parNumeroDeBon), [commande]);
  const avecSommier = useMemo(() => {
    const parId = new Map(sommiers.map((s) => [s.id, s]));
    return enOrdre.flatMap((bon) => {
      const sommier = bon.sommier_id ? parId.get(bon.sommier_id) : undefined;
      return sommier ? [{ bon, sommier }] : [];
    });
  }, [enOrdre, sommiers]);
  const enCours = commande?.etat === 'a_traiter' || commande?.etat === 'en_partie_servie';
  const offerts = calculDuTravailleur<SommierVu[]>(sommiersAuChoix, lectureDesSommiers(abonne), commande?.produit_id ?? '', commandeId, bons);
  const { valeur: lesOfferts } = useLectureSuivie(offerts);
  const { valeur: remarquesAuChoix } = useLectureSuivie(
    calculDuTravailleur<(Phrase | null)[]>(
      remarqueSurLeSommier,
      offerts,
      bons,
      { id: commandeId, recu_le_client: commande?.recu_le_client ?? null },
      aujourdhui(),
    ),
  );
  const { valeur: remarquesDesBons } = useLectureSuivie(
    calculDuTravailleur<Phrase[]>(remarqueSurLeSommierDuBon, avecSommier, bons, enCours),
  );
  const { valeur: apres } = useLectureSuivie(
    calculDuTravailleur<SommierApresLaCommande<SommierVu>[]>(sommiersApresLaCommande, commandeId, lectureDesSommiers(abonne), bons),
  );
  return useMemo(() => {
    if (!commande || !lesOfferts || !remarquesAuChoix || !remarquesDesBons || !apres) return null;
    const auChoix = lesOfferts.map((sommier, rang) => ({ sommier, remarque: remarquesAuChoix[rang] ?? null }));
    const bonsEtSommiers = enOrdre.map((bon) => {
      const rang = avecSommier.findIndex((l) => l.bon === bon);
      return { bon, sommier: avecSommier[rang]?.sommier ?? null, remarque: rang < 0 ? null : (remarquesDesBons[rang] ?? null) };
    });
    return { auChoix, bonsEtSommiers, apres };
  }, [commande, lesOfferts, remarquesAuChoix, remarquesDesBons, apres, enOrdre, avecSommier]);
}

// The delivery notes with their full numbers, the numbered ones, and the purchase orders with their
// state and notes.
import { useMemo } from 'react';
import {
  type BonVu,
  bonsVus,
  type CommandeVue,
  commandesVues,
  estNumerote,
  type LigneBonsCommande,
  type LigneBonsLivraison,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { useReglages } from './reglages';

const BONS = 'SELECT * FROM bons_livraison';
const COMMANDES = 'SELECT * FROM bons_commande';

const AUCUN: never[] = [];

/**
 * Every note with its full number, the latest year and number first, notes without number last.
 * Ready once the notes and the settings row are read (a company without settings row reads its
 * numbers with an empty prefix).
 */
export function useBons(): { bons: BonVu[]; pret: boolean } {
  const { lignes, pret: lus } = useRequete<LigneBonsLivraison>(BONS);
  const { reglages, pret: reglagesLus } = useReglages();
  const pret = lus && reglagesLus;
  const bons = useMemo(() => (pret ? bonsVus(lignes, reglages) : AUCUN), [pret, lignes, reglages]);
  return { bons, pret };
}

/**
 * The numbered notes only: what money, situations and statements count. A note prepared off the
 * issuing desk is not issued yet, though it already reserves its litres (balances read `useBons`).
 */
export function useBonsNumerotes(): { bons: BonVu[]; pret: boolean } {
  const { bons, pret } = useBons();
  const numerotes = useMemo(() => {
    const numerote = estNumerote(bons);
    return bons.filter((_, rang) => numerote[rang]);
  }, [bons]);
  return { bons: numerotes, pret };
}

/** Every order with its notes and state, the highest number first, orders not yet numbered last. */
export function useCommandes(): { commandes: CommandeVue[]; pret: boolean } {
  const commandes = useRequete<LigneBonsCommande>(COMMANDES);
  const { bons, pret: bonsLus } = useBons();
  const pret = commandes.pret && bonsLus;
  const vues = useMemo(() => (pret ? commandesVues(commandes.lignes, bons) : AUCUN), [pret, commandes.lignes, bons]);
  return { commandes: vues, pret };
}

// The delivery notes with their full numbers, the numbered ones, and the purchase orders with their
// state and notes.
import {
  type BonVu,
  bonsVus,
  type CommandeVue,
  commandesVues,
  estNumerote,
  type LigneBonsCommande,
  type LigneBonsLivraison,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { calcul, type Lecture, requete } from '../../donnees/lecturesPartagees';
import { lectureDesReglages, useAbonne } from './reglages';

const BONS = 'SELECT * FROM bons_livraison';
const COMMANDES = 'SELECT * FROM bons_commande';

const AUCUN: never[] = [];

/**
 * Every note with its full number, the latest year and number first, notes without number last.
 * Ready once the notes and the settings row are read (a company without settings row reads its
 * numbers with an empty prefix).
 */
export function lectureDesBons(abonne: string | null): Lecture<BonVu[]> {
  return calcul('bonsVus', [requete<LigneBonsLivraison>(BONS), lectureDesReglages(abonne)], (lignes, [reglages]) =>
    bonsVus(lignes, reglages ?? null),
  );
}

export function useBons(): { bons: BonVu[]; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDesBons(useAbonne()));
  return { bons: valeur ?? AUCUN, pret };
}

/**
 * The numbered notes only: what money, situations and statements count. A note prepared off the
 * issuing desk is not issued yet, though it already reserves its litres (balances read `useBons`).
 */
export function useBonsNumerotes(): { bons: BonVu[]; pret: boolean } {
  const lecture = calcul('bonsNumerotes', [lectureDesBons(useAbonne())], (bons) => {
    const numerote = estNumerote(bons);
    return bons.filter((_, rang) => numerote[rang]);
  });
  const { valeur, pret } = useLecture(lecture);
  return { bons: valeur ?? AUCUN, pret };
}

/** Every order with its notes and state, the highest number first, orders not yet numbered last. */
export function lectureDesCommandes(abonne: string | null): Lecture<CommandeVue[]> {
  return calcul('commandesVues', [requete<LigneBonsCommande>(COMMANDES), lectureDesBons(abonne)], (commandes, bons) =>
    commandesVues(commandes, bons),
  );
}

export function useCommandes(): { commandes: CommandeVue[]; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDesCommandes(useAbonne()));
  return { commandes: valeur ?? AUCUN, pret };
}

// Where each of a note's eight steps stands, as the card's trail and step list show it: the domain says
// which step is next and which one has no object for the product; a step without object counts as passed
// once a later step is ticked.
import { type BonAvancement, ETAPES_BON, type Etape, etapeSansObjet, etapeSuivante } from '../../domaine';

export interface EtapeVue {
  etape: Etape;
  sansObjet: boolean;
  passee: boolean;
  /** The instant it was ticked, or null. */
  instant: string | null;
  /** The next step of a printed note still in circuit. */
  suivante: boolean;
}

/** The step the card offers to tick: none for a note not printed, cancelled or taken over. */
export function prochaineEtape(bon: BonAvancement): Etape | null {
  if (!bon.imprime_le || bon.annule_le || bon.repris_le) return null;
  return etapeSuivante([bon])[0] ?? null;
}

export function etapesVues(bon: BonAvancement): EtapeVue[] {
  const suivante = prochaineEtape(bon);
  const instants = ETAPES_BON.map((etape) => bon[etape.colonne] || null);
  return ETAPES_BON.map((etape, rang) => {
    const sansObjet = etapeSansObjet(etape.cle, bon.produit_id);
    const instant = instants[rang]!;
    const plusLoin = instants.slice(rang + 1).some((i) => i !== null);
    return { etape, sansObjet, instant, passee: instant !== null || (sansObjet && plusLoin), suivante: suivante?.cle === etape.cle };
  });
}

/** The rank of the nearest earlier step that applies to the note, or null for the first. */
export function rangPrecedent(vues: readonly EtapeVue[], rang: number): number | null {
  for (let i = rang - 1; i >= 0; i--) if (!vues[i]!.sansObjet) return vues[i]!.etape.rang;
  return null;
}

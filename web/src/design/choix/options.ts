// What the pickers list: an option of a field's list, a line that may be the "Tous les …" line of a
// filter, a choice of a filter menu, and the texts a line is found by when typing.
import type { TextesDeRecherche } from '../../domaine';

export interface OptionDeListe {
  /** The key the screen stores. */
  valeur: string;
  libelle: string;
  /** A second, quieter line ("Station · Coyah"). */
  detail?: string;
  /** A value set at the right, in tabular figures (a tariff "90,23"). */
  droite?: string;
  /** The title of its group: the options of one group follow each other. */
  groupe?: string;
  /** More words to find it by typing, not shown. */
  motsCles?: string;
}

/** An option whose value may be null: the line that lifts a filter. */
export type LigneDeListe = Omit<OptionDeListe, 'valeur'> & { valeur: string | null };

/** One choice of a filter menu; null is the line that lifts the filter. */
export interface ChoixMenu {
  valeur: string | null;
  libelle: string;
  detail?: string;
  motsCles?: string;
}

/** A line is found by its label, its detail and its keywords. */
export const textesDeLaLigne = (ligne: Pick<LigneDeListe, 'libelle' | 'detail' | 'motsCles'>): TextesDeRecherche => [
  ligne.libelle,
  ligne.detail,
  ligne.motsCles,
];

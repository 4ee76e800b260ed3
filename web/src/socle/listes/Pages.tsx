// Lists of 50 rows a page: the page read from the address, kept between the first and the last, and the
// footer that moves between pages.
import { Icone } from '../../design/Icone';
import { PARAMETRE_PAGE, useParametre } from './adresse';

export const LIGNES_PAR_PAGE = 50;

export interface PagesDeLaListe<T> {
  visibles: T[];
  page: number;
  pages: number;
  poser: (page: number) => void;
}

/** The page the address asks for (from 1; the list keeps it within its pages), and how to ask another. */
export function usePageDemandee(): { demandee: number; poser: (page: number) => void } {
  const [parametre, poserParametre] = useParametre(PARAMETRE_PAGE);
  return {
    demandee: /^\d{1,9}$/.test(parametre ?? '') ? Number(parametre) : 1,
    poser: (n) => poserParametre(n <= 1 ? null : String(n)),
  };
}

export function usePages<T>(lignes: readonly T[], taille = LIGNES_PAR_PAGE): PagesDeLaListe<T> {
  const { demandee, poser } = usePageDemandee();
  const pages = Math.max(1, Math.ceil(lignes.length / taille));
  const page = Math.min(Math.max(demandee, 1), pages);
  return { visibles: lignes.slice((page - 1) * taille, page * taille), page, pages, poser };
}

export interface ProprietesPages {
  page: number;
  pages: number;
  poser: (page: number) => void;
  total: number;
  /** What the rows are, in the plural ("bons de livraison"). */
  nature: string;
}

/** The footer of a list of several pages; nothing for one page. */
export function Pages({ page, pages, poser, total, nature }: ProprietesPages) {
  if (pages <= 1) return null;
  return (
    <nav className="pages-de-liste" aria-label="Pages de la liste">
      <span>
        Page {page} sur {pages} · {total} {nature}
      </span>
      <button type="button" className="btn sm" disabled={page <= 1} onClick={() => poser(page - 1)}>
        <Icone nom="chevron-gauche" />
        Précédente
      </button>
      <button type="button" className="btn sm" disabled={page >= pages} onClick={() => poser(page + 1)}>
        Suivante
        <Icone nom="chevron-droite" />
      </button>
    </nav>
  );
}

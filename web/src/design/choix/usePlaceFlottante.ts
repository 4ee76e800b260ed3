// Where an open floating list stands: in fixed position beside its anchor (the field or the button), so
// that no clipped card cuts it and it stays on screen down to the phone. The side is chosen at opening
// and kept while the list stays open, so that it does not jump while one types.
import { type CSSProperties, type RefObject, useCallback, useLayoutEffect, useRef, useState } from 'react';

/** Between the anchor and the list. */
const ECART = 6;
/** Kept between the list and the screen's edges. */
const MARGE = 8;
/** The smallest maximum height, even when the room is less. */
const HAUTEUR_MINIMALE = 120;

export interface OptionsDePlace {
  /** Right edges aligned (a menu at the right of a bar). */
  aDroite?: boolean;
  /** The list as wide as the anchor (a field's list), never narrower than its minimum width. */
  largeurDeLAncre?: boolean;
}

type Cote = 'dessous' | 'dessus';

/** Before the first measurement: in place, transparent and not clickable, but able to take the focus. */
const AVANT_LA_MESURE: CSSProperties = { position: 'fixed', left: 0, top: 0, opacity: 0, pointerEvents: 'none' };

const pixels = (texte: string) => Number.parseFloat(texte) || 0;

/** The style that places `flottant` beside `ancre` while `ouvert`. */
export function usePlaceFlottante(
  ouvert: boolean,
  ancre: RefObject<HTMLElement | null>,
  flottant: RefObject<HTMLElement | null>,
  { aDroite = false, largeurDeLAncre = false }: OptionsDePlace = {},
): CSSProperties {
  const [place, poserPlace] = useState<CSSProperties>(AVANT_LA_MESURE);
  const cote = useRef<Cote | null>(null);

  const mesurer = useCallback(() => {
    const a = ancre.current;
    const f = flottant.current;
    if (!a || !f) return;
    const bord = a.getBoundingClientRect();
    const hauteurEcran = window.innerHeight;
    const largeurEcran = window.innerWidth;
    const placeDessous = hauteurEcran - bord.bottom - ECART - MARGE;
    const placeDessus = bord.top - ECART - MARGE;
    if (cote.current === null) {
      // At opening the list has no maximum height yet: its height is all it would show.
      const tient = f.offsetHeight <= placeDessous;
      cote.current = tient || placeDessus <= placeDessous ? 'dessous' : 'dessus';
    }
    const largeur = largeurDeLAncre
      ? Math.max(bord.width, pixels(getComputedStyle(f).minWidth))
      : f.offsetWidth;
    const gauche = Math.min(
      Math.max(aDroite ? bord.right - largeur : bord.left, MARGE),
      largeurEcran - MARGE - largeur,
    );
    const dessous = cote.current === 'dessous';
    const suivante: CSSProperties = {
      position: 'fixed',
      left: Math.round(Math.max(gauche, MARGE)),
      ...(largeurDeLAncre ? { width: Math.round(largeur) } : {}),
      // Above, the list hangs from its bottom edge, so that it stays against the field as it shrinks.
      ...(dessous ? { top: Math.round(bord.bottom + ECART) } : { bottom: Math.round(hauteurEcran - bord.top + ECART) }),
      maxHeight: Math.round(Math.max(dessous ? placeDessous : placeDessus, HAUTEUR_MINIMALE)),
    };
    poserPlace((avant) => (memePlace(avant, suivante) ? avant : suivante));
  }, [ancre, flottant, aDroite, largeurDeLAncre]);

  // At every rendering while open: cheap, and the state changes only when the place does.
  useLayoutEffect(() => {
    if (ouvert) mesurer();
  });

  useLayoutEffect(() => {
    if (!ouvert) {
      cote.current = null;
      poserPlace(AVANT_LA_MESURE);
      return undefined;
    }
    let image = 0;
    const auProchainAffichage = () => {
      cancelAnimationFrame(image);
      image = requestAnimationFrame(mesurer);
    };
    // A scroll of the page moves the anchor; a scroll inside the list itself does not.
    const surDefilement = (e: Event) => {
      if (e.target instanceof Node && flottant.current?.contains(e.target)) return;
      auProchainAffichage();
    };
    window.addEventListener('scroll', surDefilement, true);
    window.addEventListener('resize', auProchainAffichage);
    return () => {
      cancelAnimationFrame(image);
      window.removeEventListener('scroll', surDefilement, true);
      window.removeEventListener('resize', auProchainAffichage);
    };
  }, [ouvert, mesurer, flottant]);

  return ouvert ? place : AVANT_LA_MESURE;
}

function memePlace(a: CSSProperties, b: CSSProperties): boolean {
  const cles = new Set([...Object.keys(a), ...Object.keys(b)]) as Set<keyof CSSProperties>;
  return [...cles].every((cle) => a[cle] === b[cle]);
}

/**
 * Where an open list is put, the nearest of its anchor's: dialog veil (the rest of the page is then inert),
 * screen area (so that the list stands within the page's landmarks), phone scope (its lines then take the
 * touch size), else the page's body. In fixed position it stands above every card and dialog anyway.
 */
export function conteneurDuFlottant(ancre: HTMLElement | null): HTMLElement {
  return ancre?.closest<HTMLElement>('.voile, main, .tel') ?? document.body;
}

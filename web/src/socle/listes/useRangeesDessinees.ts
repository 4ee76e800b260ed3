// A list without pages (every order of a period) draws its rows a batch at a time: the next batch once the
// end of what is drawn comes within a screen of sight, as the user scrolls towards it. Each batch lays the
// whole table out again, so that drawing a thousand rows unasked would hold the page a tenth of a second a
// batch, long after the list showed; rows nobody scrolls to are never drawn. `cle` names what is shown (the
// period, tab, search and filters): when it changes the drawing starts again from the first batch, while a
// new answer for the same choices (after a write) keeps what is drawn.
import { startTransition, useEffect, useState } from 'react';

export const RANGEES_PAR_LOT = 30;
/** How far below what is in sight the end of the drawn rows calls for the next batch. */
const AVANCE = '100% 0px';

export interface RangeesDessinees {
  /** How many of the rows to draw now. */
  nombre: number;
  /** The ref of an element right after the drawn rows: the next batch comes as it nears the sight. */
  suite: (element: Element | null) => void;
}

/** The element whose scrolling shows the list: its nearest ancestor that scrolls up and down, else the page. */
function defilementDe(element: Element): Element | null {
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    const { overflowY } = getComputedStyle(parent);
    if ((overflowY === 'auto' || overflowY === 'scroll') && parent.scrollHeight > parent.clientHeight) return parent;
  }
  return null;
}

/** The rows to draw of `total`, and where their end is, for the next batch. */
export function useRangeesDessinees(total: number, cle: string): RangeesDessinees {
  const [dessinees, poser] = useState({ cle, nombre: RANGEES_PAR_LOT });
  const [suite, poserLaSuite] = useState<Element | null>(null);
  const nombre = dessinees.cle === cle ? dessinees.nombre : RANGEES_PAR_LOT;
  useEffect(() => {
    if (!suite || nombre >= total) return;
    // A new watch at each batch: its first report says whether the end is still near, rows being short. It
    // starts with the next frame, which lays the new rows out anyway: finding the area that scrolls asks
    // for their layout, which here would join the task that drew them.
    let guet: IntersectionObserver | undefined;
    const image = requestAnimationFrame(() => {
      guet = new IntersectionObserver(
        ([vue]) => {
          if (!vue?.isIntersecting) return;
          guet?.disconnect();
          startTransition(() => poser({ cle, nombre: nombre + RANGEES_PAR_LOT }));
        },
        { root: defilementDe(suite), rootMargin: AVANCE },
      );
      guet.observe(suite);
    });
    return () => {
      cancelAnimationFrame(image);
      guet?.disconnect();
    };
  }, [cle, nombre, total, suite]);
  return { nombre: Math.min(nombre, total), suite: poserLaSuite };
}

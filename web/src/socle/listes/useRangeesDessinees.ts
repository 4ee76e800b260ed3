// A list without pages (every order of a period) draws its rows a batch at a time, the next batch once the
// page has had its turn, so that a thousand rows never hold the page for a second; `cle` names what is shown
// (the period, tab, search and filters): when it changes the drawing starts again from the first batch,
// while a new answer for the same choices (after a write) keeps what is drawn.
import { startTransition, useEffect, useState } from 'react';

export const RANGEES_PAR_LOT = 100;

/** How many of the `total` rows to draw now. */
export function useRangeesDessinees(total: number, cle: string): number {
  const [dessinees, poser] = useState({ cle, nombre: RANGEES_PAR_LOT });
  const nombre = dessinees.cle === cle ? dessinees.nombre : RANGEES_PAR_LOT;
  useEffect(() => {
    if (nombre >= total) return;
    const minuterie = setTimeout(() => startTransition(() => poser({ cle, nombre: nombre + RANGEES_PAR_LOT })), 0);
    return () => clearTimeout(minuterie);
  }, [cle, nombre, total]);
  return Math.min(nombre, total);
}

// The inactivity watch: while it runs, the last activity is the moment it started, then each pointer
// press, key press, wheel turn or touch start in the window; every 15 s it compares the system clock with
// that moment and locks once more than the delay has passed. Wall-clock differences, never a count of
// ticks: a throttled background tab or a resumed laptop locks at its first check after the delay.
import { useEffect, useRef } from 'react';

export const VERIFICATION_DU_VERROU_MS = 15_000;

const ACTIVITES = ['pointerdown', 'keydown', 'wheel', 'touchstart'] as const;

/** Runs while `active` and `minutes` is not 0; a change of the delay starts the count again. */
export function useVeilleDuVerrou(active: boolean, minutes: number, verrouiller: () => void): void {
  const verrou = useRef(verrouiller);
  verrou.current = verrouiller;

  useEffect(() => {
    if (!active || minutes === 0) return;
    let derniereActivite = Date.now();
    const noterLActivite = () => {
      derniereActivite = Date.now();
    };
    const options = { passive: true, capture: true };
    for (const activite of ACTIVITES) addEventListener(activite, noterLActivite, options);
    const minuterie = setInterval(() => {
      if (Date.now() - derniereActivite > minutes * 60_000) verrou.current();
    }, VERIFICATION_DU_VERROU_MS);
    return () => {
      clearInterval(minuterie);
      for (const activite of ACTIVITES) removeEventListener(activite, noterLActivite, options);
    };
  }, [active, minutes]);
}

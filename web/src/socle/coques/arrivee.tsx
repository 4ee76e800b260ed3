// Arriving on a screen inside a shell. A link, first in the tab order, goes past the menu straight to the
// screen. At each change of screen the focus moves to the new screen's title (the shell's first level-one
// heading), or to the screen area until a title shows, unless the screen has already placed it (a field
// focused at opening); a form's cursor placed next still wins (a title focused so is no control). The
// document's title is the screen's followed by the application's name, kept up to date as it changes.
import { type RefObject, useLayoutEffect } from 'react';

const APPLICATION = 'Ambrelune';
const ALLER_A_L_ECRAN = "Aller à l'écran";

const titreDe = (coque: HTMLElement) => coque.querySelector<HTMLElement>('h1');

/** The screen's title, else the screen area, takes the focus (without scrolling: the screen keeps its place). */
function focaliserLEcran(coque: HTMLElement, ecran: HTMLElement): void {
  const cible = titreDe(coque) ?? ecran;
  cible.tabIndex = -1;
  cible.focus({ preventScroll: true });
}

/** The skip link; `ecran`, the shell's screen area. */
export function LienVersLEcran({ coque, ecran }: { coque: RefObject<HTMLElement | null>; ecran: RefObject<HTMLElement | null> }) {
  return (
    <a
      className="vers-l-ecran"
      href="#ecran"
      onClick={(evenement) => {
        evenement.preventDefault();
        if (coque.current && ecran.current) focaliserLEcran(coque.current, ecran.current);
      }}
    >
      {ALLER_A_L_ECRAN}
    </a>
  );
}

/** `chemin`: the current path; a change of query or anchor is no change of screen. */
export function useArriveeSurLEcran(coque: RefObject<HTMLElement | null>, ecran: RefObject<HTMLElement | null>, chemin: string): void {
  useLayoutEffect(() => {
    const racine = coque.current;
    const zone = ecran.current;
    if (!racine || !zone) return;
    const actif = document.activeElement;
    if (actif !== zone && zone.contains(actif)) return;
    // At the next frame, which lays the new screen out anyway: a focus given now would lay it out inside
    // the change of screen, one long task with it. What a screen focused meanwhile keeps the focus.
    // A title that comes later comes with the screen's content: its focus waits for the frame after too.
    let guet: MutationObserver | undefined;
    let image = requestAnimationFrame(() => {
      if (document.activeElement !== actif) return;
      focaliserLEcran(racine, zone);
      if (titreDe(racine)) return;
      guet = new MutationObserver(() => {
        if (!titreDe(racine)) return;
        guet?.disconnect();
        image = requestAnimationFrame(() => {
          if (document.activeElement === zone) focaliserLEcran(racine, zone);
        });
      });
      guet.observe(racine, { subtree: true, childList: true });
    });
    return () => {
      cancelAnimationFrame(image);
      guet?.disconnect();
    };
  }, [chemin]);

  useLayoutEffect(() => {
    const racine = coque.current;
    if (!racine) return;
    const nommer = () => {
      const titre = titreDe(racine)?.textContent?.replace(/\s+/g, ' ').trim();
      document.title = titre ? `${titre} · ${APPLICATION}` : APPLICATION;
    };
    nommer();
    const guet = new MutationObserver(nommer);
    guet.observe(racine, { subtree: true, childList: true, characterData: true });
    return () => {
      guet.disconnect();
      document.title = APPLICATION;
    };
  }, []);
}

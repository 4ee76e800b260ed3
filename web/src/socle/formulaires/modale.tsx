// The veil of a modal dialog, which keeps the focus. While it is shown, the rest of the page is inert
// (neither read nor touched), Tab and Shift+Tab go round the dialog's own controls, and when it goes the
// focus returns to where it was at opening. The dialog opened last makes the ones under it inert too.
// Dialogs open in the layer the leave guard places at the end of the application, so that the lock, laid
// over the application, hides and stills them with it; outside the guard (the showcase) they open at the
// end of the page.
import { createContext, type ReactNode, type RefObject, useContext, useEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';

const ContexteCouche = createContext<HTMLElement | null>(null);

/** The layer where the kit's dialogs open, placed after the screens. */
export function CoucheDesDialogues({ children }: { children?: ReactNode }) {
  const [couche, poserCouche] = useState<HTMLElement | null>(null);
  return (
    <ContexteCouche.Provider value={couche}>
      {children}
      <div ref={poserCouche} className="couche-des-dialogues" />
    </ContexteCouche.Provider>
  );
}

/**
 * The veil, at the end of its layer above the dialogs opened before it; a press on it (not on the dialog) calls
 * `surPression`. Opened from the phone scope, it takes that scope: the layer lies outside the phone shell.
 */
export function Voile({ surPression, children }: { surPression: () => void; children?: ReactNode }) {
  const voile = useRef<HTMLDivElement>(null);
  // Read at the first render, before the content's effects move the focus into the dialog.
  const [focusAvant] = useState(() => document.activeElement);
  useModale(voile, focusAvant);
  return createPortal(
    <div
      ref={voile}
      className={focusAvant?.closest('.tel') ? 'voile tel' : 'voile'}
      onMouseDown={(evenement) => {
        if (evenement.target === evenement.currentTarget) surPression();
      }}
    >
      {children}
    </div>,
    useContext(ContexteCouche) ?? document.body,
  );
}

const TABULABLES = 'a[href], button, input, select, textarea, [tabindex]';

/** The controls Tab stops at, in order. */
function tabulables(boite: HTMLElement): HTMLElement[] {
  return Array.from(boite.querySelectorAll<HTMLElement>(TABULABLES)).filter(
    (element) =>
      element.tabIndex >= 0 &&
      !element.matches(':disabled, input[type="hidden"]') &&
      element.getClientRects().length > 0,
  );
}

/** Makes inert every element of the page outside `dedans`, except those already inert; the answer undoes it. */
function rendreInerteLeReste(dedans: HTMLElement): () => void {
  const rendus: HTMLElement[] = [];
  for (let element = dedans; element !== document.body && element.parentElement; element = element.parentElement) {
    for (const voisin of Array.from(element.parentElement.children)) {
      if (voisin === element || !(voisin instanceof HTMLElement) || voisin.inert) continue;
      voisin.inert = true;
      rendus.push(voisin);
    }
  }
  return () => {
    for (const element of rendus) element.inert = false;
  };
}

function useModale(voile: RefObject<HTMLElement | null>, focusAvant: Element | null): void {
  useEffect(() => {
    const dialogue = voile.current;
    if (!dialogue) return;
    const rendre = rendreInerteLeReste(dialogue);
    const surTouche = (evenement: KeyboardEvent) => {
      if (evenement.key !== 'Tab' || evenement.ctrlKey || evenement.altKey || evenement.metaKey || dialogue.inert) return;
      const controles = tabulables(dialogue);
      const ici = controles.indexOf(document.activeElement as HTMLElement);
      const dernier = controles.length - 1;
      // Within the dialog, Tab moves as usual; at its ends, and from outside it, it goes round.
      if (ici >= 0 && (evenement.shiftKey ? ici > 0 : ici < dernier)) return;
      evenement.preventDefault();
      controles.at(evenement.shiftKey ? -1 : 0)?.focus();
    };
    document.addEventListener('keydown', surTouche);
    return () => {
      document.removeEventListener('keydown', surTouche);
      rendre();
      if (focusAvant instanceof HTMLElement && focusAvant !== document.body && focusAvant.isConnected) {
        focusAvant.focus({ preventScroll: true });
      }
    };
  }, []);
}

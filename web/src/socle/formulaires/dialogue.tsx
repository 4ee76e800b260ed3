// The frame the kit's questions share: a veil over the page and a box announced as a modal dialog, placed
// at the end of the page so that the one opened last lies above the others. Esc (caught before any other
// handler) and a press on the veil close only the dialog on top, except an Esc meant for an open picker
// inside it, which closes the picker only; a dialog may close at once on the veil and ask first on Esc. It
// keeps the focus as every modal dialog does (modale.tsx).
import { type ReactNode, useEffect, useRef } from 'react';
import { Voile } from './modale';

const ouverts: object[] = [];

/** An Esc already handled, or typed in an expanded picker or its floating list, is the picker's own. */
function echapDUnChoix(evenement: KeyboardEvent): boolean {
  if (evenement.defaultPrevented) return true;
  const cible = evenement.target;
  return (
    cible instanceof Element &&
    (cible.matches('[aria-expanded="true"]:is([role="combobox"], [aria-haspopup])') || cible.closest('.choix-flottant') !== null)
  );
}

export interface ProprietesDialogue {
  id: string;
  titre: ReactNode;
  explication: ReactNode;
  /** Esc, and a press on the veil unless `surVoile` says otherwise. */
  surFermeture: () => void;
  /** A press on the veil. */
  surVoile?: () => void;
  children: ReactNode;
}

export function Dialogue({ id, titre, explication, surFermeture, surVoile, children }: ProprietesDialogue) {
  const fermer = useRef(surFermeture);
  fermer.current = surFermeture;
  const voile = useRef(surVoile);
  voile.current = surVoile;

  useEffect(() => {
    const moi = {};
    ouverts.push(moi);
    const surTouche = (evenement: KeyboardEvent) => {
      if (evenement.key !== 'Escape' || ouverts.at(-1) !== moi || echapDUnChoix(evenement)) return;
      evenement.preventDefault();
      evenement.stopPropagation();
      fermer.current();
    };
    addEventListener('keydown', surTouche, true);
    return () => {
      removeEventListener('keydown', surTouche, true);
      ouverts.splice(ouverts.indexOf(moi), 1);
    };
  }, []);

  return (
    <Voile surPression={() => (voile.current ?? fermer.current)()}>
      <div className="dlg" role="dialog" aria-modal="true" aria-labelledby={`${id}-titre`} aria-describedby={`${id}-explication`}>
        <h2 id={`${id}-titre`}>{titre}</h2>
        <p id={`${id}-explication`}>{explication}</p>
        {children}
      </div>
    </Voile>
  );
}

export interface ProprietesChoix {
  libelleGarder: string;
  libelleConfirmer: string;
  /** Dangerous style, else primary. */
  danger: boolean;
  /** The confirmation runs: its button is disabled. */
  enCours: boolean;
  /** The keep button takes the focus at opening. */
  garderAuDebut: boolean;
  surGarder: () => void;
  surConfirmer: () => void;
}

/** The keep button, then the confirm button. */
export function ChoixDeLaQuestion(choix: ProprietesChoix) {
  const garder = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    if (choix.garderAuDebut) garder.current?.focus();
  }, []);
  return (
    <div>
      <button ref={garder} type="button" className="btn" onClick={choix.surGarder}>
        {choix.libelleGarder}
      </button>
      <button type="button" className={choix.danger ? 'btn d' : 'btn p'} disabled={choix.enCours} onClick={choix.surConfirmer}>
        {choix.libelleConfirmer}
      </button>
    </div>
  );
}

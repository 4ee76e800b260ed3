// The keyboard hints of a form's action bar, and where Ctrl N works. A phone has no keyboard to hint at.
import { appareil, dansLaCoque } from '../appareil';
import { CTRL_ENTREE, ECHAP, ENREGISTRER, QUITTER } from './textes';

export interface ProprietesTouches {
  /** The save word after "Ctrl Entrée" (default "enregistrer"). */
  mot?: string;
  /** Also hint "Échap quitter" (default yes). */
  echap?: boolean;
}

export function Touches({ mot = ENREGISTRER, echap = true }: ProprietesTouches) {
  if (appareil().genre === 'telephone') return null;
  return (
    <span className="touches">
      <span className="kb">{CTRL_ENTREE}</span> {mot}
      {echap && (
        <>
          {' '}
          <span className="kb">{ECHAP}</span> {QUITTER}
        </>
      )}
    </span>
  );
}

/** Whether Ctrl N opens a new delivery note or trip: only inside the desktop host (a browser opens a window). */
export function ctrlNMarche(): boolean {
  return dansLaCoque();
}

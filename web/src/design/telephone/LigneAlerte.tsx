// The line of a tile that says what is wrong: its icon and its words in bold, in the error colour unless it
// is only an alert.
import type { ReactNode } from 'react';
import { Icone } from '../Icone';
import type { NomIcone } from '../icones';
import './pieces.css';

export interface ProprietesLigneAlerte {
  icone?: NomIcone;
  ton?: 'er' | 'al';
  children: ReactNode;
}

export function LigneAlerte({ icone = 'alerte', ton = 'er', children }: ProprietesLigneAlerte) {
  return (
    <span className={`ligne-alerte ${ton}`}>
      <Icone nom={icone} />
      <strong>{children}</strong>
    </span>
  );
}

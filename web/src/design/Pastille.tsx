// The state pill: a tone, an optional icon, and always the words.
import type { CSSProperties, ReactNode } from 'react';
import { Icone } from './Icone';
import type { NomIcone } from './icones';
import type { Ton } from './ton';

export interface ProprietesPastille {
  ton: Ton;
  icone?: NomIcone;
  children: ReactNode;
  style?: CSSProperties;
}

export function Pastille({ ton, icone, children, style }: ProprietesPastille) {
  return (
    <span className={`pill ${ton}`} style={style}>
      {icone && <Icone nom={icone} />}
      {children}
    </span>
  );
}

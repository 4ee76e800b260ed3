// A notice box: an icon then the text, plain or in a tone.
import type { ReactNode } from 'react';
import { Icone } from './Icone';
import type { NomIcone } from './icones';
import type { Ton } from './ton';

export interface ProprietesNote {
  ton?: Exclude<Ton, 'at'>;
  icone?: NomIcone;
  children: ReactNode;
}

export function Note({ ton, icone = 'info', children }: ProprietesNote) {
  return (
    <div className={ton ? `note ${ton}` : 'note'}>
      <Icone nom={icone} />
      <div>{children}</div>
    </div>
  );
}

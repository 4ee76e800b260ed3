// A notice box: an icon then the text, plain or in a tone; read out as an alert when asked.
import type { ReactNode } from 'react';
import { Icone } from './Icone';
import type { NomIcone } from './icones';
import type { Ton } from './ton';

export interface ProprietesNote {
  ton?: Exclude<Ton, 'at'>;
  icone?: NomIcone;
  /** Announced as an alert (role "alert"). */
  alerte?: boolean;
  children: ReactNode;
}

export function Note({ ton, icone = 'info', alerte = false, children }: ProprietesNote) {
  return (
    <div className={ton ? `note ${ton}` : 'note'} role={alerte ? 'alert' : undefined}>
      <Icone nom={icone} />
      <div>{children}</div>
    </div>
  );
}

// The toned icon square that opens a list or alert row.
import { Icone } from './Icone';
import type { NomIcone } from './icones';
import type { Ton } from './ton';

export function Carre({ ton, icone }: { ton: Ton; icone: NomIcone }) {
  return (
    <span className={`carre ${ton}`}>
      <Icone nom={icone} />
    </span>
  );
}

// The menu that groups a list: a filter menu without search, "Aucun groupe" first; the button says the
// grouping in force and is never highlighted, since grouping hides no row.
import { MenuFiltre } from '../../design/choix/MenuFiltre';
import type { ChoixDeGroupe } from './grouper';

export interface ProprietesGroupement<T extends string> {
  choix: readonly ChoixDeGroupe<T>[];
  valeur: T | null;
  onChange: (valeur: T | null) => void;
  aucun?: string;
  titre?: string;
  droite?: boolean;
}

export function Groupement<T extends string>({
  choix,
  valeur,
  onChange,
  aucun = 'Aucun groupe',
  titre = 'Grouper la liste',
  droite,
}: ProprietesGroupement<T>) {
  return (
    <MenuFiltre
      libelle={aucun}
      icone="couches"
      titre={titre}
      nom={titre}
      choix={[{ valeur: null, libelle: aucun }, ...choix]}
      valeur={valeur}
      onChoisir={(v) => onChange(v as T | null)}
      actifSiChoisi={false}
      recherche={false}
      droite={droite}
    />
  );
}

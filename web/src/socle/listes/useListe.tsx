// The list memory at work: the list keeps its address while it is shown, a whole row opens its record, and
// on the way back the row last opened has the opened look and is brought into view.
import { type KeyboardEvent, type MouseEvent, useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { Icone } from '../../design/Icone';
import { Lien } from '../../design/Lien';
import { adresseDeLaListe, garderLAdresse, garderLaLigneOuverte, ligneOuverte } from './memoire';

/** What a clickable row carries. */
export interface ProprietesDeLigne {
  'data-ligne': string;
  className: string;
  tabIndex: number;
  onClick: (e: MouseEvent<HTMLElement>) => void;
  onKeyDown: (e: KeyboardEvent<HTMLElement>) => void;
}

export interface Liste {
  /** The id of the row last opened from this list, or null. */
  ouverte: string | null;
  ouvrir: (id: string, vers: string) => void;
  proprietesDeLigne: (id: string, vers: string, classe?: string) => ProprietesDeLigne;
  /** A link to the row's record inside the row: followed, it opens the record as the row does. */
  proprietesDeLien: (id: string, vers: string) => { vers: string; onClick: (e: MouseEvent<HTMLElement>) => void };
}

/** Inside a row, these keep their own gesture: a press on them does not open the row's record. */
const GESTES_PROPRES = 'a, button, input, select, textarea, label';

export function useListe(chemin: string): Liste {
  const { pathname, search } = useLocation();
  const naviguer = useNavigate();
  const [ouverte] = useState(() => ligneOuverte(chemin));
  const montree = useRef(false);

  useEffect(() => {
    if (pathname === chemin) garderLAdresse(chemin, `${pathname}${search}`);
  }, [chemin, pathname, search]);

  // Once its row is rendered, the row last opened is brought to the middle of the view when not wholly seen.
  useLayoutEffect(() => {
    if (montree.current || ouverte === null) return;
    const ligne = document.querySelector(`[data-ligne="${CSS.escape(ouverte)}"]`);
    if (!ligne) return;
    montree.current = true;
    const bord = ligne.getBoundingClientRect();
    if (bord.top < 0 || bord.bottom > window.innerHeight) ligne.scrollIntoView({ block: 'center' });
  });

  const ouvrir = useCallback(
    (id: string, vers: string) => {
      garderLaLigneOuverte(chemin, id);
      naviguer(vers);
    },
    [chemin, naviguer],
  );

  const proprietesDeLigne = (id: string, vers: string, classe?: string): ProprietesDeLigne => ({
    'data-ligne': id,
    className: ['ouvrable', id === ouverte && 'ouverte', classe].filter(Boolean).join(' '),
    tabIndex: 0,
    onClick: (e) => {
      const cible = e.target instanceof Element ? e.target.closest(GESTES_PROPRES) : null;
      if (cible && e.currentTarget.contains(cible)) return;
      ouvrir(id, vers);
    },
    onKeyDown: (e) => {
      if (e.key === 'Enter' && e.target === e.currentTarget) ouvrir(id, vers);
    },
  });

  const proprietesDeLien = (id: string, vers: string) => ({
    vers,
    onClick: (e: MouseEvent<HTMLElement>) => {
      e.preventDefault();
      ouvrir(id, vers);
    },
  });

  return { ouverte, ouvrir, proprietesDeLigne, proprietesDeLien };
}

/** At the bottom left of a record: the way back to its list as it was left. */
export function RetourALaListe({ chemin, nom }: { chemin: string; nom: string }) {
  return (
    <Lien vers={adresseDeLaListe(chemin)} className="btn retour-a-la-liste">
      <Icone nom="chevron-gauche" />
      Retour : {nom}
    </Lien>
  );
}

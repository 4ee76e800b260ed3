// A phone tile: a coloured dot, its title, something on the right, its value with its unit, and lines under
// it. With an address the whole tile opens that screen, so that a thumb anywhere on it reaches the list.
import type { ReactNode } from 'react';
import { Lien } from '../Lien';
import type { Ton } from '../ton';
import { MARQUE_DU_TON } from './couleur';
import './pieces.css';

export interface ProprietesTuile {
  couleur: Ton;
  titre: ReactNode;
  /** Set at the right of the title (a short state, such as "Bas" with its icon). */
  droite?: ReactNode;
  /** The figure, formatted; "{valeur} {unité}" is shown only when it is given. */
  valeur?: string;
  /** "GNF" unless given. */
  unite?: string;
  vers?: string;
  children?: ReactNode;
}

export function Tuile({ couleur, titre, droite, valeur, unite = 'GNF', vers, children }: ProprietesTuile) {
  const contenu = (
    <>
      <span className="tuile-tete">
        <span className="tuile-titre">
          <span className={MARQUE_DU_TON[couleur]} aria-hidden />
          {titre}
        </span>
        {droite && <span className="tuile-droite">{droite}</span>}
      </span>
      {valeur !== undefined && (
        <span className="tuile-valeur n">
          {valeur} {unite}
        </span>
      )}
      {children}
    </>
  );
  return vers ? (
    <Lien className="card tuile" vers={vers}>
      {contenu}
    </Lien>
  ) : (
    <div className="card tuile">{contenu}</div>
  );
}

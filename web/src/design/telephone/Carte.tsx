// A phone card: its lines under a head holding its title, with a coloured dot when given, and their count.
import type { ReactNode } from 'react';
import type { Ton } from '../ton';
import { MARQUE_DU_TON } from './couleur';
import './pieces.css';

export interface ProprietesCarte {
  titre: string;
  /** The count shown at the head's right, when given. */
  nombre?: number;
  couleur?: Ton;
  children?: ReactNode;
}

export function Carte({ titre, nombre, couleur, children }: ProprietesCarte) {
  return (
    <section className="card carte" aria-label={titre}>
      <div className="carte-tete">
        <h2>
          {couleur && <span className={MARQUE_DU_TON[couleur]} aria-hidden />}
          {titre}
        </h2>
        {nombre !== undefined && <span className="carte-nombre n">{nombre}</span>}
      </div>
      {children}
    </section>
  );
}

// The frame of every screen shown before the application opens: a centred card with the product's mark and
// the screen's subtitle at its head, the screen's content, and the maker's line at its foot. On a phone
// its controls take the touch size.
import type { ReactNode } from 'react';
import { Logo } from '../../design/Logo';
import { appareil } from '../appareil';
import './entree.css';

export interface ProprietesCadreEntree {
  sousTitre: ReactNode;
  children: ReactNode;
}

export function CadreEntree({ sousTitre, children }: ProprietesCadreEntree) {
  return (
    <main className={appareil().genre === 'telephone' ? 'entree tel' : 'entree'}>
      <div className="card entree-carte">
        <header className="entree-tete">
          <Logo taille={44} />
          <div>
            <div className="entree-marque">
              <span>Ambre</span>lune
            </div>
            <div className="entree-sous-titre">{sousTitre}</div>
          </div>
        </header>
        {children}
        <footer className="entree-pied">
          par <span className="quarnel">Quarnel</span>
        </footer>
      </div>
    </main>
  );
}

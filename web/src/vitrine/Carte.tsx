// A card of the showcase: its title, its optional sub-title, its content.
import type { ReactNode } from 'react';

export function Carte({ titre, sousTitre, children }: { titre: string; sousTitre?: string; children: ReactNode }) {
  return (
    <section className="card vitrine-carte" aria-label={titre}>
      <div className="sh">
        <div>
          <h2>{titre}</h2>
          {sousTitre && <p>{sousTitre}</p>}
        </div>
      </div>
      {children}
    </section>
  );
}

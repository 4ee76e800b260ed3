// An empty list or screen: the sentence that says why, and under it the gestures that help, given by the
// screen ("Effacer la recherche", "Chercher sur toute la période").
import type { ReactNode } from 'react';

export function EcranVide({ phrase, children }: { phrase: ReactNode; children?: ReactNode }) {
  return (
    <div className="vide">
      <p>{phrase}</p>
      {children && <div className="ecran-vide-gestes">{children}</div>}
    </div>
  );
}

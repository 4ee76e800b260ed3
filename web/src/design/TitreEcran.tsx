// A screen's title, with its introduction sentence under it.
import type { ReactNode } from 'react';

export function TitreEcran({ titre, introduction }: { titre: ReactNode; introduction?: ReactNode }) {
  return (
    <div className="titre-ecran">
      <h1>{titre}</h1>
      {introduction && <p>{introduction}</p>}
    </div>
  );
}

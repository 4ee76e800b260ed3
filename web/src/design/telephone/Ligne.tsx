// A line of a phone card: its title with its pill beside it, and the line under them across the line's width.
// The pill goes on two lines rather than cut the title: a note number stays whole beside a long pill and a
// call button. With an address the line opens it and bears a chevron; with a driver, his call button stands
// at its end, outside the link.
import type { ReactNode } from 'react';
import { AppelSurLaLigne } from '../Appel';
import { Icone } from '../Icone';
import { Lien } from '../Lien';
import './pieces.css';

export interface ProprietesLigne {
  titre: ReactNode;
  sous?: ReactNode;
  pastille?: ReactNode;
  vers?: string;
  chauffeur?: { nom?: string | null; telephone?: string | null } | null;
}

export function Ligne({ titre, sous, pastille, vers, chauffeur }: ProprietesLigne) {
  const contenu = (
    <>
      <span className="ligne-textes">
        <span className="ligne-tete">
          <strong className="ligne-titre">{titre}</strong>
          {pastille && <span className="ligne-pastille">{pastille}</span>}
        </span>
        {sous && <span className="ligne-sous">{sous}</span>}
      </span>
    </>
  );
  return (
    <div className="ligne-de-carte">
      {vers ? (
        <Lien className="ligne" vers={vers}>
          {contenu}
          <Icone nom="chevron-droite" className="ligne-chevron" />
        </Lien>
      ) : (
        <div className="ligne">{contenu}</div>
      )}
      {chauffeur && <AppelSurLaLigne nom={chauffeur.nom} telephone={chauffeur.telephone} />}
    </div>
  );
}

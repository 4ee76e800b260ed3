// The breadcrumb of a screen: its steps separated by a chevron; a step with an address, other than the
// last, is a link; the last step (the screen itself) is bold, in the monospace face when asked.
import { Fragment } from 'react';
import { Link } from 'react-router';
import { Icone } from '../../design';

export interface EtapeDuFilDAriane {
  libelle: string;
  vers?: string;
}

export function Fil({ etapes, mono = false }: { etapes: readonly EtapeDuFilDAriane[]; mono?: boolean }) {
  return (
    <nav className="crumb" aria-label="Fil d'Ariane">
      {etapes.map((etape, i) => {
        const derniere = i === etapes.length - 1;
        return (
          <Fragment key={`${i}-${etape.libelle}`}>
            {i > 0 && <Icone nom="chevron-droite" />}
            {derniere ? (
              <strong className={mono ? 'mono' : undefined} aria-current="page">
                {etape.libelle}
              </strong>
            ) : etape.vers !== undefined ? (
              <Link to={etape.vers}>{etape.libelle}</Link>
            ) : (
              <span>{etape.libelle}</span>
            )}
          </Fragment>
        );
      })}
    </nav>
  );
}

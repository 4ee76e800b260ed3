// One labelled field with its error, else its help, and a card of fields laid out in columns: the blocks
// of the full-page entry forms.
import type { CSSProperties, ReactNode } from 'react';
import './champs.css';

export interface ProprietesChamp {
  /** The field's id: the label points at it, and its help line is `{id}-ligne`. */
  id: string;
  libelle: string;
  aide?: ReactNode;
  erreur?: string | null;
  children: ReactNode;
}

/** The help line's id, for the field's `aria-describedby`. */
export const ligneDuChamp = (id: string): string => `${id}-ligne`;

export function Champ({ id, libelle, aide, erreur, children }: ProprietesChamp) {
  return (
    <div className="f">
      <label htmlFor={id}>{libelle}</label>
      {children}
      {erreur ? (
        <div className="help er" role="alert" id={ligneDuChamp(id)}>
          {erreur}
        </div>
      ) : aide ? (
        <div className="help" id={ligneDuChamp(id)}>
          {aide}
        </div>
      ) : null}
    </div>
  );
}

export interface ProprietesCarte {
  titre: string;
  phrase?: ReactNode;
  /** The narrowest a column may be, in pixels. */
  largeurMinimale?: number;
  children: ReactNode;
}

export function Carte({ titre, phrase, largeurMinimale = 200, children }: ProprietesCarte) {
  return (
    <section className="card">
      <div className="sh">
        <div>
          <h2>{titre}</h2>
          {phrase && <p>{phrase}</p>}
        </div>
      </div>
      <div className="champs-en-colonnes" style={{ '--colonne-min': `${largeurMinimale}px` } as CSSProperties}>
        {children}
      </div>
    </section>
  );
}

// One labelled field with its error, else its help; a row of buttons to choose one value; and a card of
// fields laid out in columns under its title and sentence: the blocks of the forms of both modules.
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

export interface ProprietesChoix<V extends string> {
  /** The group's id: its label is `{id}-libelle`, its help line `{id}-ligne`. */
  id: string;
  libelle: string;
  options: readonly { valeur: V; libelle: string }[];
  valeur: V;
  surChange(valeur: V): void;
  /** Switched off: the buttons stay focusable and say why in the help line. */
  desactive?: boolean;
  aide?: ReactNode;
  erreur?: string | null;
}

/** A row of buttons choosing one value; the help shows when there is no error. */
export function Choix<V extends string>({ id, libelle, options, valeur, surChange, desactive, aide, erreur }: ProprietesChoix<V>) {
  const ligne = erreur || aide ? ligneDuChamp(id) : undefined;
  return (
    <div className="f">
      <span className="lbl-champ" id={`${id}-libelle`}>
        {libelle}
      </span>
      <div className="seg" role="group" id={id} aria-labelledby={`${id}-libelle`} aria-describedby={ligne}>
        {options.map((option) => (
          <button
            key={option.valeur}
            type="button"
            aria-pressed={valeur === option.valeur}
            aria-disabled={desactive || undefined}
            onClick={() => {
              if (!desactive) surChange(option.valeur);
            }}
          >
            {option.libelle}
          </button>
        ))}
      </div>
      {erreur ? (
        <div className="help er" role="alert" id={ligne}>
          {erreur}
        </div>
      ) : aide ? (
        <div className="help" id={ligne}>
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

// A labelled field of the entry screens, with its help line or, in its place, its error (announced as an
// alert); and the four-digit device code field, which keeps digits only.
import { type InputHTMLAttributes, type ReactNode, useId } from 'react';

export interface ProprietesChamp extends Omit<InputHTMLAttributes<HTMLInputElement>, 'id' | 'className'> {
  libelle: string;
  erreur?: string | null;
  aide?: ReactNode;
  /** Extra field classes: `m` monospace, `code`. */
  classe?: string;
}

export function Champ({ libelle, erreur, aide, classe, ...champ }: ProprietesChamp) {
  const id = useId();
  const ligne = erreur ? (
    <div className="help er" role="alert" id={`${id}-ligne`}>
      {erreur}
    </div>
  ) : aide ? (
    <div className="help" id={`${id}-ligne`}>
      {aide}
    </div>
  ) : null;
  return (
    <div className="f">
      <label htmlFor={id}>{libelle}</label>
      <input
        id={id}
        className={['fi', classe, erreur ? 'err' : null].filter(Boolean).join(' ')}
        aria-invalid={erreur ? true : undefined}
        aria-describedby={ligne ? `${id}-ligne` : undefined}
        {...champ}
      />
      {ligne}
    </div>
  );
}

export const LONGUEUR_DU_CODE = 4;

/** What a code field keeps of a typed text: its digits, at most four. */
export const chiffresDuCode = (texte: string): string => texte.replace(/\D/g, '').slice(0, LONGUEUR_DU_CODE);

export interface ProprietesChampCode extends Omit<ProprietesChamp, 'value' | 'onChange' | 'classe'> {
  value: string;
  onChange(code: string): void;
}

/** A device code: hidden, monospace, numeric keyboard, digits only, at most four. */
export function ChampCode({ onChange, ...champ }: ProprietesChampCode) {
  return (
    <Champ
      {...champ}
      type="password"
      inputMode="numeric"
      autoComplete="off"
      maxLength={LONGUEUR_DU_CODE}
      classe="m code"
      onChange={(evenement) => onChange(chiffresDuCode(evenement.target.value))}
    />
  );
}

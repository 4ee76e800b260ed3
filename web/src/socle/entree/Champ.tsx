// A labelled text field, of the entry screens and of any form, with its help line or, in its place, its
// error (announced as an alert); and the four-digit device code field, which keeps digits only. An error
// line may tell another field's fault: that field is then the one marked at fault and described by it.
import { type InputHTMLAttributes, type ReactNode, useId } from 'react';

export interface ProprietesChamp extends Omit<InputHTMLAttributes<HTMLInputElement>, 'id' | 'className' | 'value' | 'onChange'> {
  /** The field's id, when the screen names it; else one of its own. */
  id?: string;
  libelle: string;
  valeur: string;
  surSaisie(texte: string): void;
  erreur?: string | null;
  /** The error under this field tells another field's fault (default: its own). */
  erreurDAutrui?: boolean;
  /** The id of an error line standing under another field that tells this field's fault. */
  ligneDeLaFaute?: string;
  aide?: ReactNode;
  /** Extra field classes: `m` monospace, `code`. */
  classe?: string;
}

export function Champ({ id: idDonne, libelle, valeur, surSaisie, erreur, erreurDAutrui, ligneDeLaFaute, aide, classe, ...champ }: ProprietesChamp) {
  const idPropre = useId();
  const id = idDonne ?? idPropre;
  const enFaute = ligneDeLaFaute !== undefined || (!!erreur && !erreurDAutrui);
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
        className={['fi', classe, enFaute ? 'err' : null].filter(Boolean).join(' ')}
        aria-invalid={enFaute || undefined}
        aria-describedby={ligneDeLaFaute ?? (ligne && !(erreur && erreurDAutrui) ? `${id}-ligne` : undefined)}
        value={valeur}
        onChange={(evenement) => surSaisie(evenement.target.value)}
        {...champ}
      />
      {ligne}
    </div>
  );
}

export const LONGUEUR_DU_CODE = 4;

/** What a code field keeps of a typed text: its digits, at most four. */
export const chiffresDuCode = (texte: string): string => texte.replace(/\D/g, '').slice(0, LONGUEUR_DU_CODE);

/** A device code: hidden, monospace, numeric keyboard, digits only, at most four. */
export function ChampCode({ surSaisie, ...champ }: Omit<ProprietesChamp, 'classe'>) {
  return (
    <Champ
      {...champ}
      type="password"
      inputMode="numeric"
      autoComplete="off"
      maxLength={LONGUEUR_DU_CODE}
      classe="m code"
      surSaisie={(texte) => surSaisie(chiffresDuCode(texte))}
    />
  );
}

/** A password, hidden; `nouveau` for one being chosen, so that the browser can propose to keep it. */
export function ChampMotDePasse({ nouveau = false, ...champ }: ProprietesChamp & { nouveau?: boolean }) {
  return <Champ {...champ} type="password" autoComplete={nouveau ? 'new-password' : 'current-password'} />;
}

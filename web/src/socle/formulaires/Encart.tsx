// The green notice after a gesture: the sentence with the key figure, then the gesture that usually
// follows, or "Défaire" for what can be undone. Announced as a status.
import { Link } from 'react-router';
import { Note } from '../../design';
import { type Confirmation, useApport } from './apport';
import { DEFAIRE, SEPARATEUR_DE_SUITE } from './textes';

export interface ProprietesEncart {
  confirmation: Confirmation;
  /** Undoes the gesture just made in place. */
  defaire?: () => void;
  /** The undoing runs: "Défaire" is disabled. */
  enCours?: boolean;
}

export function Encart({ confirmation, defaire, enCours = false }: ProprietesEncart) {
  const { phrase, suite } = confirmation;
  return (
    <div role="status">
      <Note ton="ok" icone="coche">
        {phrase}
        {suite && (
          <>
            {SEPARATEUR_DE_SUITE}
            <Link to={suite.vers}>{suite.libelle}</Link>
          </>
        )}
        {defaire && (
          <>
            {SEPARATEUR_DE_SUITE}
            <button type="button" disabled={enCours} onClick={defaire}>
              {DEFAIRE}
            </button>
          </>
        )}
      </Note>
    </div>
  );
}

/** At the top of the record or list one lands on: the confirmation the navigation brought, nothing otherwise. */
export function EncartConfirmation() {
  const confirmation = useApport()?.confirmation;
  return confirmation ? <Encart confirmation={confirmation} /> : null;
}

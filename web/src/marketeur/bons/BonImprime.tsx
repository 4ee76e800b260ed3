// An old address kept for pending entries that still point to it: a printed note's card, or the notes
// list without an id. After a print the user always lands on the card, which confirms the printing.
import { Navigate, useParams } from 'react-router';
import { M } from '../adresses';

export function BonImprime() {
  const { id } = useParams();
  return <Navigate to={id ? M.bon(id) : M.bons} replace />;
}

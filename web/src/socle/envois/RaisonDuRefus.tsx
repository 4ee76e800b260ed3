// Why the server refused the entry a form corrects, at the head of the form: its message, then what to do.
import { Note } from '../../design';
import type { SaisieRefusee } from './lectures';

export function RaisonDuRefus({ saisie }: { saisie: SaisieRefusee }) {
  const { message, a_faire } = saisie.refus;
  return (
    <Note ton="er" icone="attention" alerte>
      {a_faire ? `${message} ${a_faire}` : message}
    </Note>
  );
}

// Why the server refused the entry a form corrects, at the head of the form: its message, then what to do.
import { Note } from '../../design';
import type { SaisieRefusee } from './lectures';
import { raisonDuRefus } from './refus';

export function RaisonDuRefus({ saisie }: { saisie: SaisieRefusee }) {
  return (
    <Note ton="er" icone="attention" alerte>
      {raisonDuRefus(saisie.refus)}
    </Note>
  );
}

// The messages of the client and station forms, one per field: the problems of the typed values (the
// last problem of a field wins), each shown once a save has been tried or while its field holds text,
// and a refusal of the last save in place of its field's message. A refusal naming no field of the form,
// or any other failure, is the form's general error.
import type { Refus } from '../../domaine';
import { EcritureRefusee, raisonDe } from '../../donnees/ecritureRefusee';
import type { ErreursDesChamps } from './ChampsDeLaStation';

/** A refusal under the field it names, said as its reason then what to do. */
export interface RefusSousUnChamp {
  champ: string;
  raison: string;
}

/** Whether a field's problem shows: once a save was tried, or while the field (by column) holds text. */
export const problemeMontre =
  (tente: boolean, textes: Partial<Record<string, string>>) =>
  (champ: string): boolean =>
    tente || (textes[champ] ?? '').trim() !== '';

export function messagesDesChamps(
  problemes: readonly Refus[],
  montre: (champ: string) => boolean,
  refus: RefusSousUnChamp | null,
): ErreursDesChamps {
  const messages: ErreursDesChamps = {};
  for (const probleme of problemes) {
    if (probleme.champ && montre(probleme.champ)) messages[probleme.champ] = raisonDe(probleme);
  }
  if (refus) messages[refus.champ] = refus.raison;
  return messages;
}

/** What a failed save shows: a refusal under its field when the form has it, else the general error. */
export function echecDeLEnregistrement(
  echec: unknown,
  champsDuFormulaire: readonly string[],
  phraseDEchec: string,
): { refus: RefusSousUnChamp | null; generale: string | null } {
  if (!(echec instanceof EcritureRefusee)) return { refus: null, generale: phraseDEchec };
  const { champ } = echec.refus;
  if (champ && champsDuFormulaire.includes(champ)) return { refus: { champ, raison: echec.raison }, generale: null };
  return { refus: null, generale: echec.raison };
}

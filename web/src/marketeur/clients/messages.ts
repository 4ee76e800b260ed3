// The messages of the client and station forms, one per field: the problems of the typed values (the
// last problem of a field wins), each shown once a save has been tried or while its field holds text,
// and a refusal of the last save in place of its field's message.
import type { Refus } from '../../domaine';
import { raisonDe } from '../../donnees/ecritureRefusee';
import type { RefusSousUnChamp } from '../../socle/formulaires/echec';
import type { ErreursDesChamps } from './ChampsDeLaStation';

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

// What a failed save of an entry form shows: a refusal naming one of the form's fields under that field,
// a refusal naming no field of the form, or any other failure, as the form's general error.
import { EcritureRefusee } from '../../donnees/ecritureRefusee';

/** A refusal under the field it names, said as its reason then what to do. */
export interface RefusSousUnChamp {
  champ: string;
  raison: string;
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

// A refusal as the device reads it: the row the server sent down, its kept content read defensively (an
// unreadable content counts as empty), the refused writes, what they wrote on the rows of one table, the
// address of the form that corrects it, and the write that closes it.
import type { Ecriture, Ligne, LigneEnvoisRefuses, Operation } from '../../domaine';
import { cleDeLigne, colonnesEcrites } from '../coques';

export type RefusDuServeur = LigneEnvoisRefuses;

/** The address parameter naming the refusal a form corrects. */
export const PARAMETRE_REFUS = 'refus';

export interface ContenuDuRefus {
  /** The whole refused lot; empty when the content is missing or unreadable. */
  ecritures: Ecriture[];
  /** The column the rule named, or null. */
  champ: string | null;
}

const CONTENU_VIDE: ContenuDuRefus = { ecritures: [], champ: null };
const OPERATIONS: readonly string[] = ['PUT', 'PATCH', 'DELETE'] satisfies Operation[];

const estUnObjet = (valeur: unknown): valeur is Record<string, unknown> =>
  typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

function estUneEcriture(valeur: unknown): valeur is Ecriture {
  if (!estUnObjet(valeur)) return false;
  const { table, operation, id, donnees } = valeur;
  return (
    typeof table === 'string' &&
    typeof operation === 'string' &&
    OPERATIONS.includes(operation) &&
    typeof id === 'string' &&
    (donnees === null || estUnObjet(donnees))
  );
}

/** The kept `{ecritures, champ}`; a lot with one unreadable write counts as empty, never as half a lot. */
export function contenuDuRefus(donnees: string | null): ContenuDuRefus {
  if (donnees === null) return CONTENU_VIDE;
  let contenu: unknown;
  try {
    contenu = JSON.parse(donnees);
  } catch {
    return CONTENU_VIDE;
  }
  if (!estUnObjet(contenu)) return CONTENU_VIDE;
  const { ecritures, champ } = contenu;
  const lisibles = Array.isArray(ecritures) && ecritures.every(estUneEcriture);
  return { ecritures: lisibles ? ecritures : [], champ: typeof champ === 'string' ? champ : null };
}

/** The refused writes: the kept lot, else the one write the row names, without its columns. */
export function ecrituresDuRefus(refus: RefusDuServeur): Ecriture[] {
  const { ecritures } = contenuDuRefus(refus.donnees);
  if (ecritures.length > 0) return ecritures;
  const operation = OPERATIONS.includes(refus.operation) ? (refus.operation as Operation) : 'PATCH';
  return [{ table: refus.table_cible, operation, id: refus.ligne_id, donnees: null }];
}

/**
 * What the refused writes said of each row of `table` (deletions left out), in order of first appearance:
 * every column written, a later write's value winning, with the row's `id`.
 */
export function lignesDuRefus(ecritures: readonly Ecriture[], table: string): Array<Ligne & { id: string }> {
  const parLigne = new Map<string, Ecriture[]>();
  for (const ecriture of ecritures) {
    if (ecriture.table !== table || ecriture.operation === 'DELETE') continue;
    const cle = cleDeLigne(ecriture);
    parLigne.set(cle, [...(parLigne.get(cle) ?? []), ecriture]);
  }
  return Array.from(parLigne.values(), (siennes) => ({ ...colonnesEcrites(siennes), id: siennes[0]!.id }));
}

/** The reason as the forms show it: the server's message, then what to do when it says so. */
export const raisonDuRefus = ({ message, a_faire }: RefusDuServeur): string => (a_faire ? `${message} ${a_faire}` : message);

/** The form's address with `refus=` and the refusal's id, after "&" when it has a query already. */
export function versCorriger(vers: string, refusId: string): string {
  return `${vers}${vers.includes('?') ? '&' : '?'}${PARAMETRE_REFUS}=${encodeURIComponent(refusId)}`;
}

/** The one write that closes a refusal, at `maintenant`. */
export const clotureDuRefus = (refusId: string, maintenant: string): Ecriture => ({
  table: 'envois_refuses',
  operation: 'PATCH',
  id: refusId,
  donnees: { corrige_le: maintenant },
});

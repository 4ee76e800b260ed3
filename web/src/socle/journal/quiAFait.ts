// Who did a gesture on a record, as its screen names the person under the gesture: the server notes each
// gesture in the journal when it accepts the write, and the journal comes down with the record.
import { useCallback, useMemo } from 'react';
import { derniersGestes, nomSousUnGeste } from '../../domaine';
import { useParId, useRequete } from '../../donnees/lectures';
import { useUtilisateurs } from './utilisateurs';

const SQL = 'SELECT utilisateur_id, colonnes, fait_le FROM journal_gestes WHERE table_cible = ? AND ligne_id = ?';

/**
 * From a gesture column of the record to the name to show under it; null while the gesture has not yet
 * reached the server, or when its person is not among the company's people.
 */
export function useQuiAFait(table: string, ligneId: string): (colonne: string) => string | null {
  const { lignes: journal } = useRequete(SQL, [table, ligneId]);
  const personnes = useParId(useUtilisateurs().lignes);
  const noms = useMemo(() => {
    const parColonne = new Map<string, string>();
    for (const [colonne, note] of Object.entries(derniersGestes(journal))) {
      const personne = note.utilisateurId === null ? undefined : personnes.get(note.utilisateurId);
      if (personne) parColonne.set(colonne, nomSousUnGeste(personne.nom));
    }
    return parColonne;
  }, [journal, personnes]);
  return useCallback((colonne: string) => noms.get(colonne) ?? null, [noms]);
}

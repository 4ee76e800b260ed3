// The company's people, wherever a name is shown: active ones first, then by name in French order.
import { useMemo } from 'react';
import { trierEnFrancais } from '../../domaine';
import { type Requete, useRequete } from '../../donnees/lectures';

export interface Utilisateur {
  id: string;
  nom: string;
  telephone: string;
  role: string;
  administrateur: number;
  actif: number;
  profil_id: string | null;
}

const SQL = 'SELECT id, nom, telephone, role, administrateur, actif, profil_id FROM utilisateurs';

export function useUtilisateurs(): Requete<Utilisateur> {
  const { lignes, pret } = useRequete<Utilisateur>(SQL);
  return useMemo(() => {
    const parNom = trierEnFrancais(lignes, (u) => u.nom);
    return { lignes: [...parNom.filter((u) => u.actif === 1), ...parNom.filter((u) => u.actif !== 1)], pret };
  }, [lignes, pret]);
}

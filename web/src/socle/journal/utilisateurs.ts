// The company's people, wherever a name is shown: active ones first, then by name in French order.
import { useMemo } from 'react';
import { type Ligne, trierEnFrancais } from '../../domaine';
import { type Requete, useRequete } from '../../donnees/lectures';

export interface Utilisateur extends Ligne {
  id: string;
  nom: string;
  telephone: string;
  role: string;
  administrateur: number;
  actif: number;
  profil_id: string | null;
  mot_de_passe_provisoire: number;
  /** Null for an account that never signed in. */
  premiere_connexion_le: string | null;
}

const SQL =
  'SELECT id, nom, telephone, role, administrateur, actif, profil_id, mot_de_passe_provisoire, premiere_connexion_le FROM utilisateurs';

export function useUtilisateurs(): Requete<Utilisateur> {
  const { lignes, pret } = useRequete<Utilisateur>(SQL);
  return useMemo(() => {
    const parNom = trierEnFrancais(lignes, (u) => u.nom);
    return { lignes: [...parNom.filter((u) => u.actif === 1), ...parNom.filter((u) => u.actif !== 1)], pret };
  }, [lignes, pret]);
}

// The reads of the users card and the profiles editor: the company's profiles in the order they are
// offered, and who last deactivated each account, from the gesture journal.
import { useMemo } from 'react';
import {
  derniersGestes,
  formaterJourMois,
  jourDeLInstant,
  type Ligne,
  type ModulesDuProfil,
  nomSousUnGeste,
  type ProfilFourni,
  trierEnFrancais,
} from '../../domaine';
import { parCle, type Requete, useParId, useRequete } from '../../donnees/lectures';
import { type Utilisateur, useUtilisateurs } from '../journal';
import { useSessionOuverte } from '../session';

export interface Profil extends Ligne {
  id: string;
  nom: string;
  zones: string;
  gestes: string;
  fourni: ProfilFourni | null;
}

const ORDRE_DES_FOURNIS: readonly ProfilFourni[] = ['direction', 'operationnel', 'comptable', 'suivi', 'bureau', 'terrain'];
const rangDuFourni = (profil: Profil) => {
  const rang = profil.fourni === null ? -1 : ORDRE_DES_FOURNIS.indexOf(profil.fourni);
  return rang === -1 ? ORDRE_DES_FOURNIS.length : rang;
};

const SQL_PROFILS = 'SELECT id, abonne_id, nom, zones, gestes, fourni FROM profils';

/** The profiles, supplied ones first in their order, then the company's own, each group by name. */
export function useProfils(): Requete<Profil> {
  const { lignes, pret } = useRequete<Profil>(SQL_PROFILS);
  return useMemo(() => {
    // The sort is stable: within a rank, the profiles stay by name.
    return { lignes: parNom(lignes).sort((a, b) => rangDuFourni(a) - rangDuFourni(b)), pret };
  }, [lignes, pret]);
}

/** The profiles by name, as the users card offers them. */
export const parNom = (profils: readonly Profil[]): Profil[] => trierEnFrancais(profils, (p) => p.nom);

/** The company's modules, as profiles count them. */
export function useModulesDuProfil(): ModulesDuProfil {
  const { marketeur, transport } = useSessionOuverte().abonne.modules;
  return useMemo(() => ({ marketeur, transport }), [marketeur, transport]);
}

/** Who last changed an account's `actif`, and on which day ("09/11"). */
export interface Desactivation {
  auteur: string;
  jour: string;
}

const SQL_JOURNAL = "SELECT ligne_id, utilisateur_id, colonnes, fait_le FROM journal_gestes WHERE table_cible = 'utilisateurs'";

/**
 * By account id, the last change of its `actif` whose author is among the company's people; none while the
 * gesture has not reached the server.
 */
export function useDesactivations(personnes: readonly Utilisateur[]): Map<string, Desactivation> {
  const { lignes: journal } = useRequete<Ligne & { ligne_id: string }>(SQL_JOURNAL);
  const parId = useParId(personnes);
  return useMemo(() => {
    const desactivations = new Map<string, Desactivation>();
    for (const [compte, lignes] of parCle(journal, (l) => l.ligne_id)) {
      const note = derniersGestes(lignes).actif;
      const auteur = note?.utilisateurId ? parId.get(note.utilisateurId) : undefined;
      if (note && auteur) desactivations.set(compte, { auteur: nomSousUnGeste(auteur.nom), jour: formaterJourMois(jourDeLInstant(note.faitLe)) });
    }
    return desactivations;
  }, [journal, parId]);
}

/** The company's people and how many hold each profile. */
export function usePersonnesParProfil(): Map<string, number> {
  const { lignes } = useUtilisateurs();
  return useMemo(() => {
    const nombres = new Map<string, number>();
    for (const personne of lignes) if (personne.profil_id) nombres.set(personne.profil_id, (nombres.get(personne.profil_id) ?? 0) + 1);
    return nombres;
  }, [lignes]);
}

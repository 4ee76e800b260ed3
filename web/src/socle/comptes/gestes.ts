// The account gestures, and the writing of a profile. The account gestures are calls to the company's
// server with the session's token, made only with the network; the server checks the caller's right and
// refuses in business words (ErreurServeur, its message to show unchanged), and the people's rows change
// on this device only through the synchronisation. Bodies carry passwords: nothing here logs them. A
// profile is a company row, written like any entry.
import { useCallback, useMemo } from 'react';
import type { CleZone, Ecriture, Geste, Niveau } from '../../domaine';
import { useBase } from '../../donnees/lectures';
import { appeler } from '../appels';
import { contexteEcriture, useSessionOuverte } from '../session';

export interface NouveauCompte {
  nom: string;
  /** Nine digits. */
  telephone: string;
  profilId: string;
  /** The temporary password, changed at the first sign-in. */
  motDePasse: string;
}

export interface ActionsComptes {
  creer(compte: NouveauCompte): Promise<void>;
  changerDeProfil(id: string, profilId: string): Promise<void>;
  /** Also closes the account's sessions on all its devices. */
  desactiver(id: string): Promise<void>;
  reactiver(id: string): Promise<void>;
  /** Also closes the account's sessions on all its devices. */
  motDePasseProvisoire(id: string, motDePasse: string): Promise<void>;
  /** Only an account that never signed in. */
  supprimer(id: string): Promise<void>;
}

export function useActionsComptes(): ActionsComptes {
  const { jeton } = useSessionOuverte();
  return useMemo(() => {
    const poster = async (chemin: string, corps: object): Promise<void> => {
      await appeler(chemin, { methode: 'POST', corps, jeton });
    };
    const duCompte = (id: string, geste: string) => `/utilisateurs/${encodeURIComponent(id)}/${geste}`;
    return {
      creer: ({ nom, telephone, profilId, motDePasse }) => poster('/utilisateurs', { nom, telephone, profilId, motDePasse }),
      changerDeProfil: (id, profilId) => poster(duCompte(id, 'profil'), { profilId }),
      desactiver: (id) => poster(duCompte(id, 'desactiver'), {}),
      reactiver: (id) => poster(duCompte(id, 'reactiver'), {}),
      motDePasseProvisoire: (id, motDePasse) => poster(duCompte(id, 'mot-de-passe-provisoire'), { motDePasse }),
      supprimer: (id) => poster(duCompte(id, 'supprimer'), {}),
    };
  }, [jeton]);
}

/** A profile as the editor holds it: no `id` for a new profile not saved yet. */
export interface BrouillonDeProfil {
  id?: string;
  nom: string;
  zones: Record<CleZone, Niveau>;
  gestes: Geste[];
}

/**
 * Saves a profile as one lot, offline too: a change of an existing profile, or a new company profile.
 * Answers the profile's id; a refusal reaches the caller (EcritureRefusee).
 */
export function useEnregistrerProfil(): (brouillon: BrouillonDeProfil) => Promise<string> {
  const base = useBase();
  return useCallback(
    async ({ id, nom, zones, gestes }) => {
      const contexte = contexteEcriture();
      const droits = { nom: nom.trim(), zones: JSON.stringify(zones), gestes: JSON.stringify(gestes) };
      const ecriture: Ecriture =
        id === undefined
          ? { table: 'profils', operation: 'PUT', id: crypto.randomUUID(), donnees: { ...droits, abonne_id: contexte.abonneId, fourni: null } }
          : { table: 'profils', operation: 'PATCH', id, donnees: droits };
      await base.ecrire([ecriture], contexte);
      return ecriture.id;
    },
    [base],
  );
}

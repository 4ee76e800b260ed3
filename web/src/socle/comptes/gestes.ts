// The account gestures: calls to the company's server with the session's token, made only with the
// network. The server checks the caller's right and refuses in business words (ErreurServeur, its message
// to show unchanged); the people's rows change on this device only through the synchronisation. Bodies
// carry passwords: nothing here logs them.
import { useMemo } from 'react';
import { appeler } from '../appels';
import { useSessionOuverte } from '../session';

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

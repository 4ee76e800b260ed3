// The temporary password replaced before anything else. The temporary password typed at login is kept in
// memory by the session; after a reload it is asked again.
import { type FormEvent, useState } from 'react';
import { TitreEcran } from '../../design/TitreEcran';
import { defautDuNouveauMotDePasse } from '../../domaine';
import { ErreurServeur, SansReseau } from '../appels';
import { useEnregistrement } from '../formulaires';
import { useSession, useSessionOuverte } from '../session';
import { CadreEntree } from './CadreEntree';
import { Champ } from './Champ';

const SANS_RESEAU = 'Il faut le réseau pour changer le mot de passe.';

type Ligne = 'actuel' | 'nouveau' | 'confirmation' | 'generale';
type Erreurs = Partial<Record<Ligne, string>>;

export function ChoisirMotDePasse() {
  const { abonne } = useSessionOuverte();
  const { provisoireConnu, choisirMotDePasse, deconnecter } = useSession();
  const [provisoire, poserProvisoire] = useState('');
  const [nouveau, poserNouveau] = useState('');
  const [confirmation, poserConfirmation] = useState('');
  const [erreurs, poserErreurs] = useState<Erreurs>({});
  const { enCours, enregistrer } = useEnregistrement();

  const garder = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      // With the temporary password in memory, the server checks it: a stand-in that is neither empty
      // nor the new one lets the other checks run here.
      const actuel = provisoireConnu ? `${nouveau} ` : provisoire;
      const defaut = defautDuNouveauMotDePasse(actuel, nouveau, confirmation);
      if (defaut !== null) return poserErreurs({ [defaut.champ]: defaut.message });
      poserErreurs({});
      try {
        await choisirMotDePasse(provisoireConnu ? null : provisoire, nouveau);
      } catch (echec) {
        if (echec instanceof SansReseau) return poserErreurs({ generale: SANS_RESEAU });
        if (!(echec instanceof ErreurServeur)) throw echec;
        const sousLeProvisoire = echec.statut === 422 && !provisoireConnu;
        poserErreurs({ [sousLeProvisoire ? 'actuel' : 'generale']: echec.message });
      }
    });
  };

  return (
    <CadreEntree sousTitre={abonne.nom}>
      <TitreEcran titre={'Choisissez votre mot de passe'} introduction={'Votre mot de passe est provisoire : changez-le avant de commencer.'} />
      <form onSubmit={garder} noValidate>
        {!provisoireConnu && (
          <Champ
            libelle={'Mot de passe provisoire'}
            type="password"
            autoComplete="current-password"
            valeur={provisoire}
            surSaisie={poserProvisoire}
            readOnly={enCours}
            autoFocus
            erreur={erreurs.actuel}
          />
        )}
        <Champ
          libelle={'Nouveau mot de passe'}
          type="password"
          autoComplete="new-password"
          valeur={nouveau}
          surSaisie={poserNouveau}
          readOnly={enCours}
          autoFocus={provisoireConnu}
          erreur={erreurs.nouveau}
        />
        <Champ
          libelle={'Le nouveau, encore une fois'}
          type="password"
          autoComplete="new-password"
          valeur={confirmation}
          surSaisie={poserConfirmation}
          readOnly={enCours}
          erreur={erreurs.confirmation}
        />
        {erreurs.generale && (
          <div className="help er" role="alert">
            {erreurs.generale}
          </div>
        )}
        <button type="submit" className="btn p lg" disabled={enCours}>
          {'Garder ce mot de passe'}
        </button>
      </form>
      <p className="entree-ligne">
        <button type="button" className="lien-bouton" onClick={() => void deconnecter()}>
          {'Se déconnecter'}
        </button>
      </p>
    </CadreEntree>
  );
}

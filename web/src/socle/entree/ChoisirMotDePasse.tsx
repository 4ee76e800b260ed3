// The temporary password replaced before anything else. The temporary password typed at login is kept in
// memory by the session; after a reload it is asked again.
import { type FormEvent, useState } from 'react';
import { TitreEcran } from '../../design/TitreEcran';
import { defautDuNouveauMotDePasse } from '../../domaine';
import { useEnregistrement } from '../formulaires';
import { useSession, useSessionOuverte } from '../session';
import { CadreEntree } from './CadreEntree';
import { ChampMotDePasse } from './Champ';
import { erreurDuChangement, type ErreursDuMotDePasse } from './echecDuMotDePasse';

export function ChoisirMotDePasse() {
  const { abonne } = useSessionOuverte();
  const { provisoireConnu, choisirMotDePasse, deconnecter } = useSession();
  const [provisoire, poserProvisoire] = useState('');
  const [nouveau, poserNouveau] = useState('');
  const [confirmation, poserConfirmation] = useState('');
  const [erreurs, poserErreurs] = useState<ErreursDuMotDePasse>({});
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
        poserErreurs(erreurDuChangement(echec, !provisoireConnu));
      }
    });
  };

  return (
    <CadreEntree sousTitre={abonne.nom}>
      <TitreEcran titre="Choisissez votre mot de passe" introduction="Votre mot de passe est provisoire : changez-le avant de commencer." />
      <form onSubmit={garder} noValidate>
        {!provisoireConnu && (
          <ChampMotDePasse
            libelle="Mot de passe provisoire"
            valeur={provisoire}
            surSaisie={poserProvisoire}
            readOnly={enCours}
            autoFocus
            erreur={erreurs.actuel}
          />
        )}
        <ChampMotDePasse
          libelle="Nouveau mot de passe"
          nouveau
          valeur={nouveau}
          surSaisie={poserNouveau}
          readOnly={enCours}
          autoFocus={provisoireConnu}
          erreur={erreurs.nouveau}
        />
        <ChampMotDePasse
          libelle="Le nouveau, encore une fois"
          nouveau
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

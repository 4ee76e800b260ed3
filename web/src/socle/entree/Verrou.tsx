// The lock: the device code reopens the application. The fourth digit tries it at once; "Rouvrir" and
// Enter try it too, and a try that runs takes no other. The fifth wrong code in a row ends the session.
import { type FormEvent, useState } from 'react';
import { TitreEcran } from '../../design/TitreEcran';
import { pluriel } from '../../domaine';
import { codeValide } from '../codeDeLAppareil';
import { useEnregistrement } from '../formulaires';
import { useSession, useSessionOuverte } from '../session';
import { CadreEntree } from './CadreEntree';
import { ChampCode } from './Champ';

const TAPEZ_VOTRE_CODE = '{nom}, tapez votre code à quatre chiffres pour rouvrir.';
const PAS_LE_BON_CODE = "Ce n'est pas le bon code. Encore {n} essais.";

/** "Ce n'est pas le bon code. Encore 2 essais.", "… Encore 1 essai." */
export const pasLeBonCode = (essaisRestants: number): string =>
  PAS_LE_BON_CODE.replace('{n} essais', pluriel(essaisRestants, 'essai'));

export function Verrou() {
  const { abonne, utilisateur } = useSessionOuverte();
  const { deverrouiller, deconnecter } = useSession();
  const [code, poserCode] = useState('');
  const [erreur, poserErreur] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();

  const essayer = (essai: string) => {
    if (!codeValide(essai)) return;
    void enregistrer(async () => {
      const { bon, essaisRestants } = await deverrouiller(essai);
      if (bon) return;
      poserCode('');
      poserErreur(pasLeBonCode(essaisRestants));
    });
  };

  const taper = (chiffres: string) => {
    if (enCours) return;
    poserCode(chiffres);
    essayer(chiffres);
  };

  const rouvrir = (evenement: FormEvent) => {
    evenement.preventDefault();
    essayer(code);
  };

  return (
    <CadreEntree sousTitre={abonne.nom}>
      <TitreEcran titre="Ambrelune est verrouillé" introduction={TAPEZ_VOTRE_CODE.replace('{nom}', utilisateur.nom)} />
      <form onSubmit={rouvrir} noValidate>
        <ChampCode libelle="Code à quatre chiffres" valeur={code} surSaisie={taper} readOnly={enCours} autoFocus erreur={erreur} />
        <button type="submit" className="btn p lg" disabled={enCours}>
          {'Rouvrir'}
        </button>
      </form>
      <p className="entree-ligne">
        <button type="button" className="lien-bouton" onClick={() => void deconnecter()}>
          {'Se connecter avec le mot de passe'}
        </button>
      </p>
    </CadreEntree>
  );
}

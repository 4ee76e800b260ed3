// The forgotten password: no e-mail, the company gives access back; how to ask for it.
import { Icone } from '../../design/Icone';
import { Lien } from '../../design/Lien';
import { Note } from '../../design/Note';
import { TitreEcran } from '../../design/TitreEcran';
import { AppelezLeSupport } from './AppelezLeSupport';
import { CadreEntree } from './CadreEntree';
import { useSousTitreDeLEntree } from './annonce';

const SI_C_EST_VOUS = "Si c'est vous qui gérez les comptes, {support}.".split('{support}');

export function MotDePasseOublie() {
  return (
    <CadreEntree sousTitre={useSousTitreDeLEntree()}>
      <TitreEcran titre={'Mot de passe oublié'} introduction={"Pas de courriel : c'est votre société qui vous redonne l'accès."} />
      <ol className="entree-etapes">
        <li>{'Demandez un nouveau mot de passe à la personne qui gère les comptes de votre société.'}</li>
        <li>{'Elle vous donne un mot de passe provisoire, à changer à la connexion.'}</li>
        <li>
          {SI_C_EST_VOUS[0]}
          <AppelezLeSupport />
          {SI_C_EST_VOUS[1]}
        </li>
      </ol>
      <Note icone="info">{'Votre numéro de téléphone ne change pas : seul le mot de passe est remplacé.'}</Note>
      <Lien vers="/connexion" className="btn lg">
        <Icone nom="chevron-gauche" />
        {'Retour à la connexion'}
      </Lien>
    </CadreEntree>
  );
}

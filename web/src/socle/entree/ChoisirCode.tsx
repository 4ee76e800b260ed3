// The device's four-digit code, chosen once after the first login on this device: it reopens the
// application after the inactivity lock, without the password or the network.
import { type FormEvent, useState } from 'react';
import { Note } from '../../design/Note';
import { TitreEcran } from '../../design/TitreEcran';
import { codeValide } from '../codeDeLAppareil';
import { useEnregistrement } from '../formulaires';
import { useSession, useSessionOuverte } from '../session';
import { CadreEntree } from './CadreEntree';
import { ChampCode } from './Champ';

const QUATRE_CHIFFRES = 'Le code a quatre chiffres.';
const CODES_DIFFERENTS = 'Les deux codes ne sont pas les mêmes.';

export function ChoisirCode() {
  const { abonne } = useSessionOuverte();
  const { choisirCode } = useSession();
  const [code, poserCode] = useState('');
  const [confirmation, poserConfirmation] = useState('');
  const [erreur, poserErreur] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();

  const garder = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      if (!codeValide(code)) return poserErreur(QUATRE_CHIFFRES);
      if (confirmation !== code) return poserErreur(CODES_DIFFERENTS);
      poserErreur(null);
      await choisirCode(code);
    });
  };

  return (
    <CadreEntree sousTitre={abonne.nom}>
      <TitreEcran titre={'Votre code pour rouvrir'} introduction={'Quatre chiffres, pour rouvrir Ambrelune sur cet appareil sans retaper le mot de passe, même sans réseau.'} />
      <form onSubmit={garder} noValidate>
        <ChampCode libelle={'Code à quatre chiffres'} valeur={code} surSaisie={poserCode} readOnly={enCours} autoFocus />
        <ChampCode libelle={'Le code, encore une fois'} valeur={confirmation} surSaisie={poserConfirmation} readOnly={enCours} erreur={erreur} />
        <button type="submit" className="btn p lg" disabled={enCours}>
          {'Garder ce code'}
        </button>
      </form>
      <Note icone="cadenas">{'Le code reste sur cet appareil. Après quelques minutes sans rien faire, Ambrelune se verrouille et le redemande.'}</Note>
    </CadreEntree>
  );
}

// The login: telephone and password. Inside the host, the company code is asked first while none is kept;
// once one is, the company just found is greeted and another can be chosen.
import { type FormEvent, useState } from 'react';
import { Navigate } from 'react-router';
import { Icone } from '../../design/Icone';
import { Lien } from '../../design/Lien';
import { TitreEcran } from '../../design/TitreEcran';
import { chargerDomaine, formaterTelephone, TELEPHONE_ILLISIBLE, telephoneDepuisTexte } from '../../domaine';
import { dansLaCoque, oublierLaSociete, SOCIETE } from '../appareil';
import { ErreurServeur, SansReseau } from '../appels';
import { useEnregistrement } from '../formulaires';
import { useSession } from '../session';
import { oublierLaSocieteTrouvee, phraseDeLaSocieteTrouvee, societeTrouvee, useSousTitreDeLEntree } from './annonce';
import { CadreEntree } from './CadreEntree';
import { Champ, ChampMotDePasse } from './Champ';
import { PremiereOuverture } from './PremiereOuverture';

const TAPEZ_LE_TELEPHONE = 'Tapez votre numéro de téléphone.';
const TAPEZ_LE_MOT_DE_PASSE = 'Tapez votre mot de passe.';
const SANS_RESEAU = 'La première connexion demande le réseau : il manque pour le moment.';
const PAS_ABOUTI = "La connexion n'a pas abouti. Réessayez.";

/** The error line stands under the password, whichever field is at fault. */
const ID_MOT_DE_PASSE = 'connexion-mot-de-passe';

interface Erreur {
  message: string;
  /** The telephone is at fault, else the password (or the sign-in as a whole). */
  duTelephone?: boolean;
}

/** What keeps the login from being sent, checked before any request. */
function defautDeLaConnexion(telephone: string, motDePasse: string): Erreur | null {
  if (!/\d/.test(telephone)) return { message: TAPEZ_LE_TELEPHONE, duTelephone: true };
  if (telephoneDepuisTexte(telephone) === null) return { message: TELEPHONE_ILLISIBLE, duTelephone: true };
  return motDePasse === '' ? { message: TAPEZ_LE_MOT_DE_PASSE } : null;
}

function raisonDeLEchec(erreur: unknown): Erreur {
  if (erreur instanceof SansReseau) return { message: SANS_RESEAU };
  if (erreur instanceof ErreurServeur) return { message: erreur.message };
  return { message: PAS_ABOUTI };
}

/** The number as the domain writes it, once the domain is there; unless it was typed again meanwhile. */
function formaterQuandCharge(tape: string, poser: (mise: (actuel: string) => string) => void): void {
  chargerDomaine().then(
    () => poser((actuel) => (actuel === tape ? formaterTelephone(actuel) : actuel)),
    () => undefined,
  );
}

/** "Changer de société": back to the company code; the company's data stays in its own file. */
function changerDeSociete(): void {
  oublierLaSocieteTrouvee();
  oublierLaSociete();
  location.reload();
}

export function Connexion() {
  const { phase } = useSession();
  if (phase !== 'deconnecte') return <Navigate to="/" replace />;
  if (dansLaCoque() && SOCIETE === null) return <PremiereOuverture />;
  return <FormulaireDeConnexion />;
}

function FormulaireDeConnexion() {
  const { connecter } = useSession();
  const sousTitre = useSousTitreDeLEntree();
  const [trouvee] = useState(() => (SOCIETE === null ? null : societeTrouvee()));
  const [telephone, poserTelephone] = useState('');
  const [motDePasse, poserMotDePasse] = useState('');
  const [erreur, poserErreur] = useState<Erreur | null>(null);
  const { enCours, enregistrer } = useEnregistrement();

  const seConnecter = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      try {
        await chargerDomaine();
      } catch (echec) {
        return poserErreur(raisonDeLEchec(echec));
      }
      const defaut = defautDeLaConnexion(telephone, motDePasse);
      if (defaut !== null) return poserErreur(defaut);
      poserErreur(null);
      try {
        await connecter(telephoneDepuisTexte(telephone)!, motDePasse);
      } catch (echec) {
        poserErreur(raisonDeLEchec(echec));
      }
    });
  };

  return (
    <CadreEntree sousTitre={sousTitre}>
      {trouvee && (
        <div className="note ok" role="status">
          <Icone nom="coche" />
          <div>{phraseDeLaSocieteTrouvee(trouvee)}</div>
        </div>
      )}
      <TitreEcran titre="Connexion" introduction="Avec le numéro de téléphone et le mot de passe." />
      <form onSubmit={seConnecter} noValidate>
        <Champ
          libelle="Numéro de téléphone"
          type="tel"
          inputMode="tel"
          autoComplete="tel"
          classe="n"
          placeholder="600 00 00 00"
          valeur={telephone}
          surSaisie={poserTelephone}
          onBlur={() => formaterQuandCharge(telephone, poserTelephone)}
          readOnly={enCours}
          autoFocus
          ligneDeLaFaute={erreur?.duTelephone ? `${ID_MOT_DE_PASSE}-ligne` : undefined}
        />
        <ChampMotDePasse
          id={ID_MOT_DE_PASSE}
          libelle="Mot de passe"
          valeur={motDePasse}
          surSaisie={poserMotDePasse}
          readOnly={enCours}
          erreur={erreur?.message}
          erreurDAutrui={erreur?.duTelephone}
        />
        <button type="submit" className="btn p lg" disabled={enCours}>
          {enCours ? 'Connexion…' : 'Se connecter'}
        </button>
      </form>
      <p className="entree-ligne">
        <Lien vers="/mot-de-passe-oublie">{'Mot de passe oublié ?'}</Lien>
      </p>
      {SOCIETE !== null && (
        <p className="entree-ligne">
          {'Pas votre société ? '}
          <button type="button" className="lien-bouton" onClick={changerDeSociete}>
            {'Changer de société'}
          </button>
        </p>
      )}
    </CadreEntree>
  );
}

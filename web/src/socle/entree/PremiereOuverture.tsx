// The company code, asked once inside the desktop host: checked with the company's own server, then kept,
// and the page reloads on that company (its own database file and keys).
import { type FormEvent, useState } from 'react';
import { TitreEcran } from '../../design/TitreEcran';
import { CODE_DE_SOCIETE_ILLISIBLE, codeDeSocieteValide, garderLaSociete } from '../appareil';
import { ErreurServeur, SansReseau } from '../appels';
import { useEnregistrement } from '../formulaires';
import { serveurDe } from '../serveur';
import { annoncerLAbonne, garderLaSocieteTrouvee } from './annonce';
import { CadreEntree } from './CadreEntree';
import { Champ } from './Champ';

const TAPEZ_LE_CODE = 'Tapez le code de votre société.';
const AUCUNE_SOCIETE = 'Aucune société ne porte ce code : vérifiez la fiche de mise en service.';
const SANS_RESEAU = 'La première ouverture demande le réseau : il manque pour le moment.';
const PAS_TROUVEE = "La société n'a pas pu être trouvée. Réessayez.";

/** The code as it is checked: trimmed and in lower case; or why it cannot be. */
function defautDuCodeDeSociete(code: string): string | null {
  if (code === '') return TAPEZ_LE_CODE;
  return codeDeSocieteValide(code) ? null : CODE_DE_SOCIETE_ILLISIBLE;
}

function raisonDeLEchec(erreur: unknown): string {
  if (erreur instanceof ErreurServeur && erreur.statut === 404) return AUCUNE_SOCIETE;
  if (erreur instanceof SansReseau) return SANS_RESEAU;
  return PAS_TROUVEE;
}

export function PremiereOuverture() {
  const [code, poserCode] = useState('');
  const [erreur, poserErreur] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();

  const continuer = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      const societe = code.trim().toLowerCase();
      const defaut = defautDuCodeDeSociete(societe);
      if (defaut !== null) return poserErreur(defaut);
      try {
        garderLaSocieteTrouvee(await annoncerLAbonne(serveurDe(societe)));
        garderLaSociete(societe);
        location.reload();
      } catch (echec) {
        poserErreur(raisonDeLEchec(echec));
      }
    });
  };

  return (
    <CadreEntree sousTitre={'Première ouverture sur ce poste'}>
      <TitreEcran titre={'Votre société'} introduction={'Tapez le code de votre société, donné par Quarnel. Le poste le garde : vous ne le taperez plus.'} />
      <form onSubmit={continuer} noValidate>
        <Champ
          libelle={'Code de la société'}
          valeur={code}
          surSaisie={(texte) => {
            poserCode(texte);
            poserErreur(null);
          }}
          readOnly={enCours}
          autoFocus
          autoCapitalize="off"
          autoCorrect="off"
          spellCheck={false}
          erreur={erreur}
          aide={'Il est écrit sur la fiche de mise en service.'}
        />
        <button type="submit" className="btn p lg" disabled={enCours}>
          {'Continuer'}
        </button>
      </form>
    </CadreEntree>
  );
}

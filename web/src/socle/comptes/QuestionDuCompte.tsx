// The four questions of the users card before an account gesture: deactivate, delete, change of profile,
// new temporary password. The server's refusal shows in the question, which stays open.
import { useId, useState } from 'react';
import { Champ } from '../entree';
import { Question } from '../formulaires';
import { ANNULER } from '../formulaires/textes';
import type { Utilisateur } from '../journal';
import { ChoixDeProfil } from './ChoixDeProfil';
import { useActionsComptes } from './gestes';
import { type Profil, parNom } from './lectures';
import { motDePasseTropCourt } from './motDePasseDonne';
import {
  CE_COMPTE_NE_POURRA_PLUS,
  CE_QUE_LA_PERSONNE_PEUT,
  CHANGER_DE_PROFIL,
  DESACTIVER_LE_COMPTE,
  DESACTIVER_LE_COMPTE_DE,
  DONNER_CE_MOT_DE_PASSE,
  DONNEZ_LE_A_LA_PERSONNE,
  GARDER_LE_COMPTE,
  IL_LE_CHANGERA,
  LE_PROFIL_DE,
  MOT_DE_PASSE_PROVISOIRE,
  MOT_DE_PASSE_PROVISOIRE_POUR,
  NE_S_EST_JAMAIS_CONNECTE,
  SUPPRIMER_LE_COMPTE,
  SUPPRIMER_LE_COMPTE_DE,
} from './textes';

export type GesteDuCompte = 'desactiver' | 'supprimer' | 'profil' | 'provisoire';

export interface ProprietesQuestionDuCompte {
  geste: GesteDuCompte;
  personne: Utilisateur;
  profils: readonly Profil[];
  surFermeture(): void;
}

export function QuestionDuCompte({ geste, personne, profils, surFermeture }: ProprietesQuestionDuCompte) {
  const id = useId();
  const actions = useActionsComptes();
  const [profilId, poserProfilId] = useState(personne.profil_id);
  const [motDePasse, poserMotDePasse] = useState('');
  const avecLeNom = (texte: string) => texte.replace('{nom}', personne.nom);
  const commun = { id, surFermeture };

  switch (geste) {
    case 'desactiver':
      return (
        <Question
          {...commun}
          titre={avecLeNom(DESACTIVER_LE_COMPTE_DE)}
          explication={CE_COMPTE_NE_POURRA_PLUS}
          libelleGarder={GARDER_LE_COMPTE}
          libelleConfirmer={DESACTIVER_LE_COMPTE}
          confirmer={() => actions.desactiver(personne.id)}
        />
      );
    case 'supprimer':
      return (
        <Question
          {...commun}
          titre={avecLeNom(SUPPRIMER_LE_COMPTE_DE)}
          explication={NE_S_EST_JAMAIS_CONNECTE}
          libelleGarder={GARDER_LE_COMPTE}
          libelleConfirmer={SUPPRIMER_LE_COMPTE}
          confirmer={() => actions.supprimer(personne.id)}
        />
      );
    case 'profil':
      return (
        <Question
          {...commun}
          titre={avecLeNom(LE_PROFIL_DE)}
          explication={CE_QUE_LA_PERSONNE_PEUT}
          libelleGarder={ANNULER}
          libelleConfirmer={CHANGER_DE_PROFIL}
          danger={false}
          // Confirmed without a change, it closes without a call.
          confirmer={() => (profilId === null || profilId === personne.profil_id ? undefined : actions.changerDeProfil(personne.id, profilId))}
        >
          <ChoixDeProfil nom={avecLeNom(LE_PROFIL_DE)} profils={parNom(profils)} choisi={profilId} surChoix={poserProfilId} />
        </Question>
      );
    case 'provisoire':
      return (
        <Question
          {...commun}
          titre={avecLeNom(MOT_DE_PASSE_PROVISOIRE_POUR)}
          explication={DONNEZ_LE_A_LA_PERSONNE}
          libelleGarder={ANNULER}
          libelleConfirmer={DONNER_CE_MOT_DE_PASSE}
          danger={false}
          confirmer={() => motDePasseTropCourt(motDePasse) ?? actions.motDePasseProvisoire(personne.id, motDePasse)}
        >
          <Champ libelle={MOT_DE_PASSE_PROVISOIRE} valeur={motDePasse} surSaisie={poserMotDePasse} aide={IL_LE_CHANGERA} autoComplete="off" autoFocus />
        </Question>
      );
  }
}

// Changing one's password, online only: the server checks the current one, then closes the person's
// other sessions and keeps this one. A keyboard form without cursor placement; one change at a time.
import { type FormEvent, useId, useState } from 'react';
import { Icone, Pastille } from '../../design';
import { defautDuNouveauMotDePasse } from '../../domaine';
import { useEtatSynchro } from '../../donnees/lectures';
import {
  ChampMotDePasse,
  erreurDuChangement,
  type ErreursDuMotDePasse,
  IL_FAUT_LE_RESEAU_POUR_LE_MOT_DE_PASSE,
} from '../entree';
import { saisieEnregistree, useEnregistrement, useFormulaireAuClavier } from '../formulaires';
import { useSession } from '../session';
import { EN_LIGNE_SEULEMENT } from './textes';

const CHANGER_LE_MOT_DE_PASSE = 'Changer le mot de passe';
const MOT_DE_PASSE_ACTUEL = 'Mot de passe actuel';
const NOUVEAU_MOT_DE_PASSE = 'Nouveau mot de passe';
const LE_NOUVEAU_ENCORE = 'Le nouveau, encore une fois';
const MOT_DE_PASSE_CHANGE = 'Le mot de passe est changé.';

export function ChangerMotDePasse() {
  const { changerMotDePasse } = useSession();
  const { enLigne } = useEtatSynchro();
  const id = useId();
  const [actuel, poserActuel] = useState('');
  const [nouveau, poserNouveau] = useState('');
  const [confirmation, poserConfirmation] = useState('');
  const [erreurs, poserErreurs] = useState<ErreursDuMotDePasse>({});
  const [change, poserChange] = useState(false);
  const { enCours, enregistrer } = useEnregistrement();
  const formulaire = useFormulaireAuClavier({ curseur: false });

  const changer = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!enLigne) return;
    void enregistrer(async () => {
      poserChange(false);
      const defaut = defautDuNouveauMotDePasse(actuel, nouveau, confirmation);
      if (defaut !== null) return poserErreurs({ [defaut.champ]: defaut.message });
      poserErreurs({});
      try {
        await changerMotDePasse(actuel, nouveau);
      } catch (echec) {
        return poserErreurs(erreurDuChangement(echec, true));
      }
      saisieEnregistree();
      poserActuel('');
      poserNouveau('');
      poserConfirmation('');
      poserChange(true);
    });
  };

  return (
    <form ref={formulaire} className="compte-formulaire" onSubmit={changer} noValidate aria-labelledby={`${id}-titre`}>
      <div className="sh">
        <h2 id={`${id}-titre`}>{CHANGER_LE_MOT_DE_PASSE}</h2>
        {!enLigne && (
          <Pastille ton="at" icone="reseau">
            {EN_LIGNE_SEULEMENT}
          </Pastille>
        )}
      </div>
      <ChampMotDePasse libelle={MOT_DE_PASSE_ACTUEL} valeur={actuel} surSaisie={poserActuel} readOnly={enCours} erreur={erreurs.actuel} />
      <ChampMotDePasse libelle={NOUVEAU_MOT_DE_PASSE} nouveau valeur={nouveau} surSaisie={poserNouveau} readOnly={enCours} erreur={erreurs.nouveau} />
      <ChampMotDePasse
        libelle={LE_NOUVEAU_ENCORE}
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
      {change && (
        <div className="help ok" role="status">
          <Icone nom="coche" />
          {MOT_DE_PASSE_CHANGE}
        </div>
      )}
      <div className="compte-boutons">
        <button type="submit" className="btn p" disabled={!enLigne || enCours}>
          {CHANGER_LE_MOT_DE_PASSE}
        </button>
        {!enLigne && <span className="help">{IL_FAUT_LE_RESEAU_POUR_LE_MOT_DE_PASSE}</span>}
      </div>
    </form>
  );
}

// Changing the device code, offline too: the code never leaves the device. The current code is checked
// first; the fifth wrong try in a row forgets the code and ends the session, as at the lock. A keyboard
// form without cursor placement, whose Esc and "Annuler" close it.
import { type FormEvent, useState } from 'react';
import { Icone } from '../../design';
import { defautDuChangementDeCode } from '../../domaine';
import { ChampCode, pasLeBonCode } from '../entree';
import { saisieEnregistree, useEnregistrement, useFormulaireAuClavier } from '../formulaires';
import { ANNULER } from '../formulaires/textes';
import { useSession } from '../session';

const CHANGER_LE_CODE = 'Changer le code';
const CODE_CHANGE = 'Le code est changé sur cet appareil.';
const CODE_ACTUEL = 'Code actuel';
const NOUVEAU_CODE = 'Nouveau code';
const LE_NOUVEAU_CODE_ENCORE = 'Le nouveau code, encore une fois';
const ENREGISTRER_LE_CODE = 'Enregistrer le code';

type Ligne = 'actuel' | 'code' | 'confirmation';

export function ChangerCode() {
  const [ouvert, poserOuvert] = useState(false);
  const [change, poserChange] = useState(false);

  if (ouvert) {
    return (
      <FormulaireDuCode
        fermer={() => poserOuvert(false)}
        apresLeChangement={() => {
          poserOuvert(false);
          poserChange(true);
        }}
      />
    );
  }
  return (
    <div className="compte-boutons">
      <button
        type="button"
        className="btn"
        onClick={() => {
          poserChange(false);
          poserOuvert(true);
        }}
      >
        {CHANGER_LE_CODE}
      </button>
      {change && (
        <span className="help ok" role="status">
          <Icone nom="coche" />
          {CODE_CHANGE}
        </span>
      )}
    </div>
  );
}

/** Open, it holds what is typed; closing it forgets the codes and the errors. */
function FormulaireDuCode({ fermer, apresLeChangement }: { fermer(): void; apresLeChangement(): void }) {
  const { verifierCodeActuel, changerCode } = useSession();
  const [actuel, poserActuel] = useState('');
  const [code, poserCode] = useState('');
  const [confirmation, poserConfirmation] = useState('');
  const [erreurs, poserErreurs] = useState<Partial<Record<Ligne, string>>>({});
  const { enCours, enregistrer } = useEnregistrement();
  const formulaire = useFormulaireAuClavier({ quitter: fermer, curseur: false });

  const enregistrerLeCode = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      const defaut = defautDuChangementDeCode(actuel, code, confirmation);
      if (defaut !== null) return poserErreurs({ [defaut.champ]: defaut.message });
      const { bon, essaisRestants } = await verifierCodeActuel(actuel);
      if (!bon) {
        poserActuel('');
        return poserErreurs({ actuel: pasLeBonCode(essaisRestants) });
      }
      await changerCode(code);
      saisieEnregistree();
      apresLeChangement();
    });
  };

  return (
    <form ref={formulaire} className="compte-formulaire" onSubmit={enregistrerLeCode} noValidate>
      <ChampCode libelle={CODE_ACTUEL} valeur={actuel} surSaisie={poserActuel} readOnly={enCours} erreur={erreurs.actuel} />
      <ChampCode libelle={NOUVEAU_CODE} valeur={code} surSaisie={poserCode} readOnly={enCours} erreur={erreurs.code} />
      <ChampCode
        libelle={LE_NOUVEAU_CODE_ENCORE}
        valeur={confirmation}
        surSaisie={poserConfirmation}
        readOnly={enCours}
        erreur={erreurs.confirmation}
      />
      <div className="compte-boutons">
        <button type="submit" className="btn p" disabled={enCours}>
          {ENREGISTRER_LE_CODE}
        </button>
        <button type="button" className="btn" onClick={fermer}>
          {ANNULER}
        </button>
      </div>
    </form>
  );
}

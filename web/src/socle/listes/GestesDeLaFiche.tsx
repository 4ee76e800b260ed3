// The record gestures: deactivate or reactivate a record, and delete it when nothing depends on it. The
// reason why it cannot be deleted and the deletion's lot are computed by the domain next to the database;
// the lot is computed again at confirmation, so that a dependency created meanwhile stops it.
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { Icone } from '../../design/Icone';
import { laFiche, type NomTable } from '../../domaine';
import { useBase } from '../../donnees/lectures';
import { Question } from '../formulaires';
import { messageDeLEchec } from '../formulaires/Question';
import { contexteEcriture, SiSaisie } from '../session';
import './listes.css';

export interface ProprietesGestesDeLaFiche {
  table: NomTable;
  id: string;
  nom: string;
  actif: boolean;
  /** Where to go once the record is deleted. */
  apresSuppression: string;
}

export const EXPLICATION_DE_LA_SUPPRESSION = "Rien ne dépend de cette fiche : elle s'efface, sans rien laisser.";

/** Shown to a profile with entry in the screen's zone and the gesture `fiches`. */
export function GestesDeLaFiche(proprietes: ProprietesGestesDeLaFiche) {
  return (
    <SiSaisie geste="fiches">
      <Gestes {...proprietes} />
    </SiSaisie>
  );
}

function Gestes({ table, id, nom, actif, apresSuppression }: ProprietesGestesDeLaFiche) {
  const base = useBase();
  const naviguer = useNavigate();
  /** Undefined while it is being read; null: nothing stops the deletion. */
  const [raison, poserRaison] = useState<string | null | undefined>(undefined);
  const [question, poserQuestion] = useState<'desactiver' | 'supprimer' | null>(null);
  const [erreur, poserErreur] = useState<string | null>(null);

  useEffect(() => {
    let courant = true;
    poserRaison(undefined);
    base.pourquoiNePasSupprimer(table, id).then(
      (lue) => courant && poserRaison(lue),
      (echec: unknown) => console.error('Lecture de ce qui dépend de la fiche :', echec),
    );
    return () => {
      courant = false;
    };
  }, [base, table, id, actif]);

  const fiche = laFiche(table);
  const Fiche = fiche.charAt(0).toUpperCase() + fiche.slice(1);
  const pronom = fiche.startsWith('la ') ? 'la' : 'le';
  const ecrireActif = (valeur: 0 | 1) =>
    base.ecrire([{ table, operation: 'PATCH', id, donnees: { actif: valeur } }], contexteEcriture());

  const reactiver = async () => {
    poserErreur(null);
    try {
      await ecrireActif(1);
    } catch (echec) {
      poserErreur(messageDeLEchec(echec));
    }
  };
  const supprimer = async (): Promise<string | void> => {
    const plan = await base.planDeSuppression(table, id);
    if ('bloque' in plan) return plan.bloque;
    await base.ecrire(plan.ecritures, contexteEcriture());
    naviguer(apresSuppression, { replace: true });
  };

  return (
    <div className="gestes-de-la-fiche">
      <div className="gestes-de-la-fiche-boutons">
        {actif ? (
          <button type="button" className="btn" onClick={() => poserQuestion('desactiver')}>
            Désactiver
          </button>
        ) : (
          <button type="button" className="btn" onClick={() => void reactiver()}>
            Réactiver
          </button>
        )}
        {raison === null && (
          <button type="button" className="btn d" onClick={() => poserQuestion('supprimer')}>
            <Icone nom="croix" />
            Supprimer
          </button>
        )}
        {typeof raison === 'string' && <p className="help gestes-de-la-fiche-raison">{raison}</p>}
      </div>
      {erreur && (
        <p className="help er" role="alert">
          {erreur}
        </p>
      )}
      {question === 'desactiver' && (
        <Question
          id={`desactiver-${id}`}
          titre={`Désactiver ${fiche} ${nom} ?`}
          explication={`${Fiche} ne se propose plus dans les formulaires ; sa fiche et ce qu'elle porte restent lisibles. « Réactiver » ${pronom} remet.`}
          libelleGarder={`Garder ${fiche}`}
          libelleConfirmer={`Désactiver ${fiche}`}
          confirmer={async () => {
            await ecrireActif(0);
          }}
          surFermeture={() => poserQuestion(null)}
        />
      )}
      {question === 'supprimer' && (
        <Question
          id={`supprimer-${id}`}
          titre={`Supprimer ${fiche} ${nom} ?`}
          explication={EXPLICATION_DE_LA_SUPPRESSION}
          libelleGarder={`Garder ${fiche}`}
          libelleConfirmer={`Supprimer ${fiche}`}
          confirmer={supprimer}
          surFermeture={() => poserQuestion(null)}
        />
      )}
    </div>
  );
}

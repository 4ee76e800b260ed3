// The foot of a dialog over the trip card: the row its figures come to, the refusal or the failure, then
// "Annuler" (which has the focus at opening) and the save button.
import { useEffect, useRef } from 'react';
import type { LigneDesCouts } from '../../domaine';

const ANNULER = 'Annuler';

export function PiedDeLaFenetre({
  ligne,
  erreur,
  fermer,
  enregistrer,
  enCours,
}: {
  ligne: LigneDesCouts | null;
  erreur: string | null;
  fermer: () => void;
  /** The save button's words. */
  enregistrer: string;
  enCours: boolean;
}) {
  const annuler = useRef<HTMLButtonElement>(null);
  useEffect(() => annuler.current?.focus(), []);
  return (
    <>
      {ligne && (
        <div className="row">
          <span>
            {ligne.libelle}
            {ligne.detail && <small className="sous-rang">{ligne.detail}</small>}
          </span>
          <span className="num">{ligne.montant}</span>
        </div>
      )}
      {erreur && (
        <div className="help er" role="alert">
          {erreur}
        </div>
      )}
      <div className="boutons-de-la-fenetre">
        <button ref={annuler} type="button" className="btn" onClick={fermer}>
          {ANNULER}
        </button>
        <button type="submit" className="btn p" disabled={enCours}>
          {enregistrer}
        </button>
      </div>
    </>
  );
}

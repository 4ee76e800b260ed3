// The foot both forms of the screen share: the error that stands under no field, then the save, "Annuler",
// and the return to the national values when there is one to make.
const ANNULER = "Annuler";

export function PiedDuFormulaire({
  erreur,
  enCours,
  enregistrer,
  fermer,
  revenir,
}: {
  erreur: string | null;
  enCours: boolean;
  /** The save button's words. */
  enregistrer: string;
  fermer: () => void;
  revenir: { libelle: string; faire: () => void } | null;
}) {
  return (
    <>
      {erreur && (
        <div className="help er" role="alert">
          {erreur}
        </div>
      )}
      <div className="referentiels-boutons">
        <button type="submit" className="btn p" disabled={enCours}>
          {enregistrer}
        </button>
        <button type="button" className="btn" onClick={fermer}>
          {ANNULER}
        </button>
        {revenir && (
          <button type="button" className="btn" disabled={enCours} onClick={revenir.faire}>
            {revenir.libelle}
          </button>
        )}
      </div>
    </>
  );
}

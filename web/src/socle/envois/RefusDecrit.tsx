// One refusal of the server, the same on the workstation and on the phone: what the entry was, the badge,
// when it was refused, the server's message and what to do, "Corriger" when the describer knows the form
// and the refused lot was kept readable, and "Rien à corriger", which closes it at once.
import { useState } from 'react';
import { Link } from 'react-router';
import { Carre, Pastille, Phrase } from '../../design';
import { formaterDate, formaterFrancs, formaterHeure, jourDeLInstant } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useBase } from '../../donnees/lectures';
import type { SaisieDecrite } from '../coques';
import { useEnregistrement } from '../formulaires';
import { cloreLeRefus } from './gestes';
import { contenuDuRefus, type RefusDuServeur, versCorriger } from './refus';
import { CORRIGER, REFUSE, REFUSEE, refuseLe, RIEN_A_CORRIGER, SEPARATEUR } from './textes';

export function RefusDecrit({ refus, decrite }: { refus: RefusDuServeur; decrite: SaisieDecrite }) {
  const base = useBase();
  const { enCours, enregistrer } = useEnregistrement();
  const [echec, poserEchec] = useState<string | null>(null);
  const feminin = decrite.feminin ?? false;
  const corriger = decrite.corriger !== undefined && contenuDuRefus(refus.donnees).ecritures.length > 0 ? decrite.corriger : null;
  const rienACorriger = () =>
    void enregistrer(async () => {
      try {
        await cloreLeRefus(base, refus.id);
      } catch (erreur) {
        if (!(erreur instanceof EcritureRefusee)) throw erreur;
        poserEchec(erreur.raison);
      }
    });
  return (
    <article className="refus-decrit">
      <Carre ton="er" icone={decrite.icone} />
      <div className="refus-corps">
        <div className="refus-titre">
          <strong>
            <Phrase de={decrite.titre} />
            {decrite.montant !== undefined && `${SEPARATEUR}${formaterFrancs(decrite.montant)}`}
          </strong>
          <Pastille ton="er">{feminin ? REFUSEE : REFUSE}</Pastille>
        </div>
        <p className="refus-ligne">
          {decrite.nature}
          {SEPARATEUR}
          <Phrase de={decrite.detail} />
          {SEPARATEUR}
          {refuseLe(feminin, formaterDate(jourDeLInstant(refus.refuse_le)), formaterHeure(refus.refuse_le))}
        </p>
        <p role="alert">
          <strong>{refus.message}</strong>
        </p>
        {refus.a_faire && <p>{refus.a_faire}</p>}
        {echec && (
          <p className="help er" role="alert">
            {echec}
          </p>
        )}
        <div className="refus-gestes">
          {corriger !== null && (
            <Link className="btn p sm" to={versCorriger(corriger, refus.id)}>
              {CORRIGER}
            </Link>
          )}
          <button type="button" className="btn sm" disabled={enCours} onClick={rienACorriger}>
            {RIEN_A_CORRIGER}
          </button>
        </div>
      </div>
    </article>
  );
}

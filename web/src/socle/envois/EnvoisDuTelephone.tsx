// "À envoyer et refusés" on a phone: a detail header whose line sums it up, then the refusals and the
// entries as cards, or one card when nothing waits.
import { Pastille, Phrase } from '../../design';
import { formaterFrancs } from '../../domaine';
import { aujourdhui } from '../horloge';
import { EnteteDetail, useCetAppareil } from '../coques';
import { RETOUR } from '../coques/telephone';
import { quandSaisie, resumeDuTelephone } from './chiffres';
import { type SaisieAMontrer, useEnvoisDecrits } from './descriptions';
import type { EnvoisDeLEcran } from './lectures';
import { RefusDecrit } from './RefusDecrit';
import { A_ENVOYER, A_ENVOYER_ET_REFUSES, ENVOYE, ENVOYEE, plusRienNAttendSur, saisieA, SEPARATEUR } from './textes';

export function EnvoisDuTelephone({ envois }: { envois: EnvoisDeLEcran }) {
  const cetAppareil = useCetAppareil();
  const decrits = useEnvoisDecrits(envois);
  const envoyees = envois.section === 'envoyees';
  return (
    <>
      <EnteteDetail retour={{ libelle: RETOUR }} titre={A_ENVOYER_ET_REFUSES} sous={resumeDuTelephone(envois.etat, aujourdhui())} />
      {decrits.refus.length === 0 && decrits.saisies.length === 0 && <div className="card">{plusRienNAttendSur(cetAppareil)}</div>}
      {decrits.refus.map(({ refus, decrite }) => (
        <div key={refus.id} className="card">
          <RefusDecrit refus={refus} decrite={decrite} />
        </div>
      ))}
      {decrits.saisies.map((saisie) => (
        <CarteDeSaisie key={saisie.saisie.cle} {...saisie} envoyee={envoyees} />
      ))}
    </>
  );
}

function CarteDeSaisie({ saisie, decrite, envoyee }: SaisieAMontrer & { envoyee: boolean }) {
  const quand = quandSaisie(saisie.saisiLe, aujourdhui());
  const fin = [decrite.montant !== undefined ? formaterFrancs(decrite.montant) : '', quand === '' ? '' : saisieA(quand)];
  return (
    <div className="card envois-carte">
      <div className="envois-carte-tete">
        <strong>
          <Phrase de={decrite.titre} />
        </strong>
        {envoyee ? <Pastille ton="ok">{decrite.feminin ? ENVOYEE : ENVOYE}</Pastille> : <Pastille ton="at">{A_ENVOYER}</Pastille>}
      </div>
      <div className="envois-sous">{decrite.nature}</div>
      <div>
        <Phrase de={decrite.detail} />
      </div>
      {decrite.sousDetail && (
        <div className="envois-sous">
          <Phrase de={decrite.sousDetail} />
        </div>
      )}
      <div className="envois-sous">{fin.filter((morceau) => morceau !== '').join(SEPARATEUR)}</div>
    </div>
  );
}

// The arrival at the station asked on the phone before "Livré et signé" is ticked: the shortage against the
// litres loaded, and whether it was settled with the manager on the spot.
import { useState } from 'react';
import { type BonVu, formaterLitres } from '../../domaine';
import { chargesDu, useNoterLArrivee } from '../bons/noterLArrivee';
import { A_L_ARRIVEE, MANQUANT_A_L_ARRIVEE, NOTER_L_ARRIVEE, REGLE_SUR_PLACE } from '../bons/textes';
import { ARRIVEE_NON_ENREGISTREE, CHARGE_RIEN_NE_MANQUE } from './textesDesBons';

export function ArriveeAuTelephone({ bon }: { bon: BonVu }) {
  const { enCours, erreurDuChamp, erreur, noter } = useNoterLArrivee(bon, ARRIVEE_NON_ENREGISTREE);
  const [manquant, poserManquant] = useState('');
  const [regleSurPlace, poserRegleSurPlace] = useState(false);
  return (
    <form
      className="card arrivee-au-telephone"
      aria-labelledby="arrivee-au-telephone"
      onSubmit={(e) => {
        e.preventDefault();
        void noter(manquant, regleSurPlace);
      }}
    >
      <h2 id="arrivee-au-telephone">{A_L_ARRIVEE}</h2>
      <div className="f">
        <label htmlFor="manquant">{MANQUANT_A_L_ARRIVEE}</label>
        <input
          id="manquant"
          className={erreurDuChamp ? 'fi num err' : 'fi num'}
          inputMode="numeric"
          aria-describedby="manquant-aide"
          value={manquant}
          onChange={(e) => poserManquant(e.target.value)}
        />
        <div id="manquant-aide" className={erreurDuChamp ? 'help er' : 'help'} role={erreurDuChamp ? 'alert' : undefined}>
          {erreurDuChamp ?? CHARGE_RIEN_NE_MANQUE.replace('{litres}', formaterLitres(chargesDu(bon)))}
        </div>
      </div>
      <label className="chk">
        <input type="checkbox" checked={regleSurPlace} onChange={(e) => poserRegleSurPlace(e.target.checked)} />
        {REGLE_SUR_PLACE}
      </label>
      {erreur && (
        <p className="help er" role="alert">
          {erreur}
        </p>
      )}
      <button type="submit" className="btn big" disabled={enCours}>
        {NOTER_L_ARRIVEE}
      </button>
    </form>
  );
}

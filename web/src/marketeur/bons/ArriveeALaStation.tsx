// The arrival of a note at the station: before loading, a sentence; once entered, what was loaded, found
// and missing with what becomes of the shortage; otherwise (or while correcting) the form that notes
// the shortage against the note signed by the station's manager. Once an invoice carries the note the
// arrival no longer changes.
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { Pastille } from '../../design';
import {
  type BonVu,
  formaterJourMois,
  formaterLitres,
  jourDeLInstant,
  troveALaStation,
} from '../../domaine';
import { avecConfirmation } from '../../socle/formulaires';
import { M } from '../adresses';
import { chargesDu, useNoterLArrivee } from './noterLArrivee';
import {
  A_L_ARRIVEE,
  A_LA_CHARGE_DU_CHAUFFEUR,
  ANNULER,
  ARRIVEE_CORRIGEE,
  ARRIVEE_NON_ENREGISTREE,
  ARRIVEE_SUR_UNE_FACTURE,
  AUCUN_MANQUANT,
  CHARGE_AU_DEPOT,
  CITERNE_EN_ROUTE,
  CONTRE_PLEIN,
  CONTRE_PLEIN_A_DEDUIRE,
  CONTRE_PLEIN_DEDUIT,
  CORRIGER_L_ARRIVEE,
  ECART,
  JAUGE_LE,
  LE_MANQUANT_A_SAISIR,
  LIVRE_ET_SIGNE_LE,
  MANQUANT_A_L_ARRIVEE,
  MANQUANT_CONTRE_PLEIN,
  MANQUANT_SANS_CONTRE_PLEIN,
  NOTER_L_ARRIVEE,
  PAS_ENCORE_CHARGE,
  REGLE_AU_GERANT,
  REGLE_SUR_PLACE,
  RIEN_A_RETENIR,
  SAISI_AVEC_LE_BON,
  SE_DEDUIT,
  TROUVE_A_LA_STATION,
} from './textes';

export interface ProprietesArrivee {
  bon: BonVu;
  /** The number of the carrier invoice that covers the note, or null. */
  factureDuTransporteur: string | null;
  /** A client invoice in force or a carrier invoice carries the note. */
  surUneFacture: boolean;
  /** The user may enter and correct the arrival. */
  saisie: boolean;
}

function ceQuiDevientDuManquant(bon: BonVu, facture: string | null): string {
  const manquant = bon.manquant_litres ?? 0;
  const contrePlein = bon.contre_plein_litres ?? 0;
  if (contrePlein > 0) {
    const litres = formaterLitres(contrePlein);
    return facture === null
      ? CONTRE_PLEIN_A_DEDUIRE.replace('{litres}', litres)
      : CONTRE_PLEIN_DEDUIT.replace('{litres}', litres).replace('{numéro}', facture);
  }
  if (manquant > 0) return bon.contre_plein_regle_sur_place ? REGLE_SUR_PLACE : MANQUANT_SANS_CONTRE_PLEIN;
  return AUCUN_MANQUANT;
}

function ArriveeSaisie({ bon, factureDuTransporteur, surUneFacture, saisie, corriger }: ProprietesArrivee & { corriger(): void }) {
  const charges = chargesDu(bon);
  const manquant = bon.manquant_litres ?? 0;
  return (
    <>
      <div className="arrivee-tete">
        <p>{SAISI_AVEC_LE_BON}</p>
        {bon.livre_signe_le ? (
          <Pastille ton="ok" icone="coche">
            {LIVRE_ET_SIGNE_LE.replace('{jour/mois}', formaterJourMois(jourDeLInstant(bon.livre_signe_le)))}
          </Pastille>
        ) : (
          <Pastille ton="pe" icone="camion-route">
            {CITERNE_EN_ROUTE}
          </Pastille>
        )}
      </div>
      <dl className="chiffres-de-l-arrivee">
        <div>
          <dt>{CHARGE_AU_DEPOT}</dt>
          <dd className="n">{formaterLitres(charges)}</dd>
        </div>
        <div>
          <dt>{TROUVE_A_LA_STATION}</dt>
          <dd className="n">{formaterLitres(troveALaStation(charges, manquant))}</dd>
        </div>
        <div>
          <dt>{MANQUANT_CONTRE_PLEIN}</dt>
          <dd className="n">{formaterLitres(manquant)}</dd>
          <dd className="sous">{ceQuiDevientDuManquant(bon, factureDuTransporteur)}</dd>
        </div>
      </dl>
      {saisie &&
        (surUneFacture ? (
          <p className="help">{ARRIVEE_SUR_UNE_FACTURE}</p>
        ) : (
          <button type="button" className="btn" onClick={corriger}>
            {CORRIGER_L_ARRIVEE}
          </button>
        ))}
    </>
  );
}

function FormulaireDArrivee({ bon, correction, fermer }: { bon: BonVu; correction: boolean; fermer(): void }) {
  const naviguer = useNavigate();
  const { enCours, erreurDuChamp, erreur, noter: noterLArrivee } = useNoterLArrivee(bon, ARRIVEE_NON_ENREGISTREE);
  const [manquant, poserManquant] = useState(correction ? String(bon.manquant_litres ?? 0) : '');
  const [regleSurPlace, poserRegleSurPlace] = useState(correction && bon.contre_plein_regle_sur_place === 1);
  const charges = chargesDu(bon);

  const noter = async () => {
    const arrivee = await noterLArrivee(manquant, regleSurPlace);
    if (!arrivee || !correction) return;
    fermer();
    const phrase = ARRIVEE_CORRIGEE.replace('{litres}', formaterLitres(arrivee.manquant));
    void naviguer(M.bon(bon.id), { replace: true, state: avecConfirmation({ phrase }) });
  };

  return (
    <form
      className="formulaire-d-arrivee"
      onSubmit={(e) => {
        e.preventDefault();
        void noter();
      }}
    >
      <p>{LE_MANQUANT_A_SAISIR}</p>
      <div className="row">
        <span>{CHARGE_AU_DEPOT}</span>
        <span>
          <span className="n">{formaterLitres(charges)}</span>
          {bon.charge_le && <span className="help"> {JAUGE_LE.replace('{date}', formaterJourMois(jourDeLInstant(bon.charge_le)))}</span>}
        </span>
      </div>
      <div className="f">
        <label htmlFor="manquant">{MANQUANT_A_L_ARRIVEE}</label>
        <div className="u">
          <input
            id="manquant"
            className={erreurDuChamp ? 'fi num err' : 'fi num'}
            inputMode="numeric"
            value={manquant}
            onChange={(e) => poserManquant(e.target.value)}
          />
          <span>L</span>
        </div>
        {erreurDuChamp ? (
          <div className="help er" role="alert">
            {erreurDuChamp}
          </div>
        ) : (
          <div className="help">{ECART}</div>
        )}
      </div>
      <fieldset className="f">
        <legend>{CONTRE_PLEIN}</legend>
        <label className="chk">
          <input type="checkbox" checked={regleSurPlace} onChange={(e) => poserRegleSurPlace(e.target.checked)} />
          {REGLE_SUR_PLACE}
        </label>
        <div className="help">{regleSurPlace ? RIEN_A_RETENIR : A_LA_CHARGE_DU_CHAUFFEUR}</div>
      </fieldset>
      {erreur ? (
        <p className="help er" role="alert">
          {erreur}
        </p>
      ) : (
        <p className="help">{regleSurPlace ? REGLE_AU_GERANT : SE_DEDUIT}</p>
      )}
      <div className="gestes">
        {correction && (
          <button type="button" className="btn" onClick={fermer}>
            {ANNULER}
          </button>
        )}
        <button type="submit" className="btn p" disabled={enCours}>
          {NOTER_L_ARRIVEE}
        </button>
      </div>
    </form>
  );
}

export function ArriveeALaStation(proprietes: ProprietesArrivee) {
  const { bon, saisie } = proprietes;
  const [correction, poserCorrection] = useState(false);
  const saisieFaite = bon.arrivee_saisie_le !== null;
  let contenu;
  if (!bon.charge_le) contenu = <p>{PAS_ENCORE_CHARGE}</p>;
  else if (saisieFaite && !correction) contenu = <ArriveeSaisie {...proprietes} corriger={() => poserCorrection(true)} />;
  else if (saisie) contenu = <FormulaireDArrivee bon={bon} correction={correction} fermer={() => poserCorrection(false)} />;
  return (
    <section className="card arrivee-a-la-station">
      <div className="sh">
        <h2>{A_L_ARRIVEE}</h2>
      </div>
      {contenu}
    </section>
  );
}

// "À envoyer et refusés" on a workstation: the three figures, the refusals with their gestures, then the
// pending entries (or those sent since the network came back) in a table, and the closing note.
import { Link } from 'react-router';
import { Note, Pastille, Phrase, TitreEcran } from '../../design';
import { formaterFrancs } from '../../domaine';
import { aujourdhui } from '../horloge';
import { Fil, useCetAppareil, useModule } from '../coques';
import { SAISIE } from '../coques/saisies';
import { useSessionOuverte } from '../session';
import { type Chiffre, chiffresDesEnvois, quandSaisie } from './chiffres';
import { type SaisieAMontrer, useEnvoisDecrits } from './descriptions';
import type { EnvoisDeLEcran } from './lectures';
import { RefusDecrit } from './RefusDecrit';
import {
  A_ENVOYER,
  A_ENVOYER_ET_REFUSES,
  ACCUEIL,
  DERNIER_ENVOI_REUSSI,
  DETAIL,
  ENVOYE,
  ENVOYEE,
  ENVOYEES_AU_RETOUR,
  ETAT,
  INTRODUCTION_DU_POSTE,
  MONTANT,
  NOTE_CONTINUEZ,
  NOTE_EMETTEUR,
  NOTE_JAMAIS_EFFACE,
  PARTIRONT_DANS_L_ORDRE,
  plusRienNAttendSur,
  REFUSE,
  RESTE_ICI_UN,
  RESTENT_ICI_PLUSIEURS,
  SAISIE_A,
  SUITE_DE_L_INTRODUCTION,
} from './textes';

export function EnvoisDuPoste({ envois }: { envois: EnvoisDeLEcran }) {
  const module = useModule();
  const { utilisateur, appareil } = useSessionOuverte();
  const cetAppareil = useCetAppareil();
  const decrits = useEnvoisDecrits(envois);
  const chiffres = chiffresDesEnvois(envois.etat, cetAppareil);
  const envoyees = envois.section === 'envoyees';
  const nombre = decrits.saisies.length;
  return (
    <>
      <Fil etapes={[{ libelle: ACCUEIL, vers: `/${module.cle}` }, { libelle: A_ENVOYER_ET_REFUSES }]} />
      <TitreEcran titre={A_ENVOYER_ET_REFUSES} introduction={`${INTRODUCTION_DU_POSTE}${utilisateur.nom}${SUITE_DE_L_INTRODUCTION}`} />
      <div className="envois-chiffres">
        <Tuile libelle={REFUSE} chiffre={chiffres.refuse} />
        <Tuile libelle={A_ENVOYER} chiffre={chiffres.aEnvoyer} />
        <Tuile libelle={DERNIER_ENVOI_REUSSI} chiffre={chiffres.dernierEnvoi} />
      </div>
      {decrits.refus.length > 0 && (
        <section className="card">
          <Tete titre={REFUSE} nombre={decrits.refus.length} phrase={decrits.refus.length > 1 ? RESTENT_ICI_PLUSIEURS : RESTE_ICI_UN} />
          <div className="envois-refus">
            {decrits.refus.map(({ refus, decrite }) => (
              <RefusDecrit key={refus.id} refus={refus} decrite={decrite} />
            ))}
          </div>
        </section>
      )}
      <section className="card">
        <Tete
          titre={envoyees ? ENVOYEES_AU_RETOUR : A_ENVOYER}
          nombre={nombre}
          phrase={envoyees || nombre === 0 ? plusRienNAttendSur(cetAppareil) : PARTIRONT_DANS_L_ORDRE}
        />
        {nombre > 0 && (
          <div className="envois-tableau">
            <table>
              <thead>
                <tr>
                  <th>{SAISIE}</th>
                  <th>{DETAIL}</th>
                  <th className="r">{MONTANT}</th>
                  <th>{SAISIE_A}</th>
                  <th>{ETAT}</th>
                </tr>
              </thead>
              <tbody>
                {decrits.saisies.map((saisie) => (
                  <LigneDeSaisie key={saisie.saisie.cle} {...saisie} envoyee={envoyees} />
                ))}
              </tbody>
            </table>
          </div>
        )}
      </section>
      <Note>
        {NOTE_CONTINUEZ}
        {appareil.emetteur && NOTE_EMETTEUR}
        {NOTE_JAMAIS_EFFACE}
      </Note>
    </>
  );
}

function Tuile({ libelle, chiffre }: { libelle: string; chiffre: Chiffre }) {
  return (
    <div className="card kpi">
      <div className="lbl">{libelle}</div>
      <div className="val">{chiffre.valeur}</div>
      <div className="sub">{chiffre.sous}</div>
    </div>
  );
}

function Tete({ titre, nombre, phrase }: { titre: string; nombre: number; phrase: string }) {
  return (
    <div className="sh">
      <div>
        <h2>
          {titre} <span className="tc">{nombre}</span>
        </h2>
        <p>{phrase}</p>
      </div>
    </div>
  );
}

function LigneDeSaisie({ saisie, decrite, envoyee }: SaisieAMontrer & { envoyee: boolean }) {
  const titre = <Phrase de={decrite.titre} />;
  return (
    <tr>
      <td>
        <strong>{decrite.vers === undefined ? titre : <Link to={decrite.vers}>{titre}</Link>}</strong>
        <div className="envois-sous">{decrite.nature}</div>
      </td>
      <td>
        <Phrase de={decrite.detail} />
        {decrite.sousDetail && (
          <div className="envois-sous">
            <Phrase de={decrite.sousDetail} />
          </div>
        )}
      </td>
      <td className="r">{decrite.montant !== undefined && formaterFrancs(decrite.montant)}</td>
      <td>{quandSaisie(saisie.saisiLe, aujourdhui())}</td>
      <td>
        {envoyee ? <Pastille ton="ok">{decrite.feminin ? ENVOYEE : ENVOYE}</Pastille> : <Pastille ton="at">{A_ENVOYER}</Pastille>}
      </td>
    </tr>
  );
}

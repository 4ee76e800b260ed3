// One delivery note on the phone: its head with the steps done, its rows, its eight steps with what each
// awaits, the notes of the last gesture, the arrival to enter before "Livré et signé", and in the foot the
// next step to tick, the step just ticked to untick and the call that claims the return slip. A note this
// device does not hold sends back to the notes lists.
import { useMemo } from 'react';
import { Navigate, useParams } from 'react-router';
import { Icone, Note } from '../../design';
import { avancement, type BonVu, chiffresDuTexte, duProduit, etatBon, formaterInstantEtape, formaterLitres, formaterTelephone, NOMBRE_ETAPES } from '../../domaine';
import { EnteteDetail, PiedTelephone, useBandeauSansReseau } from '../../socle/coques';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { NotesDesEtapes, useEtapesACocher } from '../bons/cocher';
import { type EtapeVue, etapesVues, prochaineEtape, rangPrecedent } from '../bons/etapes';
import {
  APRES_L_ETAPE,
  APRES_L_IMPRESSION,
  BON_ANNULE,
  BON_DE_LIVRAISON,
  BONS_DE_LIVRAISON,
  PROCHAINE_ETAPE,
  SANS_OBJET,
  SANS_RESEAU,
} from '../bons/textes';
import { useBon } from '../lectures';
import { ArriveeAuTelephone } from './ArriveeAuTelephone';
import * as T from './textesDesBons';
import './bonsTelephone.css';

export function FicheBonTelephone() {
  const { id = '' } = useParams();
  const bon = useBon(id);
  if (bon === undefined) return null;
  if (bon === null) return <Navigate to={M.bons} replace />;
  return <Fiche bon={bon} />;
}

function Fiche({ bon }: { bon: BonVu }) {
  useBandeauSansReseau(SANS_RESEAU);
  const saisie = useSaisie('bons_livraison');
  const etapes = useEtapesACocher(bon, T.CHANGEMENT_NON_ENREGISTRE);
  const { vues, fait, suivante, retourAttendu } = useMemo(
    () => ({
      vues: etapesVues(bon),
      fait: avancement([bon])[0]!,
      suivante: prochaineEtape(bon),
      retourAttendu: etatBon([bon])[0] === 'retour_attendu',
    }),
    [bon],
  );
  const arriveeAttendue = saisie && suivante?.cle === 'livre_signe' && !bon.arrivee_saisie_le;
  const telephone = retourAttendu && bon.chauffeur_telephone ? chiffresDuTexte(bon.chauffeur_telephone) : '';
  const sous = T.EN_TETE_DE_LA_FICHE.replace('{station}', bon.station_nom ?? bon.client_nom)
    .replace('{fait}', String(fait))
    .replace('{total}', String(NOMBRE_ETAPES));

  return (
    <div className="fiche-bon-telephone">
      <EnteteDetail retour={{ libelle: BONS_DE_LIVRAISON, vers: M.bons }} titre={BON_DE_LIVRAISON} mono={bon.numeroComplet} sous={sous} />
      <section className="card">
        <div className="row">
          <span>{T.QUANTITE_DU_PRODUIT.replace('{du produit}', duProduit([{ produitId: bon.produit_id }])[0]!)}</span>
          <span className="n">{formaterLitres(bon.quantite_litres)}</span>
        </div>
        <div className="row">
          <span>{T.DESTINATION}</span>
          <span>{bon.destination_nom}</span>
        </div>
        {bon.chauffeur_nom && (
          <div className="row">
            <span>{T.CHAUFFEUR}</span>
            <span>{bon.chauffeur_nom}</span>
          </div>
        )}
        {bon.immatriculation && (
          <div className="row last">
            <span>{T.CITERNE}</span>
            <span className="mono">{bon.immatriculation}</span>
          </div>
        )}
      </section>
      <EtapesAuTelephone bon={bon} vues={vues} />
      <NotesDesEtapes etapes={etapes} avecDecocher={false} />
      <NoteDeLEtat bon={bon} finies={suivante === null} />
      {arriveeAttendue && <ArriveeAuTelephone bon={bon} />}
      <PiedTelephone>
        {saisie && suivante && (
          <button type="button" className="btn big" disabled={etapes.occupe || arriveeAttendue} onClick={etapes.cocher}>
            {T.COCHER.replace('{étape}', suivante.aCocher)}
          </button>
        )}
        {saisie && etapes.cochee && (
          <button type="button" className="btn big sec" disabled={etapes.occupe} onClick={etapes.decocher}>
            {T.DECOCHER.replace('{nom}', etapes.cochee.nom)}
          </button>
        )}
        {telephone && (
          <a className="btn big sec" href={`tel:${telephone}`}>
            {T.RECLAMER_LE_RETOUR.replace('{téléphone}', formaterTelephone(telephone))}
          </a>
        )}
      </PiedTelephone>
    </div>
  );
}

/** What a step's line says under its name. */
function quand(vues: readonly EtapeVue[], rang: number, bon: BonVu): string {
  const vue = vues[rang]!;
  if (vue.passee) return vue.instant ? formaterInstantEtape([vue.instant])[0]! : SANS_OBJET;
  if (vue.suivante) return PROCHAINE_ETAPE;
  if (bon.annule_le) return T.BON_ANNULE_ETAPE;
  if (!bon.imprime_le) return APRES_L_IMPRESSION;
  return APRES_L_ETAPE.replace('{rang}', String(rangPrecedent(vues, rang) ?? 1));
}

function EtapesAuTelephone({ bon, vues }: { bon: BonVu; vues: readonly EtapeVue[] }) {
  return (
    <section className="card">
      {/* Focusable, so that a keyboard reaches and scrolls a card that may hold no control. */}
      <ol className="stl etapes-au-telephone" tabIndex={0} aria-label={T.ETAPES_DU_BON.replace('{numéro}', bon.numeroComplet)}>
        {vues.map((vue, rang) => (
          <li key={vue.etape.cle} className={vue.passee ? 'fait' : vue.suivante ? 'on' : undefined}>
            <span className="cle">{vue.passee ? <Icone nom="coche" /> : vue.etape.rang}</span>
            <div>
              <strong>{vue.etape.nom}</strong>
              <span className="quand">{quand(vues, rang, bon)}</span>
            </div>
          </li>
        ))}
      </ol>
    </section>
  );
}

/** The card's own note on the note's state, under the notes of the last step gesture. */
function NoteDeLEtat({ bon, finies }: { bon: BonVu; finies: boolean }) {
  if (bon.annule_le) return <Note>{BON_ANNULE}</Note>;
  if (!bon.imprime_le) return <Note>{T.PAS_ENCORE_IMPRIME}</Note>;
  if (finies && !bon.repris_le) {
    return (
      <Note ton="ok" icone="coche">
        {T.LES_8_ETAPES_SONT_FRANCHIES}
      </Note>
    );
  }
  return null;
}

// The chosen sommier's detail beside the list: its figures and the latest SGP position's line, the notes
// of a gap or of a closing, the gestures (explain the gap, correct the balance for the management, close
// it) each opening in place, and the notes that drew on it.
import { type RefObject, useState } from 'react';
import { Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import { type DetailDuSommier as Detail, estDeLaDirection, type LigneProfils, lireSoldeSaisi } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { messageDeLEchec, QuestionAvecMotif, useEnregistrement } from '../../socle/formulaires';
import { useDroits, useSaisie, useSessionOuverte } from '../../socle/session';
import { M } from '../adresses';
import { CHANGEMENT_NON_ENREGISTRE } from '../bons/textes';
import { useAbonne } from '../lectures/reglages';
import { useActionsSommiers } from './gestes';
import { lectureDesBonsQuiOntPuise } from './lectures';
import * as T from './textes';

type Ouvert = 'ecart' | 'correction' | 'fermeture' | null;

export function DetailDuSommier({ detail, panneau }: { detail: Detail; panneau: RefObject<HTMLElement | null> }) {
  const [ouvert, poserOuvert] = useState<Ouvert>(null);
  const saisie = useSaisie('sommiers');
  const { utilisateur } = useSessionOuverte();
  const { profil } = useDroits();
  const direction = estDeLaDirection(utilisateur.role, profil as LigneProfils | null);
  const actions = useActionsSommiers();
  const gestes = [
    detail.voirLaSituation && (
      <Lien key="voir" vers={M.situationSgp} className="btn">
        {T.VOIR_LA_SITUATION}
      </Lien>
    ),
    saisie && detail.noterEcart && (
      <button key="ecart" type="button" className="btn" onClick={() => poserOuvert('ecart')}>
        {T.NOTER_L_ECART}
      </button>
    ),
    saisie && detail.fermer && (
      <button key="fermer" type="button" className="btn" onClick={() => poserOuvert('fermeture')}>
        {T.FERMER_LE_SOMMIER}
      </button>
    ),
    saisie && direction && (
      <button key="corriger" type="button" className="btn" onClick={() => poserOuvert('correction')}>
        {T.CORRIGER_LE_SOLDE}
      </button>
    ),
  ].filter(Boolean);
  return (
    <section ref={panneau} className="card detail-du-sommier" aria-label={T.DETAIL_DU_SOMMIER.replace('{code}', detail.code)}>
      <div className="titre-du-detail">
        <h2>
          <Mono>{detail.code}</Mono> <Pastille ton="pe">{detail.produit}</Pastille>
        </h2>
        <Lien vers={M.reception(detail.dossier_id)}>{T.LE_DOSSIER}</Lien>
      </div>
      <p className="sous">{detail.sous}</p>
      <dl className="lignes-du-detail">
        {detail.lignes.map((l) => (
          <div key={l.libelle}>
            <dt>{l.libelle}</dt>
            <dd className={l.erreur ? 'erreur' : undefined}>
              {l.valeur}
              {l.pastille && (
                <>
                  {' '}
                  <Pastille ton="er">{l.pastille}</Pastille>
                </>
              )}
              {l.sous && <div className="sous">{l.sous}</div>}
            </dd>
          </div>
        ))}
      </dl>
      {detail.note && <p className={detail.note.erreur ? 'note-du-detail erreur' : 'note-du-detail'}>{detail.note.texte}</p>}
      {detail.fermeture && <p className="note-du-detail">{detail.fermeture}</p>}
      {ouvert === null && gestes.length > 0 && <div className="gestes-du-detail">{gestes}</div>}
      {ouvert === 'ecart' && detail.ligneId && (
        <NoterLEcart fermer={() => poserOuvert(null)} noter={(texte) => actions.expliquerEcart(detail.ligneId!, texte)} />
      )}
      {ouvert === 'correction' && (
        <CorrigerLeSolde
          detail={detail}
          fermer={() => poserOuvert(null)}
          corriger={(litres, motif) => actions.corrigerSolde(detail.id, litres, motif)}
        />
      )}
      {ouvert === 'fermeture' && (
        <QuestionAvecMotif
          id="fermer-le-sommier"
          titre={detail.questionFermer}
          explication={T.EXPLICATION_FERMER}
          libelleGarder={T.GARDER_OUVERT}
          libelleConfirmer={T.FERMER_LE_SOMMIER}
          motifManquant={T.DITES_POURQUOI}
          exemple={T.EXEMPLE_FERMER}
          danger={false}
          messageDEchec={T.FERMETURE_ECHOUEE}
          confirmer={(motif) => actions.fermerSommier(detail.id, detail.resteALaFermeture, motif)}
          surFermeture={() => poserOuvert(null)}
        />
      )}
      <BonsQuiOntPuise detail={detail} />
    </section>
  );
}

/** A form opened in place: its save and "Annuler" buttons; a write saved closes it, a refusal says why. */
function useFormeEnPlace(fermer: () => void) {
  const [erreur, poserErreur] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const ecrire = (ecriture: () => Promise<void>) =>
    void enregistrer(async () => {
      try {
        await ecriture();
        fermer();
      } catch (echec) {
        poserErreur(messageDeLEchec(echec, CHANGEMENT_NON_ENREGISTRE));
      }
    });
  const boutons = (libelle: string) => (
    <div className="gestes-du-detail">
      <button type="submit" className="btn p" disabled={enCours}>
        {libelle}
      </button>
      <button type="button" className="btn" onClick={fermer}>
        {T.ANNULER}
      </button>
    </div>
  );
  return { erreur, poserErreur, ecrire, boutons };
}

function NoterLEcart({ noter, fermer }: { noter: (texte: string) => Promise<void>; fermer: () => void }) {
  const [texte, poserTexte] = useState('');
  const forme = useFormeEnPlace(fermer);
  return (
    <form className="forme-du-detail" onSubmit={(e) => (e.preventDefault(), forme.ecrire(() => noter(texte.trim())))}>
      <div className="f">
        <label htmlFor="explication-de-l-ecart">{T.CE_QUI_EXPLIQUE}</label>
        <textarea
          id="explication-de-l-ecart"
          className={forme.erreur ? 'fi err' : 'fi'}
          rows={3}
          autoFocus
          value={texte}
          aria-describedby={forme.erreur ? 'explication-erreur' : undefined}
          onChange={(e) => poserTexte(e.target.value)}
        />
        {forme.erreur && (
          <div className="help er" role="alert" id="explication-erreur">
            {forme.erreur}
          </div>
        )}
      </div>
      {forme.boutons(T.NOTER_L_ECART)}
    </form>
  );
}

function CorrigerLeSolde({
  detail,
  corriger,
  fermer,
}: {
  detail: Detail;
  corriger: (litres: number, motif: string) => Promise<void>;
  fermer: () => void;
}) {
  const [solde, poserSolde] = useState('');
  const [motif, poserMotif] = useState('');
  const forme = useFormeEnPlace(fermer);
  const valider = () => {
    const nouveau = lireSoldeSaisi(solde);
    if (nouveau === null) return forme.poserErreur(T.SOLDE_EN_LITRES);
    if (nouveau === detail.solde) return forme.poserErreur(T.RIEN_A_CORRIGER);
    forme.ecrire(() => corriger(nouveau - detail.solde, motif.trim()));
  };
  return (
    <form className="forme-du-detail" onSubmit={(e) => (e.preventDefault(), valider())}>
      <div className="f">
        <label htmlFor="nouveau-solde">{T.NOUVEAU_SOLDE}</label>
        <input
          id="nouveau-solde"
          className={forme.erreur ? 'fi num err' : 'fi num'}
          inputMode="numeric"
          autoFocus
          value={solde}
          aria-describedby="nouveau-solde-aide"
          onChange={(e) => poserSolde(e.target.value)}
        />
        <div className="help" id="nouveau-solde-aide">
          {detail.aideCorrection}
        </div>
      </div>
      <div className="f">
        <label htmlFor="motif-de-la-correction">{T.POURQUOI}</label>
        <input
          id="motif-de-la-correction"
          className="fi"
          placeholder={T.EXEMPLE_POURQUOI}
          value={motif}
          onChange={(e) => poserMotif(e.target.value)}
        />
      </div>
      {forme.erreur && (
        <div className="help er" role="alert">
          {forme.erreur}
        </div>
      )}
      {forme.boutons(T.CORRIGER_LE_SOLDE)}
    </form>
  );
}

function BonsQuiOntPuise({ detail }: { detail: Detail }) {
  const { valeur: bons } = useLecture(lectureDesBonsQuiOntPuise(useAbonne(), detail.id));
  if (!bons) return null;
  return (
    <div className="bons-du-sommier">
      <h3>{T.BONS_QUI_ONT_PUISE}</h3>
      {bons.length === 0 ? (
        <p className="sous">{T.AUCUN_BON}</p>
      ) : (
        <ul>
          {bons.map((b) => (
            <li key={b.id}>
              <span>
                <Lien vers={M.bon(b.id)}>
                  <Mono>{b.numero}</Mono>
                </Lien>
                <span className="sous">{b.quoi}</span>
              </span>
              <span className="n">{b.litres}</span>
            </li>
          ))}
          <li className="total">
            <span>{T.TOTAL_PUISE}</span>
            <span className="n">{detail.pris}</span>
          </li>
        </ul>
      )}
    </div>
  );
}

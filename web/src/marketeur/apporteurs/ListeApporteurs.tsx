// "Ceux qui rapportent l'affaire": what the persons earned this month and last, their count, the persons
// with their deals and both months' commissions (the search in the address), the two monthly statements
// person by person, and the deactivated persons. The worker computes every figure, cell and sentence.
import { Fragment } from 'react';
import { Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { EcranDesApporteurs, ListeDesApporteurs, ReleveAffiche } from '../../domaine';
import { useLecture, useLectureSuivie } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import {
  ChiffresDeListe,
  EcranVide,
  FichesDesactivees,
  RechercheDeListe,
  useListe,
  useRechercheDansLAdresse,
} from '../../socle/listes';
import { SiSaisie } from '../../socle/session/portes';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { lectureDeLaListeDesApporteurs, lectureDeLEcranDesApporteurs } from './lectures';
import './apporteurs.css';
import * as T from './textes';

export function ListeApporteurs() {
  const jour = aujourdhui();
  const abonne = useAbonne();
  const [recherche] = useRechercheDansLAdresse();
  const { valeur: ecran } = useLecture(lectureDeLEcranDesApporteurs(abonne, jour));
  const { valeur: liste, pret } = useLectureSuivie(lectureDeLaListeDesApporteurs(abonne, jour, recherche));
  const enTete = (
    <EnTeteArgent
      fil={T.CEUX_QUI_RAPPORTENT}
      titre={T.CEUX_QUI_RAPPORTENT}
      phrase={T.SUR_CHAQUE_BON}
      actions={
        <>
          <Lien vers={M.charges} className="btn">
            {T.VOIR_DANS_LES_CHARGES}
          </Lien>
          <SiSaisie zone="apporteurs">
            <Lien vers={M.apporteurNouveau} className="btn p">
              {T.NOUVELLE_PERSONNE_QUI_RAPPORTE}
            </Lien>
          </SiSaisie>
        </>
      }
    />
  );
  if (!ecran || !liste) {
    return (
      <div className="liste-marketeur liste-des-apporteurs">
        {enTete}
        <section className="card" aria-busy="true" aria-label={T.CEUX_QUI_RAPPORTENT} />
      </div>
    );
  }
  return (
    <div className="liste-marketeur liste-des-apporteurs">
      {enTete}
      <ChiffresDeListe chiffres={ecran.chiffres} />
      <section className="card" aria-busy={!pret} aria-label={T.CEUX_QUI_RAPPORTENT}>
        <div className="barre-de-liste">
          <RechercheDeListe nom={T.CHERCHER} indice={T.INDICE_RECHERCHE} />
          <p className="sous">{T.EN_GENERAL}</p>
        </div>
        <TableDesPersonnes ecran={ecran} liste={liste} />
      </section>
      <div className="releves-des-apporteurs">
        {ecran.releves.map((releve) => (
          <Releve key={releve.titre} releve={releve} />
        ))}
      </div>
      <FichesDesactivees
        titre={T.PERSONNES_DESACTIVEES}
        fiches={ecran.desactivees.map((p) => ({ ...p, vers: M.apporteur(p.id) }))}
      />
    </div>
  );
}

function TableDesPersonnes({ ecran, liste }: { ecran: EcranDesApporteurs; liste: ListeDesApporteurs }) {
  const { proprietesDeLigne } = useListe(M.apporteurs);
  const [recherche, poserRecherche] = useRechercheDansLAdresse();
  if (liste.vide !== null) {
    return (
      <EcranVide phrase={liste.vide}>
        {recherche.trim() !== '' && (
          <button type="button" className="btn" onClick={() => poserRecherche('')}>
            {T.EFFACER_LA_RECHERCHE}
          </button>
        )}
      </EcranVide>
    );
  }
  return (
    <div className="table-de-liste" tabIndex={0} role="group" aria-label={T.CEUX_QUI_RAPPORTENT}>
      <table className="table-des-apporteurs">
        <thead>
          <tr>
            <th>{T.PERSONNE}</th>
            <th>{T.SES_AFFAIRES}</th>
            <th>{T.MONTANT_PAR_LITRE}</th>
            {ecran.mois.map((m) => (
              <th key={m} className="r">
                {m}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {liste.personnes.map((p) => (
            <tr key={p.id} {...proprietesDeLigne(p.id, M.apporteur(p.id))}>
              <td>
                <Lien vers={M.apporteur(p.id)}>{p.nom}</Lien>
              </td>
              <td>
                {p.affaires.length === 0 ? (
                  <span className="sous">{T.AUCUNE_STATION}</span>
                ) : (
                  p.affaires.map((a) => (
                    <div key={a.id} className={a.actif ? 'affaire' : 'affaire nul'}>
                      {a.station}
                      {a.detail && <div className="sous">{a.detail}</div>}
                    </div>
                  ))
                )}
              </td>
              <td>{p.parLitre}</td>
              {p.mois.map((m, rang) => (
                <td key={rang} className="r">
                  <strong>{m.commission}</strong>
                  <div className="sous">{m.detail}</div>
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

function Releve({ releve }: { releve: ReleveAffiche }) {
  const colonnes = T.COLONNES_DU_RELEVE.length;
  return (
    <section className="card releve-des-apporteurs" aria-label={releve.titre}>
      <div className="titre-du-releve">
        <div>
          <h2>{releve.titre}</h2>
          <p className="sous">{releve.phrase}</p>
        </div>
        {releve.enCours ? (
          <Pastille ton="pe" icone="horloge">
            {T.MOIS_EN_COURS}
          </Pastille>
        ) : (
          <Pastille ton="ok" icone="coche">
            {T.MOIS_CLOS}
          </Pastille>
        )}
      </div>
      <div className="table-de-liste" tabIndex={0} role="group" aria-label={releve.titre}>
        <table>
          <thead>
            <tr>
              {T.COLONNES_DU_RELEVE.map((c, rang) => (
                <th key={c} className={rang >= 2 ? 'r' : undefined}>
                  {c}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {releve.groupes.map((g) => (
              <Fragment key={g.id}>
                <tr>
                  <td className="grp" colSpan={colonnes}>
                    <Lien vers={M.apporteur(g.id)}>{g.nom}</Lien>
                    {g.suite}
                  </td>
                </tr>
                {g.lignes.map((l, rang) => (
                  <tr key={l.bon_id ?? rang}>
                    <td>
                      {l.bon_id ? <Lien vers={M.bon(l.bon_id)}>{l.numero}</Lien> : l.numero}
                      {l.jour && <div className="sous">{l.jour}</div>}
                    </td>
                    <td>
                      {l.station}
                      {l.detail && <div className="sous">{l.detail}</div>}
                    </td>
                    <td className="r">{l.litres}</td>
                    <td className="r">
                      {l.commission === null ? (
                        <span className="sous">{T.A_LA_LIVRAISON}</span>
                      ) : releve.enCours && l.bon_id ? (
                        <strong>{l.commission}</strong>
                      ) : (
                        l.commission
                      )}
                    </td>
                  </tr>
                ))}
                {g.total && (
                  <tr className="sous-total">
                    <td colSpan={2}>{g.total.libelle}</td>
                    <td className="r">{g.total.litres}</td>
                    <td className="r">{g.total.commission}</td>
                  </tr>
                )}
              </Fragment>
            ))}
          </tbody>
          <tfoot>
            <tr>
              <td colSpan={2}>{releve.pied.libelle}</td>
              <td className="r">{releve.pied.litres}</td>
              <td className="r">{releve.pied.commission}</td>
            </tr>
          </tfoot>
        </table>
      </div>
      {releve.note && (
        <p className="note-du-releve">
          {releve.note.avant}
          <Lien vers={M.charges}>{releve.note.lien}</Lien>
          {releve.note.apres}
        </p>
      )}
    </section>
  );
}

// A carrier's card: its badges and record gestures, four figures, its invoices each with its notes and
// their return slips, its notes on no invoice, its known drivers and trucks. The worker computes every
// figure, badge and sentence beside the notes and invoices; an id no carrier has leads back to the list.
import { Fragment } from 'react';
import { Navigate, useParams } from 'react-router';
import { Icone, Mono, Pastille, TitreEcran } from '../../design';
import { Phrase } from '../../design/Ecriture';
import { Lien } from '../../design/Lien';
import type { BonDeLaFicheDuTransporteur, ChiffreDesTransporteurs } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { Fil } from '../../socle/coques';
import { aujourdhui } from '../../socle/horloge';
import { GestesDeLaFiche, RetourALaListe } from '../../socle/listes';
import { SiSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { lectureDeLaFicheDuTransporteur } from './lectures';
import * as X from './textes';
import './transporteurs.css';

const COLONNES = ['Bon de livraison', 'Station et destination', 'Litres', 'Tarif', 'Transport à payer', 'Bon de retour'] as const;

export function FicheTransporteur() {
  const { id = '' } = useParams();
  const { valeur: fiche } = useLecture(lectureDeLaFicheDuTransporteur(useAbonne(), id, aujourdhui()));
  if (fiche === undefined) return null;
  if (fiche === null) return <Navigate to={M.transporteurs} replace />;
  const modifier = M.transporteurModifier(fiche.id);
  const aucun = fiche.factures.length === 0 && !fiche.sansFacture;
  return (
    <div className="fiche-transporteur">
      <Fil etapes={[{ libelle: X.TRANSPORTEURS, vers: M.transporteurs }, { libelle: fiche.nom }]} />
      <div className="en-tete-de-fiche">
        <TitreEcran titre={fiche.nom} introduction={fiche.phrase} />
        <div className="pastilles-de-fiche">
          {!fiche.actif && <Pastille ton="at">{X.DESACTIVE}</Pastille>}
          {fiche.cleTva ? (
            <Pastille ton="ok" icone="coche">
              {X.CLE_TVA_BADGE}
            </Pastille>
          ) : (
            <Pastille ton="at" icone="croix">
              {X.SANS_CLE_TVA}
            </Pastille>
          )}
          <Pastille ton="at" icone="reglement">
            {fiche.payePar}
          </Pastille>
        </div>
      </div>
      {fiche.client && (
        <p>
          <Lien vers={M.client(fiche.client.id)}>{X.C_EST_AUSSI_UN_CLIENT.replace('{nom}', fiche.client.nom)}</Lien>
        </p>
      )}
      <div className="gestes-du-transporteur">
        <Lien vers={M.facturesTransport} className="btn">
          <Icone nom="facture" />
          {X.FACTURES_DES_TRANSPORTEURS}
        </Lien>
        <GestesDeLaFiche table="transporteurs" id={fiche.id} nom={fiche.nom} actif={fiche.actif} apresSuppression={M.transporteurs} />
        <SiSaisie zone="transporteurs">
          <Lien vers={modifier} className="btn p">
            <Icone nom="crayon" />
            {X.MODIFIER}
          </Lien>
        </SiSaisie>
      </div>
      <div className="card bande chiffres-de-liste">
        {fiche.chiffres.map((c) => (
          <Chiffre key={c.libelle} chiffre={c} />
        ))}
      </div>
      <section className="card" aria-label={X.SES_FACTURES}>
        <div className="sh">
          <div>
            <h2>
              {X.SES_FACTURES} <span className="tc">{fiche.factures.length}</span>
            </h2>
          </div>
          <Lien vers={M.facturesTransport}>{X.TOUTES_LES_FACTURES}</Lien>
        </div>
        <div className="table-de-liste">
          <table aria-label={X.SES_FACTURES}>
            <thead>
              <tr>
                {COLONNES.map((c, rang) => (
                  <th key={c} className={rang >= 2 && rang <= 4 ? 'r' : undefined}>
                    {c}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {aucun && (
                <tr>
                  <td colSpan={COLONNES.length}>{X.AUCUN_BON}</td>
                </tr>
              )}
              {fiche.factures.map((f) => (
                <Fragment key={f.id}>
                  <tr>
                    <td className="grp" colSpan={COLONNES.length}>
                      <div className="groupe-de-facture">
                        <span>
                          <Lien vers={M.factureTransport(f.id)}>{X.FACTURE.replace('{numéro}', f.numero)}</Lien>{' '}
                          <span className="sous-en-ligne">{f.recueLe}</span>{' '}
                          <Pastille ton={f.pastille.ton} icone={f.pastille.icone}>
                            {f.pastille.libelle}
                          </Pastille>
                        </span>
                        <span>
                          <Phrase de={f.droite} />
                        </span>
                      </div>
                    </td>
                  </tr>
                  {f.bons.map((bon) => (
                    <RangeeDuBon key={bon.id} bon={bon} />
                  ))}
                </Fragment>
              ))}
              {fiche.sansFacture && (
                <>
                  <tr>
                    <td className="grp" colSpan={COLONNES.length}>
                      <div className="groupe-de-facture">
                        <span>
                          {X.PAS_ENCORE_SUR_UNE_FACTURE} <span className="sous-en-ligne">{fiche.sansFacture.numeros}</span>
                        </span>
                        <span>
                          <Phrase de={fiche.sansFacture.droite} />
                        </span>
                      </div>
                    </td>
                  </tr>
                  {fiche.sansFacture.bons.map((bon) => (
                    <RangeeDuBon key={bon.id} bon={bon} />
                  ))}
                </>
              )}
            </tbody>
          </table>
        </div>
      </section>
      <div className="connus-du-transporteur">
        <section className="card" aria-label={X.CHAUFFEURS_CONNUS}>
          <div className="sh">
            <div>
              <h2>
                {X.CHAUFFEURS_CONNUS} <span className="tc">{fiche.chauffeurs.length}</span>
              </h2>
              <p>{X.PROPOSES_CHAUFFEUR}</p>
            </div>
          </div>
          {fiche.chauffeurs.length === 0 ? (
            <Aucun phrase={X.AUCUN_CHAUFFEUR} modifier={modifier} />
          ) : (
            <ul className="liste-des-connus">
              {fiche.chauffeurs.map((c) => (
                <li key={c.id}>
                  <strong>{c.nom}</strong>
                  {c.permis && <span className="sous">{c.permis}</span>}
                  <span>{c.telephone}</span>
                </li>
              ))}
            </ul>
          )}
        </section>
        <section className="card" aria-label={X.CAMIONS_CONNUS}>
          <div className="sh">
            <div>
              <h2>
                {X.CAMIONS_CONNUS} <span className="tc">{fiche.camions.length}</span>
              </h2>
              <p>{X.PROPOSES_IMMATRICULATION}</p>
            </div>
          </div>
          {fiche.camions.length === 0 ? (
            <Aucun phrase={X.AUCUN_CAMION} modifier={modifier} />
          ) : (
            <ul className="liste-des-connus">
              {fiche.camions.map((c) => (
                <li key={c.id}>
                  <Mono>{c.immatriculation}</Mono>
                  {c.citerne && <span className="sous">{c.citerne}</span>}
                  {c.capacite && <span>{c.capacite}</span>}
                </li>
              ))}
            </ul>
          )}
        </section>
      </div>
      <p className="help">{fiche.conclusion}</p>
      <RetourALaListe chemin={M.transporteurs} nom="transporteurs" />
    </div>
  );
}

function Chiffre({ chiffre }: { chiffre: ChiffreDesTransporteurs }) {
  return (
    <div className="kpi">
      <div className="lbl">{chiffre.libelle}</div>
      <div className="val">
        {chiffre.ton && <span className={`marque-du-chiffre ${chiffre.ton}`} aria-hidden="true" />}
        {chiffre.valeur}
      </div>
      <div className="sub">
        <span>
          <Phrase de={chiffre.detail} />
        </span>
      </div>
    </div>
  );
}

function Aucun({ phrase, modifier }: { phrase: string; modifier: string }) {
  return (
    <p className="help">
      {phrase}{' '}
      <SiSaisie zone="transporteurs">
        <Lien vers={modifier}>{X.MODIFIER_LA_FICHE}</Lien>
      </SiSaisie>
    </p>
  );
}

function RangeeDuBon({ bon }: { bon: BonDeLaFicheDuTransporteur }) {
  return (
    <tr>
      <td>
        <Lien vers={M.bon(bon.id)}>
          <Mono>{bon.numero}</Mono>
        </Lien>
        <div className="sous">{bon.date}</div>
      </td>
      <td>
        {bon.station}
        <div className="sous">{bon.destination}</div>
      </td>
      <td className="r">{bon.litres}</td>
      <td className="r">{bon.tarif}</td>
      <td className="r">
        <strong>{bon.transport}</strong>
      </td>
      <td>
        <Pastille ton={bon.retour.ton} icone={bon.retour.icone}>
          {bon.retour.libelle}
        </Pastille>
        {bon.contrePlein && <div className="sous">{bon.contrePlein}</div>}
      </td>
    </tr>
  );
}

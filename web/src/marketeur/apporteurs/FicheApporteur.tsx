// One business bringer's card: its head and gestures, three figures of the month chosen, the deals it
// brought, and that month's statement with its payments, which are noted and cancelled here. It opens on
// the previous month, the one being paid, and prints as the person's statement. The worker computes every
// figure and sentence over this person's rows; an id no person has leads back to the list.
import { useState } from 'react';
import { Navigate, useParams } from 'react-router';
import { Icone, Pastille, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import type { FicheDeLApporteur, PaiementDeLaFiche } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { Fil } from '../../socle/coques';
import { QuestionAvecMotif } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { ChiffresDeListe, GestesDeLaFiche, RetourALaListe } from '../../socle/listes';
import { SiSaisie, useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { useActionsApporteurs } from './gestes';
import { lectureDeLaFicheDeLApporteur } from './lectures';
import { PaiementDeLApporteur } from './PaiementDeLApporteur';
import './apporteurs.css';
import * as T from './textes';

export function FicheApporteur() {
  const { id = '' } = useParams();
  // The month chosen on this person's card; '' for the previous month.
  const [choix, poserChoix] = useState({ id, mois: '' });
  const mois = choix.id === id ? choix.mois : '';
  const { valeur: fiche } = useLectureSuivie(lectureDeLaFicheDeLApporteur(useAbonne(), id, mois, aujourdhui()));
  if (fiche === null) return <Navigate to={M.apporteurs} replace />;
  if (fiche === undefined) return <section className="card" aria-busy="true" aria-label={T.CEUX_QUI_RAPPORTENT} />;
  return <LaFiche fiche={fiche} choisir={(m) => poserChoix({ id, mois: m })} />;
}

function LaFiche({ fiche, choisir }: { fiche: FicheDeLApporteur; choisir: (mois: string) => void }) {
  const [paiement, poserPaiement] = useState(false);
  const [aAnnuler, poserAAnnuler] = useState<PaiementDeLaFiche | null>(null);
  const { annulerPaiement } = useActionsApporteurs();
  return (
    <div className="fiche-apporteur">
      <Fil etapes={[{ libelle: T.CEUX_QUI_RAPPORTENT, vers: M.apporteurs }, { libelle: fiche.nom }]} />
      <div className="tete-de-l-apporteur">
        <TitreEcran titre={fiche.nom} introduction={fiche.phrase} />
        {!fiche.actif && <Pastille ton="at">{T.DESACTIVEE}</Pastille>}
      </div>
      <div className="gestes-de-l-apporteur">
        <SiSaisie zone="apporteurs">
          <Lien vers={M.apporteurModifier(fiche.id)} className="btn">
            <Icone nom="crayon" />
            {T.MODIFIER_LA_FICHE}
          </Lien>
        </SiSaisie>
        <GestesDeLaFiche table="apporteurs" id={fiche.id} nom={fiche.nom} actif={fiche.actif} apresSuppression={M.apporteurs} />
        <button type="button" className="btn" onClick={() => print()}>
          <Icone nom="imprimante" />
          {T.IMPRIMER_LE_RELEVE}
        </button>
        <SiSaisie zone="apporteurs">
          <button type="button" className="btn p" onClick={() => poserPaiement(true)}>
            <Icone nom="plus" />
            {T.NOTER_UN_PAIEMENT}
          </button>
        </SiSaisie>
      </div>
      <ChiffresDeListe chiffres={fiche.chiffres} />
      <SesAffaires fiche={fiche} />
      <Releve fiche={fiche} choisir={choisir} annuler={poserAAnnuler} />
      <RetourALaListe chemin={M.apporteurs} nom={T.RETOUR_A_LA_LISTE} />
      {paiement && (
        <PaiementDeLApporteur
          fiche={fiche}
          fermer={(paye) => {
            poserPaiement(false);
            if (paye) choisir(paye);
          }}
        />
      )}
      {aAnnuler && (
        <QuestionAvecMotif
          id="annuler-le-paiement"
          titre={aAnnuler.annulation}
          explication={T.IL_RESTE_BARRE}
          libelleGarder={T.GARDER_LE_PAIEMENT}
          libelleConfirmer={T.ANNULER_LE_PAIEMENT}
          motifManquant={T.DITES_POURQUOI}
          confirmer={(motif) => annulerPaiement(aAnnuler.id, motif)}
          surFermeture={() => poserAAnnuler(null)}
          messageDEchec={T.PAS_ANNULE}
        />
      )}
    </div>
  );
}

function SesAffaires({ fiche }: { fiche: FicheDeLApporteur }) {
  const saisieDesClients = useSaisie('clients');
  const retour = M.apporteur(fiche.id);
  return (
    <section className="card" aria-labelledby="ses-affaires">
      <div className="sh">
        <div>
          <h2 id="ses-affaires">
            {T.SES_AFFAIRES} <span className="tc">{fiche.affaires.length}</span>
          </h2>
          <p>{T.SE_REGLE_SUR_CHAQUE_STATION}</p>
        </div>
      </div>
      {fiche.affaires.length === 0 ? (
        <p className="help">{T.AUCUNE_AFFAIRE}</p>
      ) : (
        <div className="table-de-liste" tabIndex={0} role="group" aria-labelledby="ses-affaires">
          <table>
            <thead>
              <tr>
                {T.COLONNES_DES_AFFAIRES.map((c, rang) => (
                  <th key={c} className={rang === 3 ? 'r' : rang === 4 ? 'actions-de-la-fiche' : undefined}>
                    {c}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {fiche.affaires.map((a) => (
                <tr key={a.id} className={a.actif ? undefined : 'nul'}>
                  <td>
                    <strong>{a.station}</strong>
                    {!a.actif && <div className="sous">{T.DESACTIVEE}</div>}
                  </td>
                  <td>
                    <Lien vers={M.client(a.clientId)}>{a.client}</Lien>
                  </td>
                  <td>{a.destination}</td>
                  <td className="r">{a.parLitre}</td>
                  <td className="actions-de-la-fiche">
                    {saisieDesClients && <Lien vers={M.stationModifier(a.clientId, a.id, retour)}>{T.MODIFIER}</Lien>}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}

interface ProprietesReleve {
  fiche: FicheDeLApporteur;
  choisir: (mois: string) => void;
  annuler: (paiement: PaiementDeLaFiche) => void;
}

function Releve({ fiche, choisir, annuler }: ProprietesReleve) {
  const { releve } = fiche;
  const colonnes = T.COLONNES_DE_LA_FICHE.length;
  return (
    <section className="card releve-de-l-apporteur" aria-labelledby="releve-du-mois">
      <div className="titre-du-releve">
        <div>
          <h2 id="releve-du-mois">{releve.titre}</h2>
          <p className="sous">{releve.phrase}</p>
        </div>
        <div className="f choix-du-mois">
          <label htmlFor="mois-du-releve">{T.MOIS_DU_RELEVE}</label>
          <select id="mois-du-releve" className="fi" value={fiche.mois} onChange={(e) => choisir(e.target.value)}>
            {fiche.moisOfferts.map((m) => (
              <option key={m.valeur} value={m.valeur}>
                {m.libelle}
              </option>
            ))}
          </select>
        </div>
      </div>
      <div className="table-de-liste" tabIndex={0} role="group" aria-labelledby="releve-du-mois">
        <table>
          <thead>
            <tr>
              {T.COLONNES_DE_LA_FICHE.map((c, rang) => (
                <th key={c} className={rang >= 2 ? 'r' : undefined}>
                  {c}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {releve.lignes.length === 0 && (
              <tr>
                <td colSpan={colonnes}>{T.AUCUN_BON_CE_MOIS}</td>
              </tr>
            )}
            {releve.lignes.map((l) => (
              <tr key={l.bon_id}>
                <td>
                  <Lien vers={M.bon(l.bon_id)}>{l.numero}</Lien>
                  <div className="sous">{l.date}</div>
                </td>
                <td>
                  {l.station}
                  {l.client && <div className="sous">{l.client}</div>}
                </td>
                <td className="r">{l.litres}</td>
                <td className="r">{l.parLitre}</td>
                <td className="r">{l.commission ?? <span className="sous">{T.A_LA_LIVRAISON}</span>}</td>
              </tr>
            ))}
          </tbody>
          <tfoot>
            <tr className="sous-total">
              <td colSpan={2}>{releve.sousTotal.libelle}</td>
              <td className="r">{releve.sousTotal.litres}</td>
              <td />
              <td className="r">{releve.sousTotal.commission}</td>
            </tr>
            {releve.paiements.map((p) => (
              <tr key={p.id} className={p.annule ? 'paiement annule' : 'paiement'}>
                <td colSpan={colonnes - 1}>
                  {p.annule ? <s>{p.libelle}</s> : p.libelle}
                  {p.annule && <div className="sous">{p.annule}</div>}
                  {!p.annule && (
                    <SiSaisie geste="annuler">
                      <button type="button" className="lien-bouton annuler-le-paiement" onClick={() => annuler(p)}>
                        {T.ANNULER_LE_PAIEMENT}
                      </button>
                    </SiSaisie>
                  )}
                </td>
                <td className="r">{p.annule ? <s>{p.montant}</s> : p.montant}</td>
              </tr>
            ))}
            <tr className="reste">
              <td colSpan={colonnes - 1}>{T.RESTE_A_PAYER}</td>
              <td className="r">{releve.reste}</td>
            </tr>
          </tfoot>
        </table>
      </div>
      {releve.note && <p className="note-du-releve">{releve.note}</p>}
    </section>
  );
}

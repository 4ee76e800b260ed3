// The register's rows, group by group: the invoice with its mark of a pending or refused entry and its object,
// the due date, the amount with what remains, the state with "Payer" or, once paid, "Annuler le paiement" on
// its last payment and the cancelled payments struck through; the foot says what remains to pay in all.
import { Fragment } from 'react';
import { Icone, Mono, Pastille } from '../../design';
import type { ChiffresDesFacturesRecues, LigneDesFacturesRecues, PageDesFacturesRecues } from '../../domaine';
import { type EnvoiDesLignes, MarqueDEnvoi } from '../../socle/envois';
import { SiSaisie, useGeste } from '../../socle/session';
import * as T from './textes';

export interface GestesDesFactures {
  payer: (ligne: LigneDesFacturesRecues) => void;
  annuler: (ligne: LigneDesFacturesRecues) => void;
}

interface ProprietesTable {
  groupes: PageDesFacturesRecues['groupes'];
  pied: ChiffresDesFacturesRecues['pied'];
  /** The invoice just recorded. */
  nouvelle: string | null;
  gestes: GestesDesFactures;
  envoi: EnvoiDesLignes;
}

export function TableDesFacturesRecues({ groupes, pied, nouvelle, gestes, envoi }: ProprietesTable) {
  const peutAnnuler = useGeste('annuler');
  return (
    <table aria-label={T.LISTE_DES_FACTURES} className="table-des-factures-recues">
      <thead>
        <tr>
          {T.COLONNES.map((c, rang) => (
            <th key={c} className={rang === 2 ? 'r' : undefined}>
              {c}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {groupes.map((g) => (
          <Fragment key={g.cle}>
            {g.titre && (
              <tr>
                <td className="grp" colSpan={2}>
                  {g.titre}
                </td>
                <td className="grp r">{g.total}</td>
                <td className="grp" />
              </tr>
            )}
            {g.lignes.map((ligne) => (
              <RangeeDeFacture
                key={ligne.id}
                ligne={ligne}
                nouvelle={ligne.id === nouvelle}
                gestes={gestes}
                envoi={envoi}
                peutAnnuler={peutAnnuler}
              />
            ))}
          </Fragment>
        ))}
      </tbody>
      <tfoot>
        <tr>
          <td colSpan={2}>
            <strong>{T.A_PAYER_EN_TOUT}</strong>
            <div className="sous">{pied.detail}</div>
          </td>
          <td className="r">
            <strong>{pied.montant}</strong>
          </td>
          <td />
        </tr>
      </tfoot>
    </table>
  );
}

interface ProprietesRangee {
  ligne: LigneDesFacturesRecues;
  nouvelle: boolean;
  gestes: GestesDesFactures;
  envoi: EnvoiDesLignes;
  peutAnnuler: boolean;
}

function RangeeDeFacture({ ligne, nouvelle, gestes, envoi, peutAnnuler }: ProprietesRangee) {
  return (
    <tr className={nouvelle ? 'nouveau' : undefined}>
      <td>
        <strong>{ligne.emetteur}</strong> · <Mono>{ligne.numero}</Mono> <MarqueDEnvoi id={ligne.id} envoi={envoi} />
        {(ligne.objet || ligne.sommiers) && (
          <div className="sous">
            {ligne.objet}
            {ligne.sommiers && (
              <span className="sommiers-de-l-objet">
                {ligne.sommiers.mot}{' '}
                {ligne.sommiers.numeros.map((n, rang) => (
                  <Fragment key={n}>
                    {rang > 0 && ' et '}
                    <Mono>{n}</Mono>
                  </Fragment>
                ))}
              </span>
            )}
          </div>
        )}
      </td>
      <td className={ligne.payee ? 'grise' : undefined}>
        <Mono>{ligne.echeance}</Mono>
        <div className="sous">{ligne.datee}</div>
      </td>
      <td className={ligne.payee ? 'r grise' : 'r'}>
        <strong>{ligne.montant}</strong>
        {ligne.reste && <div className="sous">{ligne.reste}</div>}
      </td>
      <td>
        <div className="etat-de-la-facture">
          <Pastille ton={ligne.etat.ton} icone={ligne.etat.icone}>
            {ligne.etat.libelle}
          </Pastille>
          {ligne.payer && (
            <SiSaisie zone="factures_recues">
              <button type="button" className="btn sm" onClick={() => gestes.payer(ligne)}>
                {T.PAYER}
              </button>
            </SiSaisie>
          )}
          {ligne.annuler && peutAnnuler && (
            <button type="button" className="lien-bouton" onClick={() => gestes.annuler(ligne)}>
              <Icone nom="croix" /> {T.ANNULER_LE_PAIEMENT}
            </button>
          )}
        </div>
        {ligne.moyen && <div className="sous">{ligne.moyen}</div>}
        {ligne.annules.map((a) => (
          <div key={a} className="sous">
            <s>{a}</s>
          </div>
        ))}
      </td>
    </tr>
  );
}

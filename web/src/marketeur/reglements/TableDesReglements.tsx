// The invoice list of the payments screen: a heading per client when grouped, each invoice with its notes,
// client, figures and the lines of what paid it, where a cheque is noted cashed or put back to cash and a
// settlement or sale on credit is cancelled; its foot over the visible invoices.
import { Fragment, useState } from 'react';
import { Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { EcranDesReglements, FactureDesReglements, LigneDeReglement } from '../../domaine';
import { type EnvoiDesLignes, MarqueDEnvoi } from '../../socle/envois';
import { useListe } from '../../socle/listes';
import { SiSaisie } from '../../socle/session';
import { M } from '../adresses';
import * as T from './textes';

export interface GestesDesLignes {
  noterEncaissement: (cheque: { id: string; numero: string }, date: string) => void;
  remettreAEncaisser: (id: string) => void;
  /** Null without the gesture right `annuler`. */
  annuler: ((annulation: NonNullable<LigneDeReglement['annuler']>) => void) | null;
}

interface ProprietesTable {
  ecran: EcranDesReglements;
  /** The invoice just paid from the panel. */
  nouvelle: string | null;
  gestes: GestesDesLignes;
  envoi: EnvoiDesLignes;
  jour: string;
}

export function TableDesReglements({ ecran, nouvelle, gestes, envoi, jour }: ProprietesTable) {
  return (
    <table aria-label={T.LES_FACTURES} className="table-des-reglements">
      <thead>
        <tr>
          {T.COLONNES.map((c, rang) => (
            <th key={c} className={rang >= 2 && rang <= 4 ? 'r' : undefined}>
              {c}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {ecran.groupes.map((g) => (
          <Fragment key={g.cle}>
            {g.client && (
              <tr>
                <td className="grp" colSpan={T.COLONNES.length}>
                  <Lien vers={M.client(g.client.id)}>{g.client.nom}</Lien>
                  {g.client.detail}
                  <span className="du-du-groupe">
                    <span className={g.client.alerte ? 'alerte' : undefined}>{g.client.du}</span>
                    {g.client.enAttente}
                  </span>
                </td>
              </tr>
            )}
            {g.lignes.map((f) => (
              <RangeeDeFacture key={f.id} facture={f} nouvelle={f.id === nouvelle} gestes={gestes} envoi={envoi} jour={jour} />
            ))}
          </Fragment>
        ))}
      </tbody>
      <tfoot>
        <tr>
          <td colSpan={2}>{ecran.pied.factures}</td>
          <td className="r">{ecran.pied.montant}</td>
          <td className="r">{ecran.pied.regle}</td>
          <td className="r">
            <strong>{ecran.pied.reste}</strong>
          </td>
          <td>{T.DU}</td>
        </tr>
      </tfoot>
    </table>
  );
}

interface ProprietesRangee {
  facture: FactureDesReglements;
  nouvelle: boolean;
  gestes: GestesDesLignes;
  envoi: EnvoiDesLignes;
  jour: string;
}

function RangeeDeFacture({ facture: f, nouvelle, gestes, envoi, jour }: ProprietesRangee) {
  const { proprietesDeLien, proprietesDeLigne } = useListe(M.reglements);
  const vers = M.factureClient(f.id);
  return (
    <tr {...proprietesDeLigne(f.id, vers, nouvelle ? 'nouveau' : undefined)}>
      <td>
        <Lien {...proprietesDeLien(f.id, vers)}>
          <Mono>{f.numero}</Mono>
        </Lien>
        <MarqueDEnvoi id={f.id} envoi={envoi} />
        <div className="sous">{f.le}</div>
        <div className="sous">
          {f.bons.libelle}
          {f.bons.liens.map((b, rang) => (
            <Fragment key={b.id}>
              {rang > 0 && ', '}
              <Lien vers={M.bon(b.id)}>
                <Mono>{b.numero}</Mono>
              </Lien>
            </Fragment>
          ))}
        </div>
      </td>
      <td>
        <Lien vers={M.client(f.client_id)}>{f.client_nom}</Lien>
        <div>
          <Pastille ton={f.pastille.ton} icone={f.pastille.icone}>
            {f.pastille.libelle}
          </Pastille>
        </div>
      </td>
      <td className="r">
        <strong>{f.montant}</strong>
      </td>
      <td className="r">{f.regle}</td>
      <td className="r">
        <strong className={f.resteAlerte ? 'alerte' : undefined}>{f.reste}</strong>
      </td>
      <td>
        <ul className="reglements-de-la-facture">
          {f.reglements.map((l) => (
            <LigneDuReglement key={l.cle} ligne={l} gestes={gestes} envoi={envoi} jour={jour} />
          ))}
        </ul>
      </td>
    </tr>
  );
}

function LigneDuReglement({ ligne: l, gestes, envoi, jour }: { ligne: LigneDeReglement; gestes: GestesDesLignes; envoi: EnvoiDesLignes; jour: string }) {
  const [date, poserDate] = useState(jour);
  if (l.aucun) return <li className="sous">{l.titre}</li>;
  const annuler = gestes.annuler;
  return (
    <li className={l.barre ? 'reglement-annule' : undefined}>
      <div className="titre-du-reglement">
        <span className={l.barre ? 'barre' : undefined}>{l.titre}</span>
        {l.montant && <span className={l.barre ? 'barre num' : 'num'}>{l.montant}</span>}
        {l.pastille && <Pastille ton={l.pastille.ton}>{l.pastille.libelle}</Pastille>}
        {l.annuler && <MarqueDEnvoi id={l.annuler.id} envoi={envoi} />}
      </div>
      {l.sous && <div className="sous">{l.sous}</div>}
      {l.motif && <div className="sous">{l.motif}</div>}
      <div className="gestes-du-reglement">
        {l.encaisser && (
          <SiSaisie zone="reglements">
            <input
              className="fi date-d-encaissement"
              data-date
              aria-label={T.DATE_DE_L_ENCAISSEMENT}
              value={date}
              onChange={(e) => poserDate(e.target.value)}
            />
            <button type="button" className="btn" onClick={() => gestes.noterEncaissement(l.encaisser!, date)}>
              {T.NOTER_L_ENCAISSEMENT}
            </button>
          </SiSaisie>
        )}
        {l.remettre && (
          <SiSaisie zone="reglements">
            <button type="button" className="btn" onClick={() => gestes.remettreAEncaisser(l.remettre!)}>
              {T.REMETTRE_A_ENCAISSER}
            </button>
          </SiSaisie>
        )}
        {l.annuler && annuler && (
          <button type="button" className="btn" onClick={() => annuler(l.annuler!)}>
            {l.annuler.credit ? T.ANNULER_LA_VENTE_A_CREDIT : T.ANNULER_LE_REGLEMENT}
          </button>
        )}
      </div>
    </li>
  );
}

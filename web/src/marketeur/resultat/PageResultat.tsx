// "Résultat": the current and previous months' results and the current month's charges, the result of
// each month (the current and previous ones always there) with what the note to come will add, and the
// result of each operation of the period, searched and ordered, the note to come among them, with the
// formula under it. Nothing is kept in the address; everything shown is computed in the worker.
import { Fragment, useMemo, useState } from 'react';
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import { MenuFiltre } from '../../design/choix/MenuFiltre';
import { type ChoixDuResultat, type EcranDuResultat, type OperationsDuResultat, periodeDesTroisDerniersMois } from '../../domaine';
import { useLecture, useLectureSuivie } from '../../donnees/lectures';
import { aujourdhui, maintenant } from '../../socle/horloge';
import { ChoixPeriode, Pages } from '../../socle/listes';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import '../../socle/listes/ChoixDeListe.css';
import './resultat.css';
import { lectureDesOperations, lectureDuResultat } from './lectures';
import * as T from './textes';

const TRIS = [
  { valeur: 'recent', libelle: T.PLUS_RECENT },
  { valeur: 'ancien', libelle: T.PLUS_ANCIEN },
] as const;

export function PageResultat() {
  const jour = aujourdhui();
  const heure = Number(maintenant().slice(11, 13));
  const troisMois = useMemo(() => periodeDesTroisDerniersMois(jour), [jour]);
  // Another period, search or order goes back to the first page.
  const [{ choix, page }, poserLaVue] = useState<{ choix: ChoixDuResultat; page: number }>({
    choix: { periode: troisMois, recherche: '', tri: 'recent' },
    page: 1,
  });
  const choisir = (change: Partial<ChoixDuResultat>) => poserLaVue((vue) => ({ choix: { ...vue.choix, ...change }, page: 1 }));
  const { periode, recherche, tri } = choix;
  const abonne = useAbonne();
  const { valeur: ecran } = useLecture(lectureDuResultat(abonne, jour, heure));
  // The page of operations comes from the worker; the previous one stays shown while the next is computed.
  const { valeur: operations, pret } = useLectureSuivie(lectureDesOperations(abonne, choix, page, jour));
  return (
    <div className="liste-marketeur ecran-du-resultat">
      <EnTeteArgent
        fil={T.RESULTAT}
        titre={T.RESULTAT}
        phrase={T.PHRASE_DU_RESULTAT}
        choixPeriode={<ChoixPeriode valeur={periode} onChange={(p) => choisir({ periode: p })} droite />}
      />
      {ecran && operations ? (
        <>
          <Chiffres ecran={ecran} />
          <ResultatParMois ecran={ecran} />
          <section className="card" aria-busy={!pret} aria-label={T.RESULTAT_PAR_OPERATION}>
            <h2>
              {T.RESULTAT_PAR_OPERATION} <span className="tc">{operations.nombre}</span>
            </h2>
            <p className="sous">{T.UNE_OPERATION}</p>
            <div className="barre-de-liste">
              <div className="recherche-de-liste">
                <Icone nom="loupe" />
                <input
                  type="search"
                  className="fi"
                  aria-label={T.CHERCHER_UNE_OPERATION}
                  placeholder={T.N_CLIENT_DESTINATION}
                  value={recherche}
                  onChange={(e) => choisir({ recherche: e.target.value })}
                />
              </div>
              <MenuFiltre
                libelle={tri === 'recent' ? T.PLUS_RECENT : T.PLUS_ANCIEN}
                icone="tri"
                titre="Trier"
                nom="Trier"
                choix={[...TRIS]}
                valeur={tri}
                onChoisir={(t) => choisir({ tri: t === 'ancien' ? 'ancien' : 'recent' })}
                actifSiChoisi={false}
                recherche={false}
                droite
              />
            </div>
            <Operations operations={operations} />
            <Pages
              page={operations.page}
              pages={operations.pages}
              poser={(n) => poserLaVue((vue) => ({ ...vue, page: n }))}
              total={operations.nombre}
              nature="bons de livraison"
            />
            <p className="pied-de-liste">{ecran.pied}</p>
          </section>
        </>
      ) : (
        <section className="card" aria-busy="true" aria-label={T.RESULTAT_PAR_MOIS} />
      )}
    </div>
  );
}

function Chiffres({ ecran }: { ecran: EcranDuResultat }) {
  const [courant, precedent, charges] = ecran.chiffres;
  return (
    <div className="card bande chiffres-de-liste">
      {[courant, precedent].map(
        (c) =>
          c && (
            <div key={c.libelle} className="kpi">
              <div className="lbl">{c.libelle}</div>
              <div className="val">{c.valeur}</div>
              <div className="sub">{c.detail}</div>
            </div>
          ),
      )}
      {charges && (
        <div className="kpi">
          <div className="lbl">
            <Lien vers={M.charges}>{charges.libelle}</Lien>
          </div>
          <div className="val">{charges.valeur}</div>
          <div className="sub">{charges.detail}</div>
        </div>
      )}
    </div>
  );
}

function ResultatParMois({ ecran }: { ecran: EcranDuResultat }) {
  return (
    <section className="card" aria-label={T.RESULTAT_PAR_MOIS}>
      <h2>{T.RESULTAT_PAR_MOIS}</h2>
      <p className="sous">{T.LE_RESULTAT_DES_BONS_DU_MOIS}</p>
      <div className="table-de-liste" tabIndex={0} role="group" aria-label={T.RESULTAT_PAR_MOIS}>
        <table aria-label={T.RESULTAT_PAR_MOIS}>
          <thead>
            <tr>
              <th>{T.MOIS}</th>
              <th>{T.BONS_DE_LIVRAISON}</th>
              <th className="r">{T.LITRES}</th>
              <th className="r">{T.RESULTAT_DES_BONS}</th>
              <th className="r">{T.CHARGES}</th>
              <th className="r">{T.RESULTAT_DU_MOIS}</th>
            </tr>
          </thead>
          <tbody>
            {ecran.mois.map((m) => (
              <tr key={m.mois}>
                <td>
                  {m.nom}
                  {m.sous && <div className="sous">{m.sous}</div>}
                </td>
                <td>
                  {m.bons}
                  {m.numeros && <div className="sous">{m.numeros}</div>}
                </td>
                <td className="r">{m.litres}</td>
                <td className="r">{m.resultatDesBons}</td>
                <td className="r">{m.charges}</td>
                <td className="r resultat-du-mois">{m.resultat}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {ecran.prevu && (
        <p className="sous prevu-du-resultat">
          {ecran.prevu.phrase}{' '}
          <Lien vers={ecran.prevu.commandeId ? M.bonNouveauPour(ecran.prevu.commandeId) : M.commandes}>{ecran.prevu.lien}</Lien>
        </p>
      )}
    </section>
  );
}

function Operations({ operations }: { operations: OperationsDuResultat }) {
  if (operations.vide) return <p className="vide">{operations.vide}</p>;
  return (
    <div className="table-de-liste" tabIndex={0} role="group" aria-label={T.RESULTAT_PAR_OPERATION}>
      <table aria-label={T.RESULTAT_PAR_OPERATION}>
        <thead>
          <tr>
            <th>{T.BON_DE_LIVRAISON}</th>
            <th>{T.CLIENT_ET_DESTINATION}</th>
            <th className="r">{T.LITRES}</th>
            <th className="r">{T.VENTE}</th>
            <th className="r">{T.ACHAT}</th>
            <th className="r">{T.PEREQUATION}</th>
            <th className="r">{T.RESULTAT}</th>
            <th className="r">{T.CHARGES_DE_LA_LIVRAISON}</th>
            <th className="r">{T.RESULTAT_NET}</th>
          </tr>
        </thead>
        <tbody>
          {operations.mois.map((m) => (
            <Fragment key={m.mois}>
              <tr>
                <td className="grp" colSpan={5}>
                  {m.titre}
                </td>
                <td className="grp r" colSpan={4}>
                  {m.resultat}
                </td>
              </tr>
              {m.lignes.map((o) => (
                <tr key={o.id}>
                  <td>
                    {o.prevu ? (
                      <Mono>{o.numero}</Mono>
                    ) : (
                      <Lien vers={M.bon(o.id)}>
                        <Mono>{o.numero}</Mono>
                      </Lien>
                    )}
                    <div className="sous">{o.jour}</div>
                  </td>
                  <td>
                    {o.client}
                    <div className="sous">{o.destination}</div>
                  </td>
                  <td className="r">
                    {o.litres}
                    <div className="sous">{o.produit}</div>
                  </td>
                  <td className="r">{o.vente}</td>
                  <td className="r">{o.achat}</td>
                  <td className={o.perequationNegative ? 'r neg' : 'r'}>{o.perequation}</td>
                  <td className="r">
                    {o.resultat}
                    {o.prevu && (
                      <div>
                        <Pastille ton="pe" icone="horloge">
                          {T.PREVU}
                        </Pastille>
                      </div>
                    )}
                  </td>
                  <td className="r">{o.charges}</td>
                  <td className="r">
                    <strong>{o.net}</strong>
                  </td>
                </tr>
              ))}
            </Fragment>
          ))}
        </tbody>
      </table>
    </div>
  );
}

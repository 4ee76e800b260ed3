// "Sommiers": a figure per product, the litres received this month and the latest SGP position's gaps,
// the sommiers grouped by ship with the product in the address and the state on the page, and the
// chosen sommier's detail (its id in the address). The worker computes every figure, cell and sentence.
import { Fragment, useEffect, useRef, useState } from 'react';
import { Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { ChiffreDesSommiers, EcranDesSommiers, EtatDesSommiers, RangeeDeSommier } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { useParametre } from '../../socle/listes/adresse';
import { SiSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { ChoixReception } from '../receptions/ChoixReception';
import { DetailDuSommier } from './DetailDuSommier';
import { lectureDeLEcranDesSommiers } from './lectures';
import './sommiers.css';
import * as T from './textes';

const ETATS: readonly EtatDesSommiers[] = ['ouverts', 'epuises'];

export function ListeSommiers() {
  const [produit, poserProduit] = useParametre('produit');
  const [sommier, poserSommier] = useParametre('sommier');
  const [etat, poserEtat] = useState<EtatDesSommiers>('ouverts');
  const lecture = lectureDeLEcranDesSommiers(useAbonne(), produit ?? '', etat, sommier ?? '', aujourdhui());
  const { valeur: ecran, pret } = useLectureSuivie(lecture);
  const panneau = useMontrerLeDetail(ecran?.choisi?.id ?? '');
  const enTete = (
    <EnTeteArgent
      fil={T.SOMMIERS}
      titre={T.SOMMIERS}
      phrase={T.PHRASE}
      actions={
        <>
          <SiSaisie zone="sommiers">
            <Lien vers={M.situationSgp} className="btn">
              {T.COMPARER}
            </Lien>
          </SiSaisie>
          <SiSaisie zone="receptions">
            <ChoixReception libelle={T.NOUVELLE_RECEPTION} />
          </SiSaisie>
        </>
      }
    />
  );
  if (!ecran) {
    return (
      <div className="liste-marketeur ecran-des-sommiers">
        {enTete}
        <section className="card" aria-busy="true" aria-label={T.PAR_RECEPTION} />
      </div>
    );
  }
  return (
    <div className="liste-marketeur ecran-des-sommiers">
      {enTete}
      <Chiffres ecran={ecran} />
      <div className="sommiers-et-detail">
        <section className="card" aria-busy={!pret} aria-labelledby="par-reception">
          <h2 id="par-reception">{T.PAR_RECEPTION}</h2>
          <p className="sous">{T.UN_CLIC}</p>
          <div className="choix-des-sommiers">
            <div className="seg" role="group" aria-label={T.PRODUIT}>
              {[{ id: '', nom: T.TOUS }, ...ecran.produits].map((p) => (
                <button key={p.id} type="button" aria-pressed={(produit ?? '') === p.id} onClick={() => poserProduit(p.id || null)}>
                  {p.nom}
                </button>
              ))}
            </div>
            <div className="seg" role="group" aria-label={T.ETAT}>
              {ETATS.map((e) => (
                <button key={e} type="button" aria-pressed={etat === e} onClick={() => poserEtat(e)}>
                  {T.LIBELLES_DES_ETATS[e]}
                </button>
              ))}
            </div>
          </div>
          <TableDesSommiers ecran={ecran} choisir={poserSommier} />
          <p className="pied-de-liste">{T.UNE_RECEPTION}</p>
        </section>
        {ecran.choisi && <DetailDuSommier key={ecran.choisi.id} detail={ecran.choisi} panneau={panneau} />}
      </div>
    </div>
  );
}

function Chiffre({ chiffre, vers, erreur, bas }: { chiffre: ChiffreDesSommiers; vers?: string; erreur?: boolean; bas?: boolean }) {
  return (
    <div className="kpi">
      <div className="lbl">{chiffre.libelle}</div>
      <div className="val">{vers ? <Lien vers={vers}>{chiffre.valeur}</Lien> : chiffre.valeur}</div>
      {bas && (
        <Pastille ton="al" icone="alerte">
          {T.BAS}
        </Pastille>
      )}
      <div className={erreur ? 'sub erreur' : 'sub'}>{chiffre.detail}</div>
    </div>
  );
}

function Chiffres({ ecran }: { ecran: EcranDesSommiers }) {
  return (
    <div className="card bande chiffres-de-liste">
      {ecran.chiffres.map((c) => (
        <Chiffre key={c.produit} chiffre={c} bas={c.bas} />
      ))}
      <Chiffre chiffre={ecran.recu} vers={M.receptions} />
      <Chiffre chiffre={ecran.sgp} vers={M.situationSgp} erreur={ecran.sgp.erreur} />
    </div>
  );
}

function TableDesSommiers({ ecran, choisir }: { ecran: EcranDesSommiers; choisir: (id: string) => void }) {
  return (
    <div className="table-de-liste">
      <table aria-label={T.LISTE_DES_SOMMIERS} className="table-des-sommiers">
        <thead>
          <tr>
            {T.COLONNES.map((c, rang) => (
              <th key={c} className={rang === 2 || rang === 3 ? 'r' : undefined}>
                {c}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {ecran.groupes.length === 0 ? (
            <tr>
              <td colSpan={T.COLONNES.length}>{T.AUCUN_SOMMIER}</td>
            </tr>
          ) : (
            ecran.groupes.map((groupe) => (
              <Fragment key={groupe.cle}>
                <tr>
                  <td className="grp" colSpan={T.COLONNES.length}>
                    <Lien vers={M.reception(groupe.dossier_id)}>{groupe.bateau}</Lien>
                    {groupe.suite}
                  </td>
                </tr>
                {groupe.sommiers.map((s) => (
                  <RangeeDuSommier key={s.id} rangee={s} choisir={choisir} />
                ))}
              </Fragment>
            ))
          )}
        </tbody>
      </table>
    </div>
  );
}

function RangeeDuSommier({ rangee, choisir }: { rangee: RangeeDeSommier; choisir: (id: string) => void }) {
  return (
    <tr
      className={rangee.choisi ? 'choisie' : undefined}
      tabIndex={0}
      title={T.OUVRIR_LE_SOMMIER.replace('{code}', rangee.code)}
      aria-current={rangee.choisi || undefined}
      onClick={() => choisir(rangee.id)}
      onKeyDown={(e) => {
        if (e.key !== 'Enter' && e.key !== ' ') return;
        e.preventDefault();
        choisir(rangee.id);
      }}
    >
      <td>
        <Mono>{rangee.code}</Mono>
        {rangee.reference && <div className="sous">{rangee.reference}</div>}
      </td>
      <td>{rangee.produit}</td>
      <td className="r">{rangee.origine}</td>
      <td className="r">
        {rangee.solde}
        <span className={rangee.bas ? 'jauge-de-sommier bas' : 'jauge-de-sommier'} aria-hidden="true">
          <span style={{ width: `${rangee.part}%` }} />
        </span>
      </td>
      <td>
        <Pastille ton={rangee.pastille.ton} icone={rangee.pastille.icone}>
          {rangee.pastille.libelle}
        </Pastille>
      </td>
    </tr>
  );
}

/** Brings the chosen sommier's detail into view when its top lies below 85 % of the window or its bottom above it. */
function useMontrerLeDetail(cle: string) {
  const panneau = useRef<HTMLElement | null>(null);
  const premier = useRef(true);
  useEffect(() => {
    if (premier.current) {
      premier.current = false;
      return;
    }
    const cadre = panneau.current?.getBoundingClientRect();
    if (cadre && (cadre.top > window.innerHeight * 0.85 || cadre.bottom < 0)) panneau.current?.scrollIntoView({ block: 'start' });
  }, [cle]);
  return panneau;
}

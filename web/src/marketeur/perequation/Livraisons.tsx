// "Par livraison": what each delivery of the period left on the equalisation, searched, by zone and in the
// chosen order, month by month with each month's total; under it, the next note the office will create.
import { Fragment, useState } from 'react';
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import { type ChoixDesLivraisons, type LivraisonsDeLaPerequation, type Periode, type ZoneDesLivraisons } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { Pages } from '../../socle/listes';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { lectureDesLivraisons } from './lectures';
import * as T from './textes';

const TRIS = [
  ['recent', T.PLUS_RECENT],
  ['ancien', T.PLUS_ANCIEN],
] as const;
const ZONES: readonly (readonly [ZoneDesLivraisons, string])[] = [
  ['toutes', T.TOUTES],
  ['bonne', T.BONNE_ZONE],
  ['hors', T.HORS_BONNE_ZONE],
];

export function Livraisons({ periode, jour, parLitre }: { periode: Periode; jour: string; parLitre: string }) {
  // Another search, zone or order goes back to the first page, as does another period.
  const [vue, poserLaVue] = useState<{ choix: Omit<ChoixDesLivraisons, 'periode'>; page: number; periode: string }>({
    choix: { zone: 'toutes', recherche: '', tri: 'recent' },
    page: 1,
    periode: periode.cle,
  });
  const { choix } = vue;
  const page = vue.periode === periode.cle ? vue.page : 1;
  const choisir = (change: Partial<Omit<ChoixDesLivraisons, 'periode'>>) =>
    poserLaVue({ choix: { ...choix, ...change }, page: 1, periode: periode.cle });
  const { valeur: livraisons, pret } = useLectureSuivie(lectureDesLivraisons(useAbonne(), { ...choix, periode }, page, jour));
  return (
    <section className="card" aria-label={T.PAR_LIVRAISON} aria-busy={!pret}>
      <h2>{T.PAR_LIVRAISON}</h2>
      <p className="sous">{T.PAR_LITRE.replaceAll('{péréquation}', parLitre)}</p>
      <div className="barre-de-liste">
        <div className="recherche-de-liste">
          <Icone nom="loupe" />
          <input
            type="search"
            className="fi"
            aria-label={T.CHERCHER_UNE_LIVRAISON}
            placeholder={T.N_CLIENT_DESTINATION}
            value={choix.recherche}
            onChange={(e) => choisir({ recherche: e.target.value })}
          />
        </div>
        <div className="seg" role="group" aria-label={T.PAR_LIVRAISON}>
          {TRIS.map(([tri, libelle]) => (
            <button key={tri} type="button" aria-pressed={choix.tri === tri} onClick={() => choisir({ tri })}>
              {libelle}
            </button>
          ))}
        </div>
        <div className="seg" role="group" aria-label={T.ZONE}>
          {ZONES.map(([zone, libelle]) => (
            <button key={zone} type="button" aria-pressed={choix.zone === zone} onClick={() => choisir({ zone })}>
              {libelle}
            </button>
          ))}
        </div>
      </div>
      {livraisons && (
        <>
          <TableDesLivraisons livraisons={livraisons} />
          <Pages
            page={livraisons.page}
            pages={livraisons.pages}
            poser={(n) => poserLaVue({ choix, page: n, periode: periode.cle })}
            total={livraisons.nombre}
            nature="bons de livraison"
          />
          {livraisons.prevu && (
            <p className="sous prevu-de-la-perequation">
              {livraisons.prevu.avant}
              <Lien vers={M.bonNouveauPour(livraisons.prevu.commandeId)}>
                <Mono>{livraisons.prevu.numero}</Mono>
              </Lien>
              {livraisons.prevu.apres}
            </p>
          )}
        </>
      )}
    </section>
  );
}

function TableDesLivraisons({ livraisons }: { livraisons: LivraisonsDeLaPerequation }) {
  return (
    <div className="table-de-liste" tabIndex={0} role="group" aria-label={T.PAR_LIVRAISON}>
      <table aria-label={T.PAR_LIVRAISON}>
        <thead>
          <tr>
            <th>{T.BON_DE_LIVRAISON}</th>
            <th>{T.CLIENT_ET_DESTINATION}</th>
            <th className="r">{T.LITRES}</th>
            <th className="r">{T.PEREQUATION}</th>
            <th className="r">{T.TRANSPORT}</th>
            <th className="r">{T.RESULTAT}</th>
            <th>{T.ZONE}</th>
          </tr>
        </thead>
        <tbody>
          {livraisons.mois.map((m) => (
            <Fragment key={m.mois}>
              <tr>
                <td className="grp" colSpan={7}>
                  {m.titre}
                </td>
              </tr>
              {m.lignes.map((l) => (
                <tr key={l.id}>
                  <td>
                    <Lien vers={M.bon(l.id)}>
                      <Mono>{l.numero}</Mono>
                    </Lien>
                    <div className="sous">{l.jour}</div>
                  </td>
                  <td>
                    {l.client}
                    <div className="sous">{l.destination}</div>
                  </td>
                  <td className="r">
                    <strong>{l.litres}</strong>
                    <div className="sous">{l.produit}</div>
                  </td>
                  <td className="r">{l.due}</td>
                  <td className="r">{l.transport}</td>
                  <td className={l.bonneZone ? 'r' : 'r livre-negatif'}>{l.resultat}</td>
                  <td>
                    <Pastille ton={l.bonneZone ? 'ok' : 'al'}>{l.bonneZone ? T.BONNE_ZONE : T.HORS_BONNE_ZONE}</Pastille>
                  </td>
                </tr>
              ))}
              {m.total && (
                <tr className="total-du-mois">
                  <td colSpan={2}>{m.total.titre}</td>
                  <td className="r">{m.total.litres}</td>
                  <td className="r">{m.total.due}</td>
                  <td className="r">{m.total.transport}</td>
                  <td className={m.total.negatif ? 'r livre-negatif' : 'r'}>{m.total.resultat}</td>
                  <td />
                </tr>
              )}
            </Fragment>
          ))}
        </tbody>
      </table>
    </div>
  );
}

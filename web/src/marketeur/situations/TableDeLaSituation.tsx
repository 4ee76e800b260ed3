// The situation's table: a column per month shown and the overall one, the figures row by row, the
// result in large figures.
import type { ReactNode } from 'react';
import type { ColonneDeLaSituationVue } from '../../domaine';
import { Chiffre, Tableau } from './pieces';
import * as T from './textes';

export function TableDeLaSituation({ titre, colonnes, pied }: { titre: string; colonnes: ColonneDeLaSituationVue[]; pied: string }) {
  const ligne = (
    libelle: string,
    sous: string | null,
    valeur: (c: ColonneDeLaSituationVue) => ReactNode,
    detail?: (c: ColonneDeLaSituationVue) => string,
  ) => (
    <tr>
      <th scope="row">
        {libelle}
        {sous && <div className="sous">{sous}</div>}
      </th>
      {colonnes.map((c) => (
        <td key={c.titre} className="r">
          {valeur(c)}
          {detail && <div className="sous">{detail(c)}</div>}
        </td>
      ))}
    </tr>
  );
  return (
    <Tableau nom={titre}>
      <thead>
        <tr>
          <th>
            <span className="lu-seulement">{titre}</span>
          </th>
          {colonnes.map((c) => (
            <th key={c.titre} className="r">
              {c.titre}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {ligne(T.BONS_DE_LIVRAISON, null, (c) => c.bons, (c) => c.numeros)}
        {ligne(T.LITRES_VENDUS, null, (c) => c.litres, (c) => c.produits)}
        {ligne(T.VENTES_AUX_CLIENTS, null, (c) => <Chiffre chiffre={c.ventes} />)}
        {ligne(T.ACHAT, null, (c) => <Chiffre chiffre={c.achat} />)}
        {ligne(T.PEREQUATION_TRANSPORT_DEDUIT, null, (c) => <Chiffre chiffre={c.perequation} />)}
        {ligne(T.RESULTAT_DES_BONS, null, (c) => <Chiffre chiffre={c.resultatDesBons} fort />)}
        {ligne(T.CHARGES, T.CHARGES_SOUS, (c) => <Chiffre chiffre={c.charges} />)}
      </tbody>
      <tfoot>
        <tr>
          <th scope="row">{pied}</th>
          {colonnes.map((c) => (
            <td key={c.titre} className="r resultat-des-situations">
              <Chiffre chiffre={c.resultat} fort />
            </td>
          ))}
        </tr>
      </tfoot>
    </Tableau>
  );
}

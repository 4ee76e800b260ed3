// The invoice's notes as its card and its printed sheet list them: number, station with its destination,
// product, litres, price per litre and amount, then the foot's litres and amount.
import type { ReactNode } from 'react';
import { Lien } from '../../design/Lien';
import type { BonDeLaFactureClient } from '../../domaine';
import { M } from '../adresses';
import * as T from './textes';

export interface ProprietesBonsDeLaFacture {
  bons: readonly BonDeLaFactureClient[];
  /** On the card, each number links to its note with its date under it; on paper, "bon de livraison du …". */
  surPapier: boolean;
  /** The foot's first cell, then its litres and amount. */
  pied: ReactNode;
  litres: string;
  montant: string;
  /** The table's accessible name. */
  nom?: string;
}

export function BonsDeLaFacture({ bons, surPapier, pied, litres, montant, nom }: ProprietesBonsDeLaFacture) {
  return (
    <table aria-labelledby={nom}>
      <thead>
        <tr>
          <th>{T.BON_DE_LIVRAISON}</th>
          <th>{T.STATION}</th>
          <th>{T.PRODUIT}</th>
          <th className="r">{T.LITRES}</th>
          <th className="r">{T.PRIX_DU_LITRE}</th>
          <th className="r">{T.MONTANT}</th>
        </tr>
      </thead>
      <tbody>
        {bons.map((b) => (
          <tr key={b.id}>
            <td>
              {surPapier ? b.numero : <Lien vers={M.bon(b.id)}>{b.numero}</Lien>}
              <div className="sous">{surPapier ? b.du : b.date}</div>
            </td>
            <td>
              {b.station}
              <div className="sous">{b.destination}</div>
            </td>
            <td>{b.produit}</td>
            <td className="r">{b.litres}</td>
            <td className="r">{b.prix}</td>
            <td className="r">{b.montant}</td>
          </tr>
        ))}
      </tbody>
      <tfoot>
        <tr>
          <th scope="row" colSpan={3}>
            {pied}
          </th>
          <td className="r">{litres}</td>
          <td />
          <td className="r">{montant}</td>
        </tr>
      </tfoot>
    </table>
  );
}

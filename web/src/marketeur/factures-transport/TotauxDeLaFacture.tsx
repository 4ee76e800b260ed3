// The totals block of a carrier invoice under the screen's title: the rows the domain wrote (transport, VAT,
// total and withholding with the key, contre-plein), the net in large type, then the band comparing the
// announced amount when there is one, and the caller's foot.
import type { ReactNode } from 'react';
import { Pastille } from '../../design';
import type { TotauxDeLaFacture as Totaux } from '../../domaine';

const GNF = 'GNF';
const SA_FACTURE_DIT = 'Sa facture dit';

export function TotauxDeLaFacture({ titre, totaux, pied }: { titre: string; totaux: Totaux; pied?: ReactNode }) {
  return (
    <div className="totaux-de-la-facture">
      <h2>{titre}</h2>
      <dl>
        {totaux.lignes.map((ligne) => (
          <div key={ligne.libelle} className="totaux-ligne">
            <dt>
              {ligne.libelle}
              {ligne.petit && <small>{ligne.petit}</small>}
            </dt>
            <dd>{ligne.montant}</dd>
          </div>
        ))}
        <div className="totaux-ligne totaux-net">
          <dt>{totaux.libelleNet}</dt>
          <dd>
            {totaux.net} <span>{GNF}</span>
          </dd>
        </div>
      </dl>
      {totaux.bande && (
        <div className={`totaux-bande ${totaux.bande.ton}`}>
          <span>
            {SA_FACTURE_DIT} <strong>{totaux.bande.dit}</strong>
          </span>
          {totaux.bande.badge ? <Pastille ton="ok">{totaux.bande.texte}</Pastille> : <span>{totaux.bande.texte}</span>}
        </div>
      )}
      {pied}
    </div>
  );
}

// A trip's invoice column, as the domain writes it (factureDuBon): the invoice's number as a link to it, else
// in grey what the trip still waits for.
import { Mono } from '../../design';
import { Lien } from '../../design/Lien';
import type { FactureDuBonVue } from '../../domaine/transport';
import { T } from '../adresses';

export function FactureDuBon({ facture }: { facture: FactureDuBonVue }) {
  if (facture.facture) {
    return (
      <Lien vers={T.facture(facture.facture.id)}>
        <Mono>{facture.facture.numero}</Mono>
      </Lien>
    );
  }
  return <span className="sous">{facture.texte}</span>;
}

// The tile of the notes to invoice, on the phone's home and under its invoices: it opens the new invoice.
import { Tuile } from '../../design/telephone';
import type { TuileDuTelephone } from '../../domaine';
import { T } from '../adresses';

export function TuileAFacturer({ tuile }: { tuile: TuileDuTelephone }) {
  return (
    <Tuile couleur="pe" titre="Bons de livraison à facturer" valeur={tuile.valeur} unite="" vers={T.factureNouvelle}>
      <span>{tuile.phrase}</span>
    </Tuile>
  );
}

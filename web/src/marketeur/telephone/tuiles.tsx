// The two money tiles the phone home and the money screen share: the month's equalisation and the received
// invoices due by the reminder's limit.
import type { ReactNode } from 'react';
import { Tuile } from '../../design/telephone';
import type { FacturesProchesAuTelephone, PerequationDuMoisAuTelephone } from '../../domaine';
import { M } from '../adresses';

export function TuilePerequation({ perequation, sous }: { perequation: PerequationDuMoisAuTelephone; sous: string }) {
  return (
    <Tuile couleur="pe" titre={perequation.titre} valeur={perequation.valeur} vers={M.perequation}>
      <span>{sous}</span>
    </Tuile>
  );
}

export function TuileFactures({ factures, children }: { factures: FacturesProchesAuTelephone; children?: ReactNode }) {
  return (
    <Tuile couleur={factures.enRetard ? 'er' : 'pe'} titre={factures.titre} valeur={factures.valeur} vers={M.facturesAPayer}>
      {children}
    </Tuile>
  );
}

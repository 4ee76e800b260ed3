// Where a delivery note stands: its pill, its progress over the eight steps, and what follows.
import { useMemo } from 'react';
import { Avancement } from '../../design';
import { avancement, type BonAvancement, NOMBRE_ETAPES } from '../../domaine';
import type { RetardDuRetour } from '../lectures';
import { PastilleBon } from './PastilleBon';

export interface ProprietesEtatBon {
  bon: BonAvancement;
  /** Said after the progress, behind " · ". */
  suite?: string;
  retard?: RetardDuRetour;
  /** Replaces the pill's words. */
  libelle?: string;
}

export function EtatBon({ bon, suite, retard, libelle }: ProprietesEtatBon) {
  const fait = useMemo(() => avancement([bon])[0]!, [bon]);
  return (
    <span className="etat-bon">
      <PastilleBon bon={bon} retard={retard} libelle={libelle} />
      <Avancement fait={fait} total={NOMBRE_ETAPES} />
      <span className="etat-bon-suite">
        {`${fait} sur ${NOMBRE_ETAPES}`}
        {suite !== undefined && ` · ${suite}`}
      </span>
    </span>
  );
}

// Where a delivery note stands: its pill, its progress over the eight steps, and what follows.
import { useMemo } from 'react';
import { Avancement } from '../../design';
import { avancement, type BonAvancement, NOMBRE_ETAPES, type Pastille, pastilleDuBon } from '../../domaine';
import type { RetardDuRetour } from '../lectures';
import { PastilleCalculee } from './PastilleBon';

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
  const pastille = useMemo(() => pastilleDuBon([bon], retard)[0]!, [bon, retard]);
  return <EtatDuBon pastille={pastille} fait={fait} suite={suite} libelle={libelle} />;
}

export interface ProprietesEtatDuBon {
  /** The pill and the steps done, as the domain computed them (a list's rows come with them). */
  pastille: Pastille;
  fait: number;
  suite?: string;
  libelle?: string;
}

export function EtatDuBon({ pastille, fait, suite, libelle }: ProprietesEtatDuBon) {
  return (
    <span className="etat-bon">
      <PastilleCalculee pastille={libelle === undefined ? pastille : { ...pastille, libelle }} />
      <Avancement fait={fait} total={NOMBRE_ETAPES} />
      <span className="etat-bon-suite">
        {`${fait} sur ${NOMBRE_ETAPES}`}
        {suite !== undefined && ` · ${suite}`}
      </span>
    </span>
  );
}
